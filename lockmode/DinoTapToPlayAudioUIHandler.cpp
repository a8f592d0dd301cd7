/*
 * Runs one tap marker through its animator: the animator is fetched on waking, put back to its
 * default state at each enable, and triggered by a coroutine that waits out the animation and then
 * deactivates the object. Init adds the following component to the same object and passes it the
 * locator and both cameras.
 */
#include "lockmode/DinoTapToPlayAudioUIHandler.h"

#include "lockmode/UIToFollow3DObject.h"

namespace Zentor::Dino {

void DinoTapToPlayAudioUIHandler::Awake() { m_refAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }

void DinoTapToPlayAudioUIHandler::OnEnable() {
    if (engine::Animator* animator = m_refAnimator.Get()) animator->Play("default");
}

void DinoTapToPlayAudioUIHandler::Init(engine::GameObject* a_ref3DLocatorToFollow, engine::Camera* a_ref3DCamera,
                                       engine::Camera* a_refUICamera) {
    auto* follower = GetGameObject()->AddComponent<UIToFollow3DObject>();
    m_refFollowScript = engine::Ref<UIToFollow3DObject>(follower);
    follower->Init(a_ref3DLocatorToFollow, a_ref3DCamera, a_refUICamera);
}

void DinoTapToPlayAudioUIHandler::RequestShowTapAnimation() {
    // Once the routine has deactivated the marker, further requests do nothing until it is active
    // again.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(ShowTapAnimation());
}

engine::Routine DinoTapToPlayAudioUIHandler::ShowTapAnimation() {
    if (engine::Animator* animator = m_refAnimator.Get()) animator->SetTrigger("tapped");
    co_await engine::EndOfFrame();
    const engine::Animator* animator = m_refAnimator.Get();
    // With no animator the wait is 0 seconds and the marker still goes away.
    co_await engine::WaitForSeconds(animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0);
    GetGameObject()->SetActive(false);
}

}  // namespace Zentor::Dino
