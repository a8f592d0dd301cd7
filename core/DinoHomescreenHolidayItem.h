#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

// A tappable piece of the holiday decoration: it shakes when tapped.
class DinoHomescreenHolidayItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoHomescreenHolidayItem>& type);

    static inline const std::string SHAKE_TRIGGER = "shake";

    engine::Ref<engine::Animator> m_refAnimator;

    void Awake() override;

    // Bound to the piece's button.
    void OnItemClicked();
};

}  // namespace Zentor::Dino
