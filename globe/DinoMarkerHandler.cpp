#include "globe/DinoMarkerHandler.h"

namespace Zentor::Dino {

std::map<std::string, DinoMarkerData>& DinoMarkerHandler::DictKeyToMarkerDataMap() {
    static std::map<std::string, DinoMarkerData> map;
    return map;
}

void DinoMarkerHandler::ResetVars() { DictKeyToMarkerDataMap().clear(); }

void DinoMarkerHandler::CheckAndAddNewMarker(const std::string& a_strMarkerKey) {
    DictKeyToMarkerDataMap().try_emplace(a_strMarkerKey, a_strMarkerKey);
}

void DinoMarkerHandler::ResetForTests() { ResetVars(); }

}  // namespace Zentor::Dino
