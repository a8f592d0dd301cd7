/*
 * Pairs a marker's name with the transform a dinosaur has on it, and lists both members by name in
 * Fields.
 */
#pragma once

#include "core/DinoModelTRSData.h"
#include "core/RecordFields.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// A dinosaur's placement on one globe marker.
class DinoModelARTRSData {
public:
    // Gives an empty marker name and an all-zero transform, the scale included.
    DinoModelARTRSData() = default;
    DinoModelARTRSData(std::string a_strMarkerName, const DinoModelTRSData& a_refTRSData);

    std::string MarkerName;
    DinoModelTRSData TRSData;

    static constexpr auto Fields() {
        return std::tuple{Field("MarkerName", &DinoModelARTRSData::MarkerName),
                          Field("TRSData", &DinoModelARTRSData::TRSData)};
    }
};

}  // namespace Zentor::Dino
