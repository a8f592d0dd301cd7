/*
 * Builds the pair of key and placements, moving both by-value arguments into the members.
 */
#include "globe/ARDataToExtract.h"

#include <utility>

namespace Zentor::Dino {

ARDataToExtract::ARDataToExtract(std::string a_strDinoKey, std::vector<DinoModelARTRSData> a_lstARData)
    : DinoKey(std::move(a_strDinoKey)), arData(std::move(a_lstARData)) {}

}  // namespace Zentor::Dino
