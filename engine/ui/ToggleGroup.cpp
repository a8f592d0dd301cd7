/*
 * Keeps the list of toggles that belong together and turns the others off when one goes on.
 * Toggles add and remove themselves and report going on; the group then switches the rest through
 * TurnOffForGroup, not Set, so the keep-one rule cannot block it.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
}

// Builds a separate list, so a listener that registers or unregisters a toggle does not disturb a
// loop over the result.
std::vector<Toggle*> ToggleGroup::LiveToggles() const {
    std::vector<Toggle*> live;
    for (auto& r : m_toggles) {
        if (Toggle* t = r.Get()) live.push_back(t);
    }
    return live;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    Ref<Toggle> ref(toggle);
    // Null, dead and already listed toggles are ignored.
    if (!ref.IsAlive() || std::find(m_toggles.begin(), m_toggles.end(), ref) != m_toggles.end()) return;
    m_toggles.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Dead references are swept out along the way.
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& r) { return !r.IsAlive() || r.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : LiveToggles()) {
        if (t != toggle && t->m_isOn) t->TurnOffForGroup(notify);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : LiveToggles()) {
        if (t->IsOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : LiveToggles()) {
        if (t->m_isOn) t->TurnOffForGroup(notify);
    }
}

void ToggleGroup::Start() {
    if (m_allowSwitchOff || AnyTogglesOn()) return;
    std::vector<Toggle*> toggles = LiveToggles();
    // Turns on the toggle registered first, raising its event.
    if (!toggles.empty()) toggles.front()->SetIsOn(true);
}

}  // namespace engine
