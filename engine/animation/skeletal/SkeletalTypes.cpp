/*
 * Makes the skeletal component types known to a TypeRegistry, pairing each C++ class with the
 * string name it is registered under; one call covers the whole group.
 */
#include "engine/animation/skeletal/SkeletalTypes.h"

#include "engine/animation/skeletal/BoneFollower.h"
#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/BoneNodeSpawner.h"
#include "engine/animation/skeletal/BoundingBoxFollower.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterSkeletalTypes(TypeRegistry& registry) {
    using namespace skeletal;
    // SkeletonAnimation has two bases, Renderer and SkeletonPlayer; the second type argument
    // passes Renderer.
    registry.Register<SkeletonAnimation, Renderer>("SkeletonAnimation");
    registry.Register<SkeletonGraphic, Graphic>("SkeletonGraphic");
    registry.Register<BoneLink>("BoneLink");
    registry.Register<BoneFollower>("BoneFollower");
    registry.Register<BoneNodeSpawner>("BoneNodeSpawner");
    registry.Register<BoundingBoxFollower>("BoundingBoxFollower");
}

}  // namespace engine
