#include "engine/ui/Button.h"

namespace engine {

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
