#include "engine/animation/skeletal/BoneFollower.h"

#include "engine/animation/skeletal/SkeletalSystem.h"

namespace engine::skeletal {

void BoneFollower::Awake() { SkeletalSystem::Register(this); }

}  // namespace engine::skeletal
