/*
 * Shakes a holiday decoration when it is tapped: Awake looks up the Animator on the same object
 * once, and each click fires its trigger. Without an Animator a tap does nothing.
 */
#include "core/DinoHomescreenHolidayItem.h"

#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void DinoHomescreenHolidayItem::Describe(engine::TypeBuilder<DinoHomescreenHolidayItem>& type) {
    type.Method("OnItemClicked", &DinoHomescreenHolidayItem::OnItemClicked);
}

void DinoHomescreenHolidayItem::Awake() { m_refAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }

void DinoHomescreenHolidayItem::OnItemClicked() {
    if (engine::Animator* animator = m_refAnimator.Get()) animator->SetTrigger(SHAKE_TRIGGER);
}

}  // namespace Zentor::Dino
