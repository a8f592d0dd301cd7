#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventInterfaces.h"

#include <string>

namespace engine {
class PolygonCollider2D;
namespace skeletal {
class AnimationState;
class SkeletonAnimation;
}  // namespace skeletal
}  // namespace engine

namespace Zentor::Dino {

// A bench for tuning run-and-jump timing on one skeleton: fourteen rounds of a run-up and an
// interaction animation with their own tap windows, logging every timing, reporting to nobody.
class TestRun : public engine::Component, public engine::IPointerDownHandler {
public:
    static void Describe(engine::TypeBuilder<TestRun>& type);

    static constexpr double START_DELAY = 5.0;

    std::string firstAnim = "anim_03";
    std::string interactionAnim = "anim_04";
    std::string failAnim = "anim_05";
    std::string jumpSuccessAnim = "anim_06";
    std::string afterInteractionAnim = "anim_07";
    std::string jumpAnim = "anim_08";
    bool isRunning = false;
    bool canJump = false;
    int roundCount = 0;
    int maxRounds = 14;
    // Set where the bench is placed.
    engine::Ref<engine::skeletal::SkeletonAnimation> skeleton;
    float multiplier = 1;
    engine::Ref<engine::PolygonCollider2D> polyCollider2d;
    engine::RoutineHandle normalJumpRoutine;
    std::string currAnim;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& a_refEventData) override;

    engine::Routine StartRunning();
    engine::Routine FailAnimJump();
    engine::Routine SuccessAnimJump();
    engine::Routine Jump();

private:
    engine::skeletal::AnimationState* State() const;
    float Length(const std::string& a_strAnimation) const;
    engine::Routine OneJump(std::string a_strAnimation, std::string a_strName);
};

}  // namespace Zentor::Dino
