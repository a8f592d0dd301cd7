#pragma once

#include "engine/animation/skeletal/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine::skeletal {

// A skeleton drawn on a UI canvas: a graphic (colour, raycast target over its rectangle)
// whose skeleton is advanced by SkeletalSystem like the world one.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    static void Describe(TypeBuilder<SkeletonGraphic>& type);

    void Awake() override;
};

}  // namespace engine::skeletal
