#pragma once

#include "core/RecordFields.h"
#include "engine/math/Vector3.h"

#include <tuple>

namespace Zentor::Dino {

// Where a dinosaur model stands: local position, Euler rotation in degrees and a scale.
class DinoModelTRSData {
public:
    // All zero, the scale included; so is a stored placement's member that is absent.
    DinoModelTRSData() = default;
    DinoModelTRSData(const engine::Vector3& a_vPos, const engine::Vector3& a_vRot, float a_fScale);

    engine::Vector3 LocalPos;
    engine::Vector3 LocalRot;
    float LocalScaleFactor = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("LocalPos", &DinoModelTRSData::LocalPos),
                          Field("LocalRot", &DinoModelTRSData::LocalRot),
                          Field("LocalScaleFactor", &DinoModelTRSData::LocalScaleFactor)};
    }
};

}  // namespace Zentor::Dino
