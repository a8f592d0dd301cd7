#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace Zentor::Dino {

class UIToFollow3DObject;

// The tap-to-hear marker over the dinosaur's head or tail: it follows its locator, plays its
// tapped animation and hides itself while the sound plays.
class DinoTapToPlayAudioUIHandler : public engine::Component {
public:
    engine::Ref<engine::Animator> m_refAnimator;
    engine::Ref<UIToFollow3DObject> m_refFollowScript;

    void Init(engine::GameObject* a_ref3DLocatorToFollow, engine::Camera* a_ref3DCamera, engine::Camera* a_refUICamera);
    void RequestShowTapAnimation();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine ShowTapAnimation();
};

}  // namespace Zentor::Dino
