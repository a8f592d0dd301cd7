#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace ARKitMode {

// The curving approach the room-AR walks share. Each frame the turn factor grows by frame
// time over the duration, the mover turns from its rotation towards the point by frame time
// times that factor and steps forward along its facing at the speed. It ends once the squared
// distance to the point is below the stop value (compared as it is, not squared), once the
// point is within this frame's step (so a fast walker cannot circle it for ever), or when the
// mover is gone.
class ARWalk {
public:
    static constexpr float DEFAULT_SPEED = 1.5f;

    static engine::Routine Approach(engine::Ref<engine::Transform> mover, engine::Vector3 target, float speed,
                                    float stopValue, float turnFactor, float duration);
    // The angle of the shortest turn that brings the mover's facing onto the point, in degrees.
    static float TurnAngle(const engine::Transform& mover, const engine::Vector3& target);
    // A speed that can arrive: the default for one of zero or less.
    static float Usable(float speed) { return speed > 0 ? speed : DEFAULT_SPEED; }
};

}  // namespace ARKitMode
