#pragma once

#include "core/CoreJson.h"
#include "core/DinoModelTRSData.h"

#include <string>

namespace Zentor::Dino {

// A dinosaur's placement on one globe marker.
class DinoModelARTRSData {
public:
    DinoModelARTRSData() = default;
    DinoModelARTRSData(std::string a_strMarkerName, const DinoModelTRSData& a_refTRSData);

    std::string MarkerName;
    DinoModelTRSData TRSData;

    Json ToJson() const;
    static DinoModelARTRSData FromJson(const UnorderedJson& a_jObject);
};

}  // namespace Zentor::Dino
