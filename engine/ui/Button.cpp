/*
 * Raises the click event for left pointer clicks and for presses from code, both going through the
 * same check in Press.
 */
#include "engine/ui/Button.h"

#include "engine/scene/FieldCodec.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::m_onClick);
}

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    m_onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

}  // namespace engine
