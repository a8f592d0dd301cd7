#pragma once

#include "core/DinoModelARTRSData.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

// One model key and its hand-placed placements, one per marker it was found under.
class ARDataToExtract {
public:
    ARDataToExtract(std::string a_strDinoKey, std::vector<DinoModelARTRSData> a_lstARData);

    std::string DinoKey;
    std::vector<DinoModelARTRSData> arData;
};

}  // namespace Zentor::Dino
