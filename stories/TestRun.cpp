/*
 * Plays timed rounds of animations on a skeleton and answers taps according to what is playing and
 * how far it has got. Start prepares the collider and the time multiplier, then launches
 * StartRunning, which drives track 0 round by round. OnPointerDown reads track 0 and starts either
 * a plain jump on track 1 or a fail or success animation that takes over track 0. Taps count only
 * while `isRunning` is set, and `normalJumpRoutine` keeps plain jumps from overlapping.
 */
#include "stories/TestRun.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "stories/DinoStoryController.h"

#include <fmt/format.h>

namespace Zentor::Dino {

void TestRun::Describe(engine::TypeBuilder<TestRun>& type) {
    type.Field("skeleton", &TestRun::skeleton).Field("maxRounds", &TestRun::maxRounds);
}

// Looked up afresh after waits instead of being kept, because the skeleton may be gone when a
// coroutine resumes; null then ends the work.
engine::skeletal::AnimationState* TestRun::State() const {
    engine::skeletal::SkeletonAnimation* own = skeleton.Get();
    return own != nullptr ? own->AnimationState() : nullptr;
}

// The length at normal speed; callers multiply it to get a waiting time. A missing skeleton or
// animation gives 0, so the wait has no length.
float TestRun::Length(const std::string& a_strAnimation) const {
    engine::skeletal::AnimationState* state = State();
    if (state == nullptr) return 0;
    const auto* animation = state->Data().FindAnimation(a_strAnimation);
    return animation != nullptr ? animation->Duration() : 0;
}

void TestRun::Start() {
    roundCount = 0;
    auto* own = GetComponent<engine::PolygonCollider2D>();
    if (own == nullptr) {
        own = DinoStoryController::SetBoundingBoxFollower(skeleton.Get(), GetTransform(), GetGameObject()->Name(),
                                                          DinoStoryController::BOUNDING_BOX_PREFIX);
    }
    polyCollider2d = engine::Ref<engine::PolygonCollider2D>(own);
    // Called by hand so `multiplier` matches the skeleton before the coroutine is started.
    Update();
    StartCoroutine(StartRunning());
}

void TestRun::Update() {
    if (const engine::skeletal::SkeletonAnimation* own = skeleton.Get(); own != nullptr && own->TimeScale() != 0) {
        // The inverse of the skeleton's speed: at time scale 2 it is 0.5, so a 3-second animation
        // is waited on for 1.5 seconds. A scale of 0 is skipped to avoid dividing by it, and the
        // last multiplier stays.
        multiplier = 1 / own->TimeScale();
    }
}

engine::Routine TestRun::StartRunning() {
    co_await engine::WaitForSeconds(START_DELAY);
    engine::Debug::LogWarning("[StartRunning] : started");
    engine::skeletal::AnimationState* state = State();
    if (state == nullptr) co_return;
    // No blending by default, so one animation cuts straight to the next.
    state->SetDefaultMix(0);
    isRunning = true;
    engine::Debug::LogWarning(
        fmt::format("TimeScale : {0}, multiplier : {1}", skeleton.Get() != nullptr ? skeleton.Get()->TimeScale() : 0.0f, multiplier));
    // With `maxRounds` at 3 the rounds are logged as 0, 1 and 2; at 0 or below, only the closing
    // animation plays.
    while (roundCount < maxRounds) {
        engine::Debug::Log(fmt::format("New Round : {0}", roundCount));
        ++roundCount;
        if ((state = State()) == nullptr) co_return;
        state->SetAnimation(0, firstAnim, false);
        // The queue delay is the unscaled length, while the coroutine waits below use the scaled
        // one.
        state->AddAnimation(0, interactionAnim, false, Length(firstAnim));
        canJump = true;
        engine::Debug::Log(fmt::format("Waiting 1 before anim time : {0}, actual : {1}", Length(firstAnim) * multiplier,
                                       Length(firstAnim)));
        co_await engine::WaitForSeconds(Length(firstAnim) * multiplier);
        engine::Debug::Log(fmt::format("Waiting 2 before anim time : {0}, actual : {1}",
                                       Length(interactionAnim) * multiplier, Length(interactionAnim)));
        currAnim = interactionAnim;
        canJump = false;
        co_await engine::WaitForSeconds(Length(interactionAnim) * multiplier);
        canJump = true;
    }
    // Dropped before the closing animation starts, so taps during it are ignored.
    isRunning = false;
    canJump = false;
    if ((state = State()) == nullptr) co_return;
    state->SetAnimation(0, afterInteractionAnim, false);
    engine::Debug::LogWarning(fmt::format("Waiting last before anim time : {0}", Length(afterInteractionAnim) * multiplier));
    co_await engine::WaitForSeconds(Length(afterInteractionAnim) * multiplier);
    engine::Debug::LogWarning("[StartRunning] : end");
}

void TestRun::OnPointerDown(engine::PointerEventData& /*a_refEventData*/) {
    engine::skeletal::AnimationState* state = State();
    if (!isRunning || state == nullptr) return;
    engine::skeletal::TrackEntryPtr current = state->GetCurrent(0);
    if (current == nullptr) return;
    const std::string playing = current->AnimationName();
    const float t = current->AnimationTime();
    engine::Debug::Log(fmt::format("Tap : anim : {0}, time : {1:.2f}, jumping : {2}", playing, t,
                                   static_cast<bool>(normalJumpRoutine)));
    auto plainJump = [this] {
        // A non-empty handle means a plain jump is still under way, so further taps do nothing
        // until Jump clears it.
        if (!normalJumpRoutine) normalJumpRoutine = StartCoroutine(Jump());
    };
    if (playing == firstAnim) {
        plainJump();
    } else if (playing == interactionAnim) {
        // Half-open windows, in animation seconds: below 0.2 or from 2.72 a plain jump, 0.32 to
        // 0.55 a fail, 0.55 to 0.7 a success. A tap at exactly 0.55 succeeds; one at 0.25 or 1.5
        // falls between windows and does nothing.
        if (t < 0.2f || t >= 2.72f) {
            plainJump();
        } else if (t >= 0.32f && t < 0.55f) {
            StartCoroutine(FailAnimJump());
        } else if (t >= 0.55f && t < 0.7f) {
            StartCoroutine(SuccessAnimJump());
        }
    } else if (playing == failAnim) {
        // The fail animation has to be nearly through before a plain jump is accepted; earlier
        // taps are ignored. The success animation below works the same way with its own limit.
        if (t > 2.75f) plainJump();
    } else if (playing == jumpSuccessAnim) {
        if (t > 0.6f) plainJump();
    }
}

// Takes its strings by value because the coroutine still uses them after the wait, when the
// caller's arguments may be gone. Setting track 0 replaces the round's animation, so the next tap
// is judged against this one.
engine::Routine TestRun::OneJump(std::string a_strAnimation, std::string a_strName) {
    if (engine::skeletal::AnimationState* state = State()) state->SetAnimation(0, a_strAnimation, false);
    canJump = false;
    currAnim = a_strAnimation;
    engine::Debug::Log(fmt::format("{0} - anim time : {1}, actual : {2}", a_strName, Length(a_strAnimation) * multiplier,
                                   Length(a_strAnimation)));
    co_await engine::WaitForSeconds(Length(a_strAnimation) * multiplier);
    engine::Debug::Log(a_strName + " - anim time over");
}

// Not a coroutine itself: it hands OneJump's routine to the caller, who starts it.
engine::Routine TestRun::FailAnimJump() { return OneJump(failAnim, "FailJumpAnim"); }

engine::Routine TestRun::SuccessAnimJump() { return OneJump(jumpSuccessAnim, "SuccessJumpAnim"); }

engine::Routine TestRun::Jump() {
    engine::Debug::Log("Normal Jump");
    engine::skeletal::AnimationState* state = State();
    if (state == nullptr) {
        normalJumpRoutine = {};
        co_return;
    }
    engine::Debug::LogWarning(fmt::format("Track 1 adding--, CurrTracks count : {0}", state->TrackCount()));
    // Track 1 plays on top of track 0, so the round's animation and its tap windows run on during
    // the jump.
    state->SetAnimation(1, jumpAnim, false);
    engine::Debug::LogWarning(fmt::format("Track 1 added, CurrTracks count : {0}", state->TrackCount()));
    engine::Debug::LogWarning(
        fmt::format("Jump for anim time : {0}, actual ={1}", Length(jumpAnim) * multiplier, Length(jumpAnim)));
    co_await engine::WaitForSeconds(Length(jumpAnim) * multiplier);
    // Cleared before the skeleton is checked, so an early exit does not leave plain jumps blocked.
    normalJumpRoutine = {};
    if ((state = State()) == nullptr) co_return;
    // Empties and frees track 1, leaving track 0 alone until the next plain jump.
    state->SetEmptyAnimation(1, 0);
    state->ClearTrack(1);
    engine::Debug::LogWarning(fmt::format("Track 1 cleared, CurrTracks count : {0}", state->TrackCount()));
}

}  // namespace Zentor::Dino
