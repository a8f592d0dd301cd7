#pragma once

#include "engine/core/EnumNames.h"
#include "engine/input/PointerEventData.h"

namespace engine {

// The kinds of event the event system sends (names as templates write them).
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

template <>
struct EnumNames<EventTriggerType> {
    static constexpr std::pair<const char*, EventTriggerType> values[] = {
        {"PointerEnter", EventTriggerType::PointerEnter},
        {"PointerExit", EventTriggerType::PointerExit},
        {"PointerDown", EventTriggerType::PointerDown},
        {"PointerUp", EventTriggerType::PointerUp},
        {"PointerClick", EventTriggerType::PointerClick},
        {"Drag", EventTriggerType::Drag},
        {"Drop", EventTriggerType::Drop},
        {"Scroll", EventTriggerType::Scroll},
        {"UpdateSelected", EventTriggerType::UpdateSelected},
        {"Select", EventTriggerType::Select},
        {"Deselect", EventTriggerType::Deselect},
        {"Move", EventTriggerType::Move},
        {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
        {"BeginDrag", EventTriggerType::BeginDrag},
        {"EndDrag", EventTriggerType::EndDrag},
        {"Submit", EventTriggerType::Submit},
        {"Cancel", EventTriggerType::Cancel}};
};

// A component receives a kind of event by implementing its interface. The event system
// sends it to the hit object or its nearest ancestor with an enabled component handling
// that kind, and to every such component on that object.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

// A component implementing several interfaces may take only some kinds at a time (an event
// trigger takes the kinds it has entries for); the others pass on to its ancestors.
class IEventKindFilter {
public:
    virtual ~IEventKindFilter() = default;
    virtual bool HandlesEvent(EventTriggerType kind) const = 0;
};

}  // namespace engine
