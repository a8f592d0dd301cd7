#include "engine/animation/skeletal/BoneLink.h"

#include "engine/animation/skeletal/SkeletalSystem.h"

namespace engine::skeletal {

void BoneLink::Awake() { SkeletalSystem::Register(this); }

}  // namespace engine::skeletal
