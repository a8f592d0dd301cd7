/*
 * Lets a scene template or code attach callbacks to kinds of UI event. ReadTriggers fills the
 * entry list from JSON, while AddEntry and AddListener extend the same list from code. The event
 * handlers in the header all end in Run, which picks the entries of one kind and invokes them in
 * list order. Several entries may share a kind, and then each of them runs.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/scene/FieldCodec.h"

#include <algorithm>

namespace engine {
namespace {

// [{"eventID": "PointerClick", "callback": ["@Path:Type.Method"]}, ...]
bool ReadTriggers(const Json& value, std::vector<EventTriggerEntry>& out, LoadContext& context) {
    // All or nothing: entries collect in a local list, and `out` is replaced only when every item
    // was read. An empty list is valid and clears what was there.
    if (!value.is_array()) {
        context.Error("expected a list of trigger entries, got " + codec_detail::KindOf(value));
        return false;
    }
    std::vector<EventTriggerEntry> entries;
    bool ok = true;
    for (const Json& item : value) {
        EventTriggerEntry entry;
        bool hasKind = false;
        bool itemOk = codec_detail::ReadObject(item, "a trigger entry", context, [&](const std::string& key, const Json& v) -> int {
            if (key == "eventID") {
                hasKind = true;
                return FieldCodec<EventTriggerType>::Read(v, entry.eventID, context) ? 1 : 0;
            }
            if (key == "callback") {
                return FieldCodec<ActionEvent<EventTrigger, BaseEventData&>>::Read(v, entry.callback, context) ? 1 : 0;
            }
            return -1;
        });
        // Reported only when the rest of the entry read well, so a broken entry does not also draw
        // this error. A missing callback is accepted and stays empty.
        if (itemOk && !hasKind) {
            context.Error("trigger entry without \"eventID\"");
            itemOk = false;
        }
        if (itemOk) entries.push_back(std::move(entry));
        // The loop goes on after a bad item, so one load reports the errors of all items.
        ok = ok && itemOk;
    }
    if (ok) out = std::move(entries);
    return ok;
}

}  // namespace

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
    type.Field("triggers",
               [](EventTrigger& t, const Json& v, LoadContext& c) { return ReadTriggers(v, t.m_triggers, c); });
}

// The reference points into the vector: adding another entry may move it and ClearEntries ends it,
// so use it at once.
EventTriggerEntry& EventTrigger::AddEntry(EventTriggerType kind) {
    m_triggers.push_back(EventTriggerEntry{kind, {}});
    return m_triggers.back();
}

int EventTrigger::AddListener(EventTriggerType kind, Object* owner, std::function<void(BaseEventData&)> listener) {
    return AddEntry(kind).callback.AddListener(owner, std::move(listener));
}

bool EventTrigger::HandlesEvent(EventTriggerType kind) const {
    return std::any_of(m_triggers.begin(), m_triggers.end(),
                       [kind](const EventTriggerEntry& e) { return e.eventID == kind; });
}

void EventTrigger::Run(EventTriggerType kind, BaseEventData& eventData) {
    // Callbacks are copied out before the first call, because a listener that adds or clears
    // entries would invalidate a loop over m_triggers.
    std::vector<ActionEvent<EventTrigger, BaseEventData&>> calls;
    for (const EventTriggerEntry& e : m_triggers) {
        if (e.eventID == kind) calls.push_back(e.callback);
    }
    for (auto& call : calls) call.Invoke(eventData);
}

}  // namespace engine
