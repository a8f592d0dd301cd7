#include "lockmode/DinoTapToWalkFeedbackUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void DinoTapToWalkFeedbackUIHandler::Describe(engine::TypeBuilder<DinoTapToWalkFeedbackUIHandler>& type) {
    type.Field("m_refAnimator", &DinoTapToWalkFeedbackUIHandler::m_refAnimator);
}

void DinoTapToWalkFeedbackUIHandler::Init() { StartCoroutine(AnimateAndDestroy()); }

engine::Routine DinoTapToWalkFeedbackUIHandler::AnimateAndDestroy() {
    if (engine::Animator* animator = m_refAnimator.Get()) animator->SetTrigger("tapped");
    // The trigger is taken by the end of the frame, so the state waited for is the tapped one.
    co_await engine::EndOfFrame();
    const engine::Animator* animator = m_refAnimator.Get();
    const float length = animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0;
    co_await engine::WaitForSeconds(length);
    engine::Destroy(GetGameObject());
}

}  // namespace Zentor::Dino
