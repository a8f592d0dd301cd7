/*
 * Plays a one-shot animation and then destroys its own object. Init starts the routine, which
 * finds an animator, fires the trigger, lets a frame pass and waits for the length of the current
 * state.
 */
#include "lockmode/DinoTapToWalkFeedbackUIHandler.h"

#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void DinoTapToWalkFeedbackUIHandler::Describe(engine::TypeBuilder<DinoTapToWalkFeedbackUIHandler>& type) {
    type.Field("m_refAnimator", &DinoTapToWalkFeedbackUIHandler::m_refAnimator);
}

void DinoTapToWalkFeedbackUIHandler::Init() { StartCoroutine(PlayAndRemove()); }

engine::Routine DinoTapToWalkFeedbackUIHandler::PlayAndRemove() {
    // Searched for here, at the time of playing, so a template without the reference still works.
    if (!m_refAnimator.IsAlive()) m_refAnimator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>());
    if (engine::Animator* animator = m_refAnimator.Get()) animator->SetTrigger(TAPPED_TRIGGER);
    co_await engine::NextFrame();
    // The trigger has taken the animator to its tap state by now.
    engine::Animator* animator = m_refAnimator.Get();
    co_await engine::WaitForSeconds(animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0);
    // Reached without an animator too, so the marker does not linger.
    engine::Destroy(GetGameObject());
}

}  // namespace Zentor::Dino
