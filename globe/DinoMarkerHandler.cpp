/*
 * Holds the one shared map from marker name to record, where DinoExploreManager looks up the id to
 * report.
 */
#include "globe/DinoMarkerHandler.h"

#include "engine/core/StaticState.h"

namespace Zentor::Dino {

std::map<std::string, DinoMarkerData>& DinoMarkerHandler::DictKeyToMarkerDataMap() {
    static engine::StaticState<std::map<std::string, DinoMarkerData>> map;
    return *map;
}

void DinoMarkerHandler::ResetVars() { DictKeyToMarkerDataMap().clear(); }

void DinoMarkerHandler::CheckAndAddNewMarker(const std::string& a_strMarkerKey) {
    // An existing record keeps its id.
    DictKeyToMarkerDataMap().try_emplace(a_strMarkerKey, a_strMarkerKey);
}

}  // namespace Zentor::Dino
