#pragma once

#include <string>
#include <utility>

namespace Zentor::Dino {

// One globe marker and the id Explore reports for it.
class DinoMarkerData {
public:
    explicit DinoMarkerData(std::string a_strMarkerKey) : MarkerKey(std::move(a_strMarkerKey)) {}

    std::string MarkerKey;
    int UniqueID = 0;
};

}  // namespace Zentor::Dino
