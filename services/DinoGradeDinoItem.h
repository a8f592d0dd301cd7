#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace Zentor::Dino {

// One step of the grade slider: the picture on the handle, its scale and the grade's label.
class DinoGradeDinoItem {
public:
    // A DinoGrade value.
    int GradeIndex = 0;
    std::string SpriteName;
    engine::Vector3 ScaleFactor{1, 1, 1};
    // UI text key of the label.
    std::string GradeTextKey;
};

}  // namespace Zentor::Dino
