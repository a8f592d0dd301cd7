#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

namespace Zentor::Dino {

// The marker left where a tap sent the dinosaur walking: it plays its animation once and
// removes itself. The caller places and scales it first.
class DinoTapToWalkFeedbackUIHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoTapToWalkFeedbackUIHandler>& type);

    engine::Ref<engine::Animator> m_refAnimator;

    void Init();

private:
    engine::Routine AnimateAndDestroy();
};

}  // namespace Zentor::Dino
