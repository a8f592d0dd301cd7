/*
 * Builds a placement from a position, a rotation and one scale factor, stored unchanged.
 */
#include "core/DinoModelTRSData.h"

namespace Zentor::Dino {

DinoModelTRSData::DinoModelTRSData(const engine::Vector3& a_vPos, const engine::Vector3& a_vRot, float a_fScale)
    : LocalPos(a_vPos), LocalRot(a_vRot), LocalScaleFactor(a_fScale) {}

}  // namespace Zentor::Dino
