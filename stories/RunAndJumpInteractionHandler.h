#pragma once

#include "engine/input/EventInterfaces.h"
#include "stories/StoryInteractionHandler.h"

#include <string>

namespace engine::skeletal {
class AnimationState;
}  // namespace engine::skeletal

namespace Zentor::Dino {

class RunAndJumpData;

// A runner chased through rounds: in each round's interaction animation a tap at the right
// moment is a clean jump, a little early a failed one, none a stumble; after the last round the
// step succeeds. Without rounds a start animation loops and a tap in its window succeeds. Taps
// elsewhere make a plain jump on track 1.
class RunAndJumpInteractionHandler : public StoryInteractionHandler, public engine::IPointerDownHandler {
public:
    static constexpr float ROUND_TAP_WAIT = 1.5f;
    static constexpr float STUMBLE_WAIT = 3.0f;
    static constexpr float FAIL_JUMP_WAIT = 6.0f;
    static constexpr float SUCCESS_JUMP_WAIT = 0.75f;

    engine::Ref<engine::PolygonCollider2D> polyCollider2d;
    float multiplier = 1;
    engine::RoutineHandle normalJumpRoutine;
    engine::RoutineHandle runningRoutine;
    std::string failJumpSFX = "ds03_sc14_jay_flip";
    std::string normalJumpSFX = "ds03_sc14_stone_jump";
    std::string successJumpSFX = "correct_item";
    std::string dinoChaseSFX = "ds03_sc14_dino_chasing";
    std::string boyRunningSFX = "ds03_sc14_jay_running";
    std::string boyStumbleSFX = "ds03_sc14_jay_fall";
    std::string normalWaterJumpSFX = "jump_splash";
    std::string interactableObjectName;
    std::string currentInteractionAnim;
    std::string currentSuccessJumpAnim;
    std::string currentFailJumpAnim;
    bool isPlaying = false;
    bool madeAJump = false;
    bool jumpToCatch = false;

    void Init(InteractionHandlerSetup a_refSetup) override;
    void EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) override;
    void OnPointerDown(engine::PointerEventData& a_refEventData) override;

    engine::Routine StartRunning();
    engine::Routine Jump();
    engine::Routine FailAnimJump();
    engine::Routine SuccessAnimJump();
    void OnEndJump();
    void PlayingRunningSFX(bool a_bPlay);

private:
    const RunAndJumpData* Data() const;
    engine::skeletal::AnimationState* State() const;
    // The animation set on track 0 (not looping) and its length; 0 without it.
    float SetOnTrack0(const std::string& a_strAnimation, bool a_bLoop);
    void StartPlainJump();
};

}  // namespace Zentor::Dino
