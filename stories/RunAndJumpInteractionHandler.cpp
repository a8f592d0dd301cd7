/*
 * Plays a running game in timed rounds and judges taps by the animation on track 0 and its time.
 * EnableInteraction starts the StartRunning coroutine, which plays each round and waits out its
 * length; OnPointerDown meanwhile picks a failed, clean or plain jump and reports a judged one
 * back through madeAJump. Judged jumps replace the animation on track 0, while plain jumps lie
 * over it on track 1. Both the last round and a well-timed tap in the mode without rounds end in
 * OnEndJump, which reports success.
 */
#include "stories/RunAndJumpInteractionHandler.h"

#include "core/AudioManager.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "stories/LoadStoryData.h"
#include "stories/RunAndJumpData.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

bool Contains(const std::vector<std::string>& a_lstNames, const std::string& a_strName) {
    return std::find(a_lstNames.begin(), a_lstNames.end(), a_strName) != a_lstNames.end();
}

}  // namespace

// Null when the record is of another type, so callers check it before use.
const RunAndJumpData* RunAndJumpInteractionHandler::Data() const { return dynamic_cast<const RunAndJumpData*>(Record()); }

engine::skeletal::AnimationState* RunAndJumpInteractionHandler::State() const {
    engine::skeletal::SkeletonAnimation* picture = Setup().skeleton.Get();
    return picture != nullptr ? picture->AnimationState() : nullptr;
}

// The returned length serves as a waiting time. With no animation state or an empty name it is 0
// and track 0 stays as it was.
float RunAndJumpInteractionHandler::SetOnTrack0(const std::string& a_strAnimation, bool a_bLoop) {
    engine::skeletal::AnimationState* state = State();
    if (state == nullptr || a_strAnimation.empty()) return 0;
    auto entry = state->SetAnimation(0, a_strAnimation, a_bLoop);
    return entry != nullptr ? entry->AnimationEnd() : 0;
}

void RunAndJumpInteractionHandler::Init(InteractionHandlerSetup a_refSetup) {
    // The setup is moved into the base here, so the record is read through Data() afterwards and
    // not from a_refSetup.
    StoryInteractionHandler::Init(std::move(a_refSetup));
    engine::Debug::Log("[JumpAndRunInteractionHandler]: Init : ");
    if (const RunAndJumpData* data = Data()) {
        interactableObjectName = data->InteractableObjName;
        polyCollider2d = engine::Ref<engine::PolygonCollider2D>(OwnOrBoundingBoxCollider(GetTransform(), interactableObjectName));
    }
}

void RunAndJumpInteractionHandler::EnableInteraction(bool a_bEnable, bool a_bShowHighlight,
                                                     SceneActionView* a_refSceneActionView) {
    const RunAndJumpData* data = Data();
    if (data == nullptr || !data->AllowInteraction) return;
    if (engine::PolygonCollider2D* collider = polyCollider2d.Get()) collider->SetEnabled(a_bEnable);
    StoryInteractionHandler::EnableInteraction(a_bEnable, a_bShowHighlight, a_refSceneActionView);
    // A running loop is stopped before a new one starts, so enabling twice begins again at the
    // first round instead of running two loops side by side.
    if (runningRoutine) {
        StopCoroutine(runningRoutine);
        runningRoutine = {};
    }
    if (a_bEnable) runningRoutine = StartCoroutine(StartRunning());
}

void RunAndJumpInteractionHandler::PlayingRunningSFX(bool a_bPlay) {
    // Records what was asked for, even if the clip is not found; Jump reads it to decide whether
    // to restart the sound.
    isPlaying = a_bPlay;
    AudioManager* audio = AudioManager::Instance.Get();
    if (!a_bPlay) {
        if (audio != nullptr) audio->StopBGSFX();
        return;
    }
    auto clip = LoadStoryData::LoadStorySFXAudioClip(boyRunningSFX);
    if (clip == nullptr) {
        engine::Debug::LogWarning(fmt::format("[{0}] : No boyRunningSFX file found for fileName = {1}",
                                              "RunAndJumpInteractionHandler/StartPlayingBGSFX", boyRunningSFX));
        return;
    }
    if (audio != nullptr) audio->PlayBGSFX(clip, 1);
}

engine::Routine RunAndJumpInteractionHandler::StartRunning() {
    // Keeps the record alive across the waits below, since data points into it.
    const std::shared_ptr<const InteractbleData> keep = Setup().record;
    const auto* data = dynamic_cast<const RunAndJumpData*>(keep.get());
    if (data == nullptr) co_return;
    engine::Debug::LogWarning("[StartRunning] : started");
    if (engine::skeletal::AnimationState* state = State()) state->SetDefaultMix(0);
    // Without rounds the start animation loops and this coroutine ends; from then on OnPointerDown
    // alone decides the success.
    if (data->InteractionAnimsList.empty()) {
        jumpToCatch = true;
        SetOnTrack0(data->StartAnim, true);
        co_return;
    }
    jumpToCatch = false;
    for (size_t i = 0; i < data->InteractionAnimsList.size(); ++i) {
        PlayingRunningSFX(true);
        madeAJump = false;
        currentInteractionAnim = data->InteractionAnimsList[i];
        // Shorter jump lists are allowed: with three rounds and two success animations the third
        // gets an empty name, and SetOnTrack0 then leaves the track alone.
        currentSuccessJumpAnim = i < data->SuccessJumpAnimsList.size() ? data->SuccessJumpAnimsList[i] : "";
        currentFailJumpAnim = i < data->FailJumpAnimsList.size() ? data->FailJumpAnimsList[i] : "";
        engine::Debug::Log(fmt::format("New Round : {0}", i));
        co_await engine::WaitForSeconds(SetOnTrack0(data->StartAnim, false) * multiplier);
        const float length = SetOnTrack0(currentInteractionAnim, false);
        // The judged windows in OnPointerDown close at 1.4, just before this wait of 1.5 ends at a
        // multiplier of 1, so madeAJump is settled when it is read.
        co_await engine::WaitForSeconds(ROUND_TAP_WAIT * multiplier);
        if (madeAJump) {
            co_await engine::WaitForSeconds(length * multiplier - ROUND_TAP_WAIT * multiplier);
            continue;
        }
        PlayingRunningSFX(false);
        PlayStorySFX("RunAndJumpInteractionHandler/StartPlayingSFX", boyStumbleSFX);
        PlayStorySFX("RunAndJumpInteractionHandler/StartPlayingSFX", dinoChaseSFX);
        co_await engine::WaitForSeconds(STUMBLE_WAIT * multiplier);
        PlayingRunningSFX(true);
        // What is left of the round after the tap wait and the stumble: a length of 6 gives 6 -
        // 1.5 - 3 = 1.5 seconds, a length of 4 gives -0.5 and no wait.
        const float rest = (length - ROUND_TAP_WAIT - STUMBLE_WAIT) * multiplier;
        if (rest > 0) co_await engine::WaitForSeconds(rest);
    }
    // Cleared before OnEndJump, whose EnableInteraction call would otherwise stop the very
    // coroutine it is called from.
    runningRoutine = {};
    if (!data->EndAnim.empty()) co_await engine::WaitForSeconds(SetOnTrack0(data->EndAnim, false) * multiplier);
    OnEndJump();
}

void RunAndJumpInteractionHandler::OnEndJump() {
    const RunAndJumpData* data = Data();
    if (data == nullptr) return;
    const std::string sfx = data->SFXOnEnd;
    EnableInteraction(false, false, nullptr);
    PlayStorySFX("RunAndJumpInteractionHandler/StartPlayingSFX", sfx);
    ReportSuccess();
}

void RunAndJumpInteractionHandler::StartPlainJump() {
    // The handle stays set while a plain jump runs, so further taps do not start a second one.
    if (!normalJumpRoutine) normalJumpRoutine = StartCoroutine(Jump());
}

void RunAndJumpInteractionHandler::OnPointerDown(engine::PointerEventData& /*a_refEventData*/) {
    const RunAndJumpData* data = Data();
    engine::skeletal::AnimationState* state = State();
    if (IsStoryPaused() || !IsInteractable() || data == nullptr || state == nullptr) return;
    engine::skeletal::TrackEntryPtr current = state->GetCurrent(0);
    if (current == nullptr) return;
    const std::string playing = current->AnimationName();
    const float t = current->AnimationTime();
    if (jumpToCatch) {
        if (playing != data->StartAnim) return;
        // A tap at 1.0 succeeds; one at 1.35 is already too late and gives a plain jump.
        if (t >= 0.95f && t < 1.35f) {
            OnEndJump();
        } else {
            StartPlainJump();
        }
        return;
    }
    engine::Debug::Log(fmt::format("Tap : anim : {0}, time : {1:.2f}, jumping : {2}", playing, t, static_cast<bool>(normalJumpRoutine)));
    if (playing == data->StartAnim) {
        StartPlainJump();
    } else if (Contains(data->InteractionAnimsList, playing)) {
        // Times in the gaps do nothing: a tap at 0.5 or 2.0 is ignored, one at 0.3 is a plain
        // jump, one at 0.8 fails and one at 1.2 succeeds.
        if (t < 0.4f || t >= 5.44f) {
            StartPlainJump();
        } else if (t >= 0.64f && t < 1.1f) {
            madeAJump = true;
            PlayingRunningSFX(false);
            StartCoroutine(FailAnimJump());
        } else if (t >= 1.1f && t < 1.4f) {
            madeAJump = true;
            PlayingRunningSFX(false);
            StartCoroutine(SuccessAnimJump());
        }
    } else if (Contains(data->FailJumpAnimsList, playing)) {
        if (t > 5.5f) StartPlainJump();
    } else if (Contains(data->SuccessJumpAnimsList, playing)) {
        if (t > 1.2f) StartPlainJump();
    }
}

engine::Routine RunAndJumpInteractionHandler::Jump() {
    const std::shared_ptr<const InteractbleData> keep = Setup().record;
    const auto* data = dynamic_cast<const RunAndJumpData*>(keep.get());
    engine::skeletal::AnimationState* state = State();
    if (data == nullptr || state == nullptr) {
        normalJumpRoutine = {};
        co_return;
    }
    if (!isPlaying && !jumpToCatch) PlayingRunningSFX(true);
    // Track 1 leaves track 0 running, so neither the round's timing nor the tap windows shift.
    auto entry = state->SetAnimation(1, data->NormalJumpAnimName, false);
    PlayStorySFX("RunAndJumpInteractionHandler/StartPlayingSFX", jumpToCatch ? normalWaterJumpSFX : normalJumpSFX);
    co_await engine::WaitForSeconds((entry != nullptr ? entry->AnimationEnd() : 0) * multiplier);
    normalJumpRoutine = {};
    // Fetched again because the skeleton may have gone during the wait. Track 1 is then emptied so
    // that the jump no longer covers the run.
    if (engine::skeletal::AnimationState* now = State()) {
        now->SetEmptyAnimation(1, 0);
        now->ClearTrack(1);
    }
}

// Runs beside StartRunning, which times the round by the interaction animation's length. The first
// wait here sets when the running sound returns; the second only delays the log line.
engine::Routine RunAndJumpInteractionHandler::FailAnimJump() {
    const float length = SetOnTrack0(currentFailJumpAnim, false);
    PlayStorySFX("RunAndJumpInteractionHandler/StartPlayingSFX", failJumpSFX);
    PlayStorySFX("RunAndJumpInteractionHandler/StartPlayingSFX", dinoChaseSFX);
    co_await engine::WaitForSeconds(FAIL_JUMP_WAIT);
    PlayingRunningSFX(true);
    if (const float rest = length * multiplier - FAIL_JUMP_WAIT; rest > 0) co_await engine::WaitForSeconds(rest);
    engine::Debug::Log("FailJumpAnim - anim time over");
}

engine::Routine RunAndJumpInteractionHandler::SuccessAnimJump() {
    const float length = SetOnTrack0(currentSuccessJumpAnim, false);
    PlayStorySFX("RunAndJumpInteractionHandler/StartPlayingSFX", successJumpSFX);
    co_await engine::WaitForSeconds(SUCCESS_JUMP_WAIT);
    PlayingRunningSFX(true);
    // With a length of 2 and a multiplier of 1 the sound returns after 0.75 seconds and 1.25
    // remain; a missing animation has length 0 and skips this wait.
    if (const float rest = length * multiplier - SUCCESS_JUMP_WAIT; rest > 0) co_await engine::WaitForSeconds(rest);
    engine::Debug::Log("SuccessJumpAnim - anim time over");
}

}  // namespace Zentor::Dino
