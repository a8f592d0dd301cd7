#pragma once

#include "globe/DinoMarkerData.h"

#include <map>
#include <string>

namespace Zentor::Dino {

// The marker ids by marker name, read from the marker-id table at start-up.
class DinoMarkerHandler {
public:
    static std::map<std::string, DinoMarkerData>& DictKeyToMarkerDataMap();

    static void ResetVars();
    // Adds a record with id 0 when the name has none.
    static void CheckAndAddNewMarker(const std::string& a_strMarkerKey);
};

}  // namespace Zentor::Dino
