#pragma once

#include "core/RecordFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

#include <string>
#include <tuple>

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

    static constexpr auto Fields() {
        return std::tuple{Field("GradeIndex", &DinoGradeDinoItem::GradeIndex),
                          Field("SpriteName", &DinoGradeDinoItem::SpriteName),
                          Field("ScaleFactor", &DinoGradeDinoItem::ScaleFactor),
                          Field("GradeTextKey", &DinoGradeDinoItem::GradeTextKey)};
    }
};

}  // namespace Zentor::Dino

namespace engine {

// {"GradeIndex": 2, "SpriteName": "...", "ScaleFactor": [1, 1, 1], "GradeTextKey": "..."}, its
// members as the item lists them; the picture must exist, so a grade without one is caught
// with the content.
template <>
struct FieldCodec<Zentor::Dino::DinoGradeDinoItem> {
    static bool Read(const Json& value, Zentor::Dino::DinoGradeDinoItem& out, LoadContext& context);
};

}  // namespace engine
