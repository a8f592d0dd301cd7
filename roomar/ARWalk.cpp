/*
 * Steers a mover towards a point one frame at a time, turning it first and then stepping it along
 * its new facing, which gives a curved path. The turn factor and target are the routine's own
 * copies, so walks share no state.
 */
#include "roomar/ARWalk.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "roomar/RoomARTiming.h"

namespace ARKitMode {

engine::Routine ARWalk::Approach(engine::Ref<engine::Transform> mover, engine::Vector3 target, float speed,
                                 float stopValue, float turnFactor, float duration) {
    // The reference is resolved again after every wait, so a mover destroyed between frames ends
    // the loop.
    while (engine::Transform* walker = mover.Get()) {
        const engine::Vector3 toTarget = target - walker->Position();
        const float dt = engine::Time::DeltaTime();
        // With a stop value of 0.25 the walk ends under 0.5 units away.
        if (toTarget.SqrMagnitude() < stopValue || toTarget.Magnitude() <= speed * dt) break;
        turnFactor += RoomARTiming::Fraction(dt, duration);
        walker->SetRotation(engine::Quaternion::Slerp(walker->Rotation(), engine::Quaternion::LookRotation(toTarget),
                                                      dt * turnFactor));
        walker->SetPosition(walker->Position() + walker->Forward() * (speed * dt));
        co_await engine::EndOfFrame();
    }
}

float ARWalk::TurnAngle(const engine::Transform& mover, const engine::Vector3& target) {
    return engine::Quaternion::Angle(engine::Quaternion::Identity(),
                                     engine::Quaternion::FromToRotation(mover.Forward(), target - mover.Position()));
}

}  // namespace ARKitMode
