/*
 * Flips an on/off state and keeps it in step with an optional group. A click runs through Press
 * and SetIsOn to Set, which may refuse, tells the group to turn the others off, and then raises
 * the event. The group answers through TurnOffForGroup, which skips Set and its checks. A toggle
 * joins its group's list when enabled and leaves it when disabled or destroyed.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/FieldCodec.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::m_isOn)
        .Field("onValueChanged", &Toggle::m_onValueChanged)
        .Field("group", &Toggle::m_group)
        .Field("graphic", &Toggle::m_graphic)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(this);
    m_group = Ref<ToggleGroup>(group);
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (m_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    ToggleGroup* group = m_group.Get();
    if (!on && group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled() &&
        !group->AllowSwitchOff()) {
        bool otherOn = false;
        // This toggle is still on here and so in the list itself, hence the comparison with this.
        for (Toggle* t : group->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;  // the group keeps one on
    }
    // Stored before the group is told, so listeners of the toggles being turned off already see
    // this one on. Their events come before this one's.
    m_isOn = on;
    if (on && group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        group->NotifyToggleOn(this, notify);
    }
    if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::TurnOffForGroup(bool notify) {
    m_isOn = false;
    if (notify) m_onValueChanged.Invoke(false);
}

bool Toggle::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    SetIsOn(!m_isOn);
    // True means the press was accepted; the group may still have kept the toggle on.
    return true;
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

void Toggle::OnEnable() {
    ToggleGroup* group = m_group.Get();
    if (group == nullptr) return;
    group->RegisterToggle(this);
    if (m_isOn) group->NotifyToggleOn(this, false);  // two toggles written on: the later one wins, quietly
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = m_group.Get()) group->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = m_group.Get()) group->UnregisterToggle(this);
}

}  // namespace engine
