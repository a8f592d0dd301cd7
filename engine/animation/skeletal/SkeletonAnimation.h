#pragma once

#include "engine/animation/skeletal/SkeletonPlayer.h"
#include "engine/render/Renderer.h"

namespace engine::skeletal {

// A skeleton drawn in the world. It is its own renderer, so its sorting order places the
// picture and its colliders among the others; bones are in the object's local XY plane
// (skeleton space is the object's local space). Advanced by SkeletalSystem.
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
public:
    static void Describe(TypeBuilder<SkeletonAnimation>& type);

    // Around the bone origins and the bounding-box outlines of the current pose.
    Bounds LocalBounds() const override;

    void Awake() override;
};

}  // namespace engine::skeletal
