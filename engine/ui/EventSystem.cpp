/*
 * Follows each touch with a persistent pointer record and turns its progress into handler calls on
 * scene objects. ProcessFrame drives it: it lays out the canvases, cancels pointers whose touch
 * has vanished, then for each touch runs Locate, Press on a new one, and either Release or hover
 * and drag. Everything is sent through Execute, which finds the receiving components on one
 * object, while FindHandler climbs the hierarchy to choose that object. Pointers, click history
 * and the selection live in one shared state, not in the component, so they outlast a change of
 * the current system.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Two presses on the same click target this close together (unscaled seconds) count as a
// double click.
constexpr double kMultiClickTime = 0.3;

// Weak handles throughout: handlers may destroy anything, and a reset of the statics frees
// objects without their OnDisable.
struct Pointer {
    // What handlers see. Its object pointers are copies made by Refresh; the handles below are the
    // source.
    PointerEventData data;
    Ref<GameObject> hit;
    Ref<BaseRaycaster> hitModule;
    Ref<GameObject> pressHit;
    Ref<BaseRaycaster> pressModule;
    Ref<GameObject> press;
    // Chosen once in Press and kept until Release, so the pointer may wander off without changing
    // who gets up, click or drag.
    Ref<GameObject> upTarget;
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
    std::vector<Ref<GameObject>> hovered;  // the object under the pointer, then its ancestors
    bool overUi = false;
};

// The previous press of one pointer id, used to count multiple clicks.
struct LastClick {
    Ref<GameObject> target;
    double time = 0;
    int count = 0;
};

struct SystemState {
    EnabledList<EventSystem> systems;
    std::map<int, Pointer> pointers;
    // Kept apart from the pointers because those are erased at release, and a double click spans
    // two of them.
    std::map<int, LastClick> lastClicks;
    Ref<GameObject> selected;
    // True while SetSelectedGameObject is running its handlers; a nested change is refused.
    bool selecting = false;
    int64_t processedFrame = -1;
};

SystemState& S() {
    static StaticState<SystemState> state;
    return *state;
}

// A component handles a kind when it implements the matching interface, is active and enabled, and
// its optional filter agrees. Kinds missing from the switch are never handled.
bool Handles(Component& c, EventTriggerType kind) {
    bool implements = false;
    switch (kind) {
    case EventTriggerType::PointerEnter: implements = dynamic_cast<IPointerEnterHandler*>(&c) != nullptr; break;
    case EventTriggerType::PointerExit: implements = dynamic_cast<IPointerExitHandler*>(&c) != nullptr; break;
    case EventTriggerType::PointerDown: implements = dynamic_cast<IPointerDownHandler*>(&c) != nullptr; break;
    case EventTriggerType::PointerUp: implements = dynamic_cast<IPointerUpHandler*>(&c) != nullptr; break;
    case EventTriggerType::PointerClick: implements = dynamic_cast<IPointerClickHandler*>(&c) != nullptr; break;
    case EventTriggerType::InitializePotentialDrag:
        implements = dynamic_cast<IInitializePotentialDragHandler*>(&c) != nullptr;
        break;
    case EventTriggerType::BeginDrag: implements = dynamic_cast<IBeginDragHandler*>(&c) != nullptr; break;
    case EventTriggerType::Drag: implements = dynamic_cast<IDragHandler*>(&c) != nullptr; break;
    case EventTriggerType::EndDrag: implements = dynamic_cast<IEndDragHandler*>(&c) != nullptr; break;
    case EventTriggerType::Scroll: implements = dynamic_cast<IScrollHandler*>(&c) != nullptr; break;
    case EventTriggerType::Select: implements = dynamic_cast<ISelectHandler*>(&c) != nullptr; break;
    case EventTriggerType::Deselect: implements = dynamic_cast<IDeselectHandler*>(&c) != nullptr; break;
    default: break;
    }
    if (!implements || !c.IsActiveAndEnabled()) return false;
    // The filter lets a component that implements an interface still turn down single kinds, so
    // that FindHandler moves on to an ancestor.
    auto* filter = dynamic_cast<IEventKindFilter*>(&c);
    return filter == nullptr || filter->HandlesEvent(kind);
}

// Call only after Handles accepted the same component and kind: the reference casts throw when the
// interface is absent. Pointer kinds also need data that really is PointerEventData, since the
// pointer is dereferenced unchecked; Execute verifies both.
void Deliver(Component& c, EventTriggerType kind, BaseEventData& data) {
    auto* pointer = dynamic_cast<PointerEventData*>(&data);
    switch (kind) {
    case EventTriggerType::PointerEnter: dynamic_cast<IPointerEnterHandler&>(c).OnPointerEnter(*pointer); break;
    case EventTriggerType::PointerExit: dynamic_cast<IPointerExitHandler&>(c).OnPointerExit(*pointer); break;
    case EventTriggerType::PointerDown: dynamic_cast<IPointerDownHandler&>(c).OnPointerDown(*pointer); break;
    case EventTriggerType::PointerUp: dynamic_cast<IPointerUpHandler&>(c).OnPointerUp(*pointer); break;
    case EventTriggerType::PointerClick: dynamic_cast<IPointerClickHandler&>(c).OnPointerClick(*pointer); break;
    case EventTriggerType::InitializePotentialDrag:
        dynamic_cast<IInitializePotentialDragHandler&>(c).OnInitializePotentialDrag(*pointer);
        break;
    case EventTriggerType::BeginDrag: dynamic_cast<IBeginDragHandler&>(c).OnBeginDrag(*pointer); break;
    case EventTriggerType::Drag: dynamic_cast<IDragHandler&>(c).OnDrag(*pointer); break;
    case EventTriggerType::EndDrag: dynamic_cast<IEndDragHandler&>(c).OnEndDrag(*pointer); break;
    case EventTriggerType::Scroll: dynamic_cast<IScrollHandler&>(c).OnScroll(*pointer); break;
    case EventTriggerType::Select: dynamic_cast<ISelectHandler&>(c).OnSelect(data); break;
    case EventTriggerType::Deselect: dynamic_cast<IDeselectHandler&>(c).OnDeselect(data); break;
    default: break;
    }
}

bool IsPointerKind(EventTriggerType kind) { return kind != EventTriggerType::Select && kind != EventTriggerType::Deselect; }

// The raw pointers handlers read are refreshed from the handles before every delivery.
void Refresh(Pointer& p) {
    PointerEventData& d = p.data;
    d.pointerCurrentRaycast.gameObject = p.hit.Get();
    d.pointerCurrentRaycast.module = p.hitModule.Get();
    d.pointerPressRaycast.gameObject = p.pressHit.Get();
    d.pointerPressRaycast.module = p.pressModule.Get();
    d.pointerPress = p.press.Get();
    d.rawPointerPress = p.pressHit.Get();
    d.pointerDrag = p.dragTarget.Get();
    // The front of the hover chain is the object itself, its ancestors follow.
    d.pointerEnter = p.hovered.empty() ? nullptr : p.hovered.front().Get();
    d.selectedObject = S().selected.Get();
}

// Drops the event when the target has died, so callers can send to any stored handle without
// checking. The handle is resolved at each send because the previous handler may have destroyed
// the object.
void Send(Pointer& p, const Ref<GameObject>& target, EventTriggerType kind) {
    GameObject* object = target.Get();
    if (object == nullptr) return;
    Refresh(p);
    EventSystem::Execute(object, kind, p.data);
}

std::vector<Ref<GameObject>> ChainOf(GameObject* object) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = object; o != nullptr; o = o->ParentObject()) chain.push_back(Ref<GameObject>(o));
    return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

// Sends exits and enters for the difference between the old and new ancestor chains. Moving from a
// child A to its sibling B under P exits A and enters B, while P hears nothing because it is in
// both chains. A null object empties the chain and exits everything.
void UpdateHover(Pointer& p, GameObject* under) {
    std::vector<Ref<GameObject>> chain = ChainOf(under);
    if (chain == p.hovered) return;
    std::vector<Ref<GameObject>> old = std::move(p.hovered);
    // The new chain is stored before any handler runs, so pointerEnter already names the new
    // object during the exits. The loops use local copies and do not depend on what handlers do to
    // the pointer.
    p.hovered = chain;
    for (const Ref<GameObject>& o : old) {
        if (!Contains(chain, o)) Send(p, o, EventTriggerType::PointerExit);
    }
    for (const Ref<GameObject>& o : chain) {
        if (!Contains(old, o)) Send(p, o, EventTriggerType::PointerEnter);
    }
}

void Locate(Pointer& p) {
    RaycastResult hit;
    bool found = EventSystem::Pick(p.data.position, hit);
    p.data.pointerCurrentRaycast = found ? hit : RaycastResult{};
    p.data.pointerCurrentRaycast.screenPosition = p.data.position;
    p.hit = Ref<GameObject>(found ? hit.gameObject : nullptr);
    p.hitModule = Ref<BaseRaycaster>(found ? hit.module : nullptr);
    // Pick fills in the module for every hit from a raycaster, so a null one marks a UI hit.
    p.overUi = found && hit.module == nullptr;
}

// Starts a press on the object Locate has just found. The order matters: deselection and hover run
// handlers first, then the targets are looked up in whatever hierarchy those left behind, and only
// then are down and potential-drag sent.
void Press(Pointer& p) {
    PointerEventData& d = p.data;
    d.eligibleForClick = true;
    d.delta = Vector2::Zero();
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    p.pressHit = p.hit;
    p.pressModule = p.hitModule;
    GameObject* hit = p.hit.Get();

    GameObject* selectHandler = EventSystem::FindHandler(hit, {EventTriggerType::Select});
    // Pressing where nothing handles select also clears the selection, as a null handler differs
    // from a live selection.
    if (Ref<GameObject>(selectHandler) != S().selected) EventSystem::SetSelectedGameObject(nullptr);

    UpdateHover(p, p.hit.Get());

    // Read again from the handle: a deselect, exit or enter handler may have destroyed the object.
    hit = p.hit.Get();
    Ref<GameObject> down(EventSystem::FindHandler(hit, {EventTriggerType::PointerDown}));
    p.upTarget = Ref<GameObject>(EventSystem::FindHandler(hit, {EventTriggerType::PointerUp}));
    p.clickTarget = Ref<GameObject>(EventSystem::FindHandler(hit, {EventTriggerType::PointerClick}));
    p.dragTarget = Ref<GameObject>(EventSystem::FindHandler(
        hit, {EventTriggerType::InitializePotentialDrag, EventTriggerType::BeginDrag, EventTriggerType::Drag,
              EventTriggerType::EndDrag}));
    // The reported press object falls back from the down handler to the up handler, then to the
    // click handler.
    p.press = down.IsAlive() ? down : (p.upTarget.IsAlive() ? p.upTarget : p.clickTarget);

    double now = Time::UnscaledTime();
    LastClick& last = S().lastClicks[d.pointerId];
    // Time is measured from the previous press, not the first: presses on one target at 0, 0.2 and
    // 0.4 seconds count 1, 2 and 3. A press without a click target starts again at 1.
    if (p.clickTarget.IsAlive() && last.target == p.clickTarget && now - last.time < kMultiClickTime) {
        ++last.count;
    } else {
        last.count = 1;
    }
    last.target = p.clickTarget;
    last.time = now;
    d.clickCount = last.count;
    d.clickTime = now;

    Send(p, down, EventTriggerType::PointerDown);
    Send(p, p.dragTarget, EventTriggerType::InitializePotentialDrag);
}

void Drag(Pointer& p, int threshold) {
    PointerEventData& d = p.data;
    if (!p.dragTarget.IsAlive() || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        float moved = (d.position - d.pressPosition).Magnitude();
        // Moving exactly the threshold is not enough: with 10, a distance of 10 pixels still
        // waits. The distance is measured from the press position, so slow movement adds up over
        // frames.
        if (d.useDragThreshold && moved <= static_cast<float>(threshold)) return;
        d.dragging = true;
        // Once a drag has begun the press can no longer end as a click, even if the pointer
        // returns.
        d.eligibleForClick = false;
        Send(p, p.dragTarget, EventTriggerType::BeginDrag);
    }
    Send(p, p.dragTarget, EventTriggerType::Drag);
}

// Ends a press: up, perhaps a click, end-drag if a drag began, then exits. The targets are cleared
// before the exits, so exit handlers see no pressed or dragged object. The caller erases the
// pointer record.
void Release(Pointer& p, bool canceled) {
    PointerEventData& d = p.data;
    Send(p, p.upTarget, EventTriggerType::PointerUp);
    // Looked up after the up event, so changes made by its handlers decide whether the click still
    // lands on the same object.
    GameObject* clickHere = EventSystem::FindHandler(p.hit.Get(), {EventTriggerType::PointerClick});
    // The liveness test keeps two empty handles from matching when neither press nor release found
    // a click handler.
    if (!canceled && d.eligibleForClick && p.clickTarget.IsAlive() && p.clickTarget == Ref<GameObject>(clickHere)) {
        Send(p, p.clickTarget, EventTriggerType::PointerClick);
    }
    if (d.dragging) Send(p, p.dragTarget, EventTriggerType::EndDrag);
    d.dragging = false;
    d.eligibleForClick = false;
    p.press.Reset();
    p.upTarget.Reset();
    p.clickTarget.Reset();
    p.dragTarget.Reset();
    UpdateHover(p, nullptr);
}

void SendScroll(Vector2 delta) {
    Vector2 at = Input::MousePosition();
    // A throwaway pointer at the mouse position: scrolling leaves the tracked pointers, their
    // hover and the click counts alone.
    Pointer p;
    p.data.pointerId = -1;
    p.data.position = at;
    p.data.scrollDelta = delta;
    Locate(p);
    Ref<GameObject> target(EventSystem::FindHandler(p.hit.Get(), {EventTriggerType::Scroll}));
    Send(p, target, EventTriggerType::Scroll);
}

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("firstSelected", &EventSystem::m_firstSelected)
        .Field("pixelDragThreshold", &EventSystem::m_pixelDragThreshold);
}

EventSystem* EventSystem::Current() {
    std::vector<EventSystem*> systems = S().systems.Live();
    return systems.empty() ? nullptr : systems.front();
}

GameObject* EventSystem::CurrentSelectedGameObject() { return S().selected.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    auto& s = S();
    if (s.selecting) {
        Debug::EngineLog("EventSystem: selection change ignored while another is under way");
        return;
    }
    Ref<GameObject> next(selected);
    // Selecting the current object again sends nothing.
    if (next == s.selected) return;
    s.selecting = true;
    BaseEventData data;
    data.selectedObject = selected;
    if (GameObject* old = s.selected.Get()) Execute(old, EventTriggerType::Deselect, data);
    // Switched between the two events: deselect handlers still read the old selection, select
    // handlers the new one. Both get the new object in the event data.
    s.selected = next;
    // Taken from the handle because a deselect handler may have destroyed the new object.
    if (GameObject* now = next.Get()) Execute(now, EventTriggerType::Select, data);
    s.selecting = false;
}

bool EventSystem::AlreadySelecting() { return S().selecting; }

bool EventSystem::IsPointerOverGameObject() {
    for (auto& [id, p] : S().pointers) {
        if (p.overUi && p.hit.IsAlive()) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it != S().pointers.end() && it->second.overUi && it->second.hit.IsAlive();
}

bool EventSystem::Pick(Vector2 screenPoint, RaycastResult& hit) {
    std::vector<RaycastResult> results;
    UiRaycaster::RaycastAll(screenPoint, results);
    if (!results.empty()) {
        hit = results.front();
        return true;
    }
    std::vector<BaseRaycaster*> raycasters = BaseRaycaster::Enabled();
    // Handles rather than raw pointers, so a raycaster that dies during an earlier raycast is
    // skipped.
    std::vector<Ref<BaseRaycaster>> handles(raycasters.begin(), raycasters.end());
    for (auto& handle : handles) {
        BaseRaycaster* raycaster = handle.Get();
        if (raycaster == nullptr || !raycaster->IsActiveAndEnabled()) continue;
        results.clear();
        raycaster->Raycast(screenPoint, results);
        for (RaycastResult& r : results) {
            // A hit without an object is passed over in favour of the next hit or the next
            // raycaster.
            if (r.gameObject == nullptr) continue;
            if (r.module == nullptr) r.module = raycaster;
            hit = r;
            return true;
        }
    }
    return false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    UiRaycaster::RaycastAll(screenPoint, results);
    std::vector<BaseRaycaster*> raycasters = BaseRaycaster::Enabled();
    std::vector<Ref<BaseRaycaster>> handles(raycasters.begin(), raycasters.end());
    for (auto& handle : handles) {
        BaseRaycaster* raycaster = handle.Get();
        if (raycaster == nullptr || !raycaster->IsActiveAndEnabled()) continue;
        // Only entries from here on belong to this raycaster; the UI hits and earlier results
        // before it keep their module.
        size_t first = results.size();
        raycaster->Raycast(screenPoint, results);
        for (size_t i = first; i < results.size(); ++i) {
            if (results[i].module == nullptr) results[i].module = raycaster;
        }
    }
}

// One matching kind is enough. A destroyed object is skipped but the climb goes on to its parent;
// a null start gives null.
GameObject* EventSystem::FindHandler(GameObject* start, std::initializer_list<EventTriggerType> kinds) {
    for (GameObject* o = start; o != nullptr; o = o->ParentObject()) {
        if (o->IsDestroyed()) continue;
        for (auto& c : o->Components()) {
            if (c->IsDestroyed()) continue;
            for (EventTriggerType kind : kinds) {
                if (Handles(*c, kind)) return o;
            }
        }
    }
    return nullptr;
}

bool EventSystem::Execute(GameObject* target, EventTriggerType kind, BaseEventData& data) {
    if (target == nullptr || target->IsDestroyed()) return false;
    // Deliver dereferences the pointer data without a check, so a pointer kind sent with plain
    // event data is refused here.
    if (IsPointerKind(kind) && dynamic_cast<PointerEventData*>(&data) == nullptr) return false;
    // Collected before delivery, because a handler may add or remove components while the list
    // would be iterated.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->Components()) {
        if (!c->IsDestroyed() && Handles(*c, kind)) receivers.push_back(Ref<Component>(c.get()));
    }
    bool delivered = false;
    for (auto& r : receivers) {
        Component* c = r.Get();
        // Asked again since an earlier receiver may have destroyed, disabled or refiltered this
        // one.
        if (c == nullptr || !Handles(*c, kind)) continue;
        Deliver(*c, kind, data);
        delivered = true;
    }
    return delivered;
}

void EventSystem::ProcessFrame() {
    auto& s = S();
    // Once per frame, like Input::BeginFrame.
    int64_t frame = Time::FrameCount() + (Time::Phase() == FramePhase::Idle ? 1 : 0);
    // A call between frames at count 7 is stored as 8, so the one made during frame 8 returns
    // here.
    if (frame == s.processedFrame) return;
    s.processedFrame = frame;
    // Must precede picking, which relies on canvas rectangles that fit the current screen.
    Canvas::UpdateCanvases();
    EventSystem* system = Current();
    if (system == nullptr) {
        // The system went away (its scene was unloaded): pointers it was following end as cancelled.
        std::map<int, Pointer> ending = std::move(s.pointers);
        // A moved-from map has unspecified contents, so it is emptied explicitly. Handlers run by
        // Release then find no active pointers.
        s.pointers.clear();
        for (auto& [id, p] : ending) Release(p, true);
        return;
    }
    // Copied now because a handler may destroy the system before the touches are done.
    int threshold = system->m_pixelDragThreshold;
    std::vector<Touch> touches = Input::Touches();

    // A pointer whose touch has gone without an end (a reset input) ends as cancelled.
    std::vector<int> gone;
    // Ids are gathered first: erasing inside this loop would invalidate its iterator, and Release
    // runs handlers.
    for (auto& [id, p] : s.pointers) {
        bool listed = std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (!listed) gone.push_back(id);
    }
    for (int id : gone) {
        Release(s.pointers[id], true);
        s.pointers.erase(id);
    }

    for (const Touch& touch : touches) {
        // An unknown finger counts as new whatever its phase, so a touch first seen as ended still
        // gets a full press and release.
        bool began = touch.phase == TouchPhase::Began || s.pointers.find(touch.fingerId) == s.pointers.end();
        Pointer& p = s.pointers[touch.fingerId];
        if (began) {
            p = Pointer{};
            p.data.pointerId = touch.fingerId;
            p.data.delta = Vector2::Zero();
        } else {
            // Needs the previous position, so it comes before the assignment below.
            p.data.delta = touch.position - p.data.position;
        }
        p.data.position = touch.position;
        Locate(p);
        if (began) Press(p);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(p, touch.phase == TouchPhase::Canceled);
            s.pointers.erase(touch.fingerId);
            continue;
        }
        // Hover is compared even for a still finger, since objects may have moved under it.
        UpdateHover(p, p.hit.Get());
        Drag(p, threshold);
    }

    if (Input::MouseScrollDelta() != Vector2::Zero()) SendScroll(Input::MouseScrollDelta());
}

void EventSystem::OnEnable() { S().systems.Add(this); }

void EventSystem::OnDisable() { S().systems.Remove(this); }

void EventSystem::Start() {
    // Only the current system applies its first selection, so others starting later do not replace
    // it.
    if (GameObject* first = m_firstSelected.Get(); first != nullptr && Current() == this) SetSelectedGameObject(first);
}

}  // namespace engine
