#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Calls its listeners when clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    ActionEvent<Button>& OnClick() { return m_onClick; }

    // A click from code (tests, the driver): nothing unless active, enabled and interactable.
    bool Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    ActionEvent<Button> m_onClick;
};

}  // namespace engine
