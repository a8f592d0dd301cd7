/*
 * Lets an owner receive a UI element's drag events without implementing the event interfaces
 * itself. Each event override hands its own callback to Relay, which checks the shared interaction
 * flag.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector3.h"

#include <functional>

namespace Zentor::Dino {

// Passes a UI element's drag events on to its owner while it allows them, and remembers where
// the element rests.
class DragHandler : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    using Action = std::function<void(DragHandler*, engine::PointerEventData&)>;

    // Starts false, so no event is passed on until the flag is set, even after Init.
    bool allowInteraction = false;
    // A snapshot taken in Start; after moving the element to a new resting place, call
    // UpdateStartPos or this keeps the old one.
    engine::Vector3 startPos;

    void Init(Action onBeginDrag, Action onDrag, Action onEndDrag);
    void UpdateStartPos();

    void Start() override { UpdateStartPos(); }
    void OnBeginDrag(engine::PointerEventData& eventData) override { Relay(OnBeginDragAction, eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { Relay(OnDragAction, eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { Relay(OnEndDragAction, eventData); }

    Action OnBeginDragAction;
    Action OnDragAction;
    Action OnEndDragAction;

private:
    void Relay(const Action& a_fnAction, engine::PointerEventData& a_refData);
};

}  // namespace Zentor::Dino
