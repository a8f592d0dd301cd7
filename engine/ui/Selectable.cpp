#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return m_interactable && !IsDestroyed() && CanvasGroup::AllowsInteraction(*GetGameObject());
}

void Selectable::Select() {
    if (!IsActiveAndEnabled() || EventSystem::AlreadySelecting()) return;
    EventSystem::SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable() && EventSystem::Current() != nullptr) Select();
    m_pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    m_pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) { m_pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData& /*eventData*/) { m_pointerInside = false; }
void Selectable::OnSelect(BaseEventData& /*eventData*/) { m_hasSelection = true; }
void Selectable::OnDeselect(BaseEventData& /*eventData*/) { m_hasSelection = false; }

void Selectable::Awake() {
    if (!m_targetGraphic.IsAlive()) m_targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    m_pointerInside = false;
    m_pointerDown = false;
}

}  // namespace engine
