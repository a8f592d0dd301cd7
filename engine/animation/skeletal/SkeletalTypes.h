#pragma once

namespace engine {

class TypeRegistry;

// Registers the skeletal components (SkeletonAnimation, SkeletonGraphic, BoneLink,
// BoneFollower, BoneNodeSpawner, BoundingBoxFollower) with their template fields.
void RegisterSkeletalTypes(TypeRegistry& registry);

}  // namespace engine
