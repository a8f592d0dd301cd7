#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

// At most one of its toggles is on; with switch-off disallowed, exactly one once any is.
class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    void Start() override;

private:
    std::vector<Toggle*> LiveToggles() const;

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
