#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine {

EventTriggerEntry& EventTrigger::AddEntry(EventTriggerType kind) {
    m_triggers.push_back(EventTriggerEntry{kind, {}});
    return m_triggers.back();
}

int EventTrigger::AddListener(EventTriggerType kind, std::function<void(BaseEventData&)> listener) {
    return AddEntry(kind).callback.AddListener(std::move(listener));
}

bool EventTrigger::HandlesEvent(EventTriggerType kind) const {
    return std::any_of(m_triggers.begin(), m_triggers.end(),
                       [kind](const EventTriggerEntry& e) { return e.eventID == kind; });
}

void EventTrigger::Run(EventTriggerType kind, BaseEventData& eventData) {
    std::vector<ActionEvent<BaseEventData&>> calls;
    for (const EventTriggerEntry& e : m_triggers) {
        if (e.eventID == kind) calls.push_back(e.callback);
    }
    for (auto& call : calls) call.Invoke(eventData);
}

}  // namespace engine
