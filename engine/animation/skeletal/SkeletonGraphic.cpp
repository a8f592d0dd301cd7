#include "engine/animation/skeletal/SkeletonGraphic.h"

#include "engine/animation/skeletal/SkeletalSystem.h"

namespace engine::skeletal {

void SkeletonGraphic::Awake() {
    SkeletalSystem::Register(this);
    Initialize(false);
}

}  // namespace engine::skeletal
