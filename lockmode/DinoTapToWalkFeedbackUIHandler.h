#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

// The marker where a tap sends the dinosaur walking: it plays its tap animation once and
// removes itself. The caller places and scales it, then calls Init.
class DinoTapToWalkFeedbackUIHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoTapToWalkFeedbackUIHandler>& type);

    static inline const std::string TEMPLATE_NAME = "tap-to-walk-feedback-ui";
    static inline const std::string TAPPED_TRIGGER = "tapped";

    // Set in the template; the marker's own animator when none is set.
    engine::Ref<engine::Animator> m_refAnimator;

    void Init();

private:
    engine::Routine PlayAndRemove();
};

}  // namespace Zentor::Dino
