/*
 * Stores the owner's three callbacks and forwards a drag event to one of them when interaction is
 * allowed.
 */
#include "lockmode/DragHandler.h"

#include "engine/core/Transform.h"

namespace Zentor::Dino {

void DragHandler::Init(Action onBeginDrag, Action onDrag, Action onEndDrag) {
    OnBeginDragAction = std::move(onBeginDrag);
    OnDragAction = std::move(onDrag);
    OnEndDragAction = std::move(onEndDrag);
}

void DragHandler::UpdateStartPos() { startPos = GetTransform()->Position(); }

void DragHandler::Relay(const Action& a_fnAction, engine::PointerEventData& a_refData) {
    // Calling an empty std::function throws, so a callback left unset is skipped.
    if (allowInteraction && a_fnAction) a_fnAction(this, a_refData);
}

}  // namespace Zentor::Dino
