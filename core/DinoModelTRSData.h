#pragma once

#include "core/CoreJson.h"
#include "engine/math/Vector3.h"

namespace Zentor::Dino {

// Where a dinosaur model stands: local position, Euler rotation in degrees and a scale.
class DinoModelTRSData {
public:
    // All zero, the scale included.
    DinoModelTRSData() = default;
    DinoModelTRSData(const engine::Vector3& a_vPos, const engine::Vector3& a_vRot, float a_fScale);

    engine::Vector3 LocalPos;
    engine::Vector3 LocalRot;
    float LocalScaleFactor = 0;

    Json ToJson() const;
    // Members absent from the JSON stay at the empty record's zeros.
    static DinoModelTRSData FromJson(const UnorderedJson& a_jObject);
};

}  // namespace Zentor::Dino
