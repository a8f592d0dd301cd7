#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Routes touches to the objects under them. The first enabled event system is the current
// one; without one no pointer events are sent. Each frame (step 2, after Input::BeginFrame)
// every touch is followed by its own pointer, in the order the touches are listed:
//
// - What lies under a pointer: the topmost UI graphic that is a raycast target (see
//   UiRaycaster); when there is none, the physics raycasters in the order they were enabled,
//   and of the first one that reports anything its first (nearest) hit.
// - An event goes to the hit object or its nearest ancestor with an enabled component
//   handling that kind, and there to every such component. The targets of up, click and drag
//   are chosen at the press from the object then hit.
// - Enter and exit: every frame, pointer moved or not, the object under the pointer and its
//   ancestors are compared with those of the previous frame: objects no longer under it get
//   an exit, objects newly under it an enter (also while another object holds the press).
// - Press: the selection is cleared unless the nearest object handling select at or above
//   the hit one is the selected one (a press on an interactable selectable then selects it),
//   enter, down, then potential-drag. Up and end-drag go to the press-time targets, even
//   when the pointer has left them or their collider or graphic was switched off.
// - Drag: begin-drag once the pointer has moved more than the drag threshold from where it
//   was pressed (at once when a potential-drag handler cleared useDragThreshold), then one
//   drag in every frame in which the pointer moved, the begin frame included.
// - Release: up, then a click when no drag began and the object handling clicks under the
//   pointer is the one that did at the press, then end-drag, then exits. A cancelled touch
//   gets no click.
class EventSystem : public Component {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    static EventSystem* Current();

    // Pixels a pointer must move beyond before a drag begins.
    int PixelDragThreshold() const { return m_pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_pixelDragThreshold = pixels < 0 ? 0 : pixels; }
    GameObject* FirstSelectedGameObject() const { return m_firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* object) { m_firstSelected = Ref<GameObject>(object); }

    static GameObject* CurrentSelectedGameObject();
    // Sends deselect to the old selection and select to the new one; ignored while a
    // selection change is under way.
    static void SetSelectedGameObject(GameObject* selected);
    static bool AlreadySelecting();

    // Whether a pointer (any, or that one) is over a UI element this frame.
    static bool IsPointerOverGameObject();
    static bool IsPointerOverGameObject(int pointerId);

    // What a pointer at that point would hit, as above; false when nothing.
    static bool Pick(Vector2 screenPoint, RaycastResult& hit);
    // Every UI hit (topmost first), then every physics raycaster's hits.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

    // The nearest object at or above `start` with an enabled component handling one of the kinds.
    static GameObject* FindHandler(GameObject* start, std::initializer_list<EventTriggerType> kinds);
    // Sends an event to every enabled component of `target` handling it; false when none did.
    static bool Execute(GameObject* target, EventTriggerType kind, BaseEventData& data);

    // Frame step 2, after Input::BeginFrame; once per frame (a call between frames counts
    // for the next one).
    static void ProcessFrame();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    int m_pixelDragThreshold = 10;
    Ref<GameObject> m_firstSelected;
};

}  // namespace engine
