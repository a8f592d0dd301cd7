#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// An on/off switch; a click flips it. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return m_isOn; }
    // Raises value-changed only when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ActionEvent<Toggle, bool>& OnValueChanged() { return m_onValueChanged; }
    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    // The checkmark.
    Graphic* GetGraphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic) { m_graphic = Ref<Graphic>(graphic); }

    // A click from code: flips it unless inactive or not interactable.
    bool Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    // The group turns this one off past the keep-one rule: the one turned on is the one kept.
    void TurnOffForGroup(bool notify);

    bool m_isOn = true;
    ActionEvent<Toggle, bool> m_onValueChanged;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

}  // namespace engine
