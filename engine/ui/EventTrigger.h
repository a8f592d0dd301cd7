#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/core/Component.h"
#include "engine/input/EventInterfaces.h"

#include <vector>

namespace engine {

class EventTrigger;

// One kind of event and what it calls (template-bound calls and code listeners).
struct EventTriggerEntry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    ActionEvent<EventTrigger, BaseEventData&> callback;
};

// Calls the entries of an event's kind. It takes only the kinds it has entries for; events
// of other kinds pass on to the handlers above it.
class EventTrigger : public Component,
                     public IEventKindFilter,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    static void Describe(TypeBuilder<EventTrigger>& type);

    std::vector<EventTriggerEntry>& Triggers() { return m_triggers; }
    // A new entry of that kind at the end.
    EventTriggerEntry& AddEntry(EventTriggerType kind);
    // Adds a code listener, tied to `owner`, to a new entry of that kind; returns its token.
    int AddListener(EventTriggerType kind, Object* owner, std::function<void(BaseEventData&)> listener);
    void ClearEntries() { m_triggers.clear(); }

    bool HandlesEvent(EventTriggerType kind) const override;

    void OnPointerEnter(PointerEventData& eventData) override { Run(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Run(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Run(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Run(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Run(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(EventTriggerType::EndDrag, eventData); }
    void OnScroll(PointerEventData& eventData) override { Run(EventTriggerType::Scroll, eventData); }
    void OnSelect(BaseEventData& eventData) override { Run(EventTriggerType::Select, eventData); }
    void OnDeselect(BaseEventData& eventData) override { Run(EventTriggerType::Deselect, eventData); }

private:
    // Entries may be added or cleared by their own callbacks: the ones there at the start run.
    void Run(EventTriggerType kind, BaseEventData& eventData);

    std::vector<EventTriggerEntry> m_triggers;
};

}  // namespace engine
