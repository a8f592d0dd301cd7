#pragma once

namespace engine::skeletal {

class BoneFollower;
class BoneLink;
class BoundingBoxFollower;
class SkeletonAnimation;
class SkeletonGraphic;

// Runs every skeleton component and its companions once a frame, in frame step 6.
class SkeletalSystem {
public:
    // Frame step 6, on scaled time. In order: each active and enabled skeleton advances by
    // scaledDt x its own time scale (state callbacks run here) and is posed; override-mode
    // bone links move their bones (parents first) and the world pose is recomputed;
    // follow-mode links and bone followers move their nodes (upper nodes first); bounding-box
    // followers switch to the current attachment. Skeletons advance in creation order.
    static void Advance(float scaledDt);

    static void Register(SkeletonAnimation* skeleton);
    static void Register(SkeletonGraphic* skeleton);
    static void Register(BoneLink* link);
    static void Register(BoneFollower* follower);
    static void Register(BoundingBoxFollower* follower);
};

}  // namespace engine::skeletal
