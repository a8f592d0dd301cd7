/*
 * Scrolls a content rectangle behind a view by changing its anchored position, and tells listeners
 * where the view now stands. Drags, the wheel and the position setters all end in MoveContent;
 * drags and the wheel pass through Restrict first, while a set position does not. Bounds measures
 * both rectangles in the view's space, and the normalized position is worked out from them on each
 * read. ReportIfMoved compares it with the last reported one, which is how LateUpdate notices
 * moves made elsewhere.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
Vector2 Min(const Rect& r) { return {r.XMin(), r.YMin()}; }
Vector2 Max(const Rect& r) { return {r.XMax(), r.YMax()}; }

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::m_content)
        .Field("viewport", &ScrollRect::m_viewport)
        .Field("horizontal", &ScrollRect::m_horizontal)
        .Field("vertical", &ScrollRect::m_vertical)
        .Field("movementType", &ScrollRect::m_movementType)
        .Field("elasticity", &ScrollRect::m_elasticity)
        .Field("inertia", &ScrollRect::m_inertia)
        .Field("decelerationRate", &ScrollRect::m_decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::m_scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::m_onValueChanged)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = m_viewport.Get()) return viewport;
    return RectTransform::Of(GetTransform());
}

Vector2 ScrollRect::ContentSize() const {
    RectTransform* content = m_content.Get();
    return content != nullptr ? content->SizeDelta() : Vector2::Zero();
}

void ScrollRect::SetContentSize(const Vector2& size) {
    if (RectTransform* content = m_content.Get()) content->SetSizeDelta(size);
}

// Content may be scaled or rotated against the view, so its four corners are converted and the box
// around them is taken. On false the output rectangles must not be used.
bool ScrollRect::Bounds(Rect& content, Rect& view) const {
    RectTransform* c = m_content.Get();
    RectTransform* v = Viewport();
    if (c == nullptr || v == nullptr) return false;
    view = v->GetRect();
    Matrix4x4 toView = v->LocalToCanvasMatrix().Inverse() * c->LocalToCanvasMatrix();
    Rect r = c->GetRect();
    Vector2 lo;
    Vector2 hi;
    const Vector3 corners[4] = {{r.XMin(), r.YMin(), 0}, {r.XMin(), r.YMax(), 0}, {r.XMax(), r.YMax(), 0},
                                {r.XMax(), r.YMin(), 0}};
    for (int i = 0; i < 4; ++i) {
        Vector2 p = toView.MultiplyPoint3x4(corners[i]).XY();
        // The first corner seeds both ends; starting from zero would stretch the box to the
        // origin, turning 10..50 into 0..50.
        lo = i == 0 ? p : Vector2::Min(lo, p);
        hi = i == 0 ? p : Vector2::Max(hi, p);
    }
    content = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    return true;
}

float ScrollRect::AxisPosition(int axis) const {
    Rect content;
    Rect view;
    return Bounds(content, view) ? AxisPosition(content, view, axis) : 0;
}

float ScrollRect::AxisPosition(const Rect& content, const Rect& view, int axis) {
    float contentSize = Get(content.Size(), axis);
    float viewSize = Get(view.Size(), axis);
    float viewMin = Get(Min(view), axis);
    float contentMin = Get(Min(content), axis);
    // Content that fits reads as at one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
    // View 0..100 over content -50..250 gives (0 + 50) / (300 - 100) = 0.25. The result leaves
    // 0..1 when the content has been moved past an edge.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition() const { return AxisPosition(0); }
float ScrollRect::VerticalNormalizedPosition() const { return AxisPosition(1); }
Vector2 ScrollRect::NormalizedPosition() const {
    Rect content;
    Rect view;
    if (!Bounds(content, view)) return Vector2::Zero();
    return {AxisPosition(content, view, 0), AxisPosition(content, view, 1)};
}

// Each axis moves and reports by itself, so a listener can be called twice, the first time with
// the old y.
void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

// Inverts AxisPosition: for view 0..100, content size 300 and position 0.25, the content's low
// edge goes to 0 - 0.25 * 200 = -50. The position is not clamped, and the axis switches and
// movement type are not consulted. NaN is refused because it would end up in the anchored
// position.
void ScrollRect::SetAxis(int axis, float position) {
    Rect content;
    Rect view;
    if (std::isnan(position) || !Bounds(content, view)) return;
    float hidden = Get(content.Size(), axis) - Get(view.Size(), axis);
    float targetMin = Get(Min(view), axis) - position * hidden;
    Vector2 delta;
    At(delta, axis) = targetMin - Get(Min(content), axis);
    MoveContent(delta);
    ReportIfMoved();
}

bool ScrollRect::MoveContent(Vector2 viewDelta) {
    RectTransform* content = m_content.Get();
    RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr || viewDelta == Vector2::Zero()) return false;
    Matrix4x4 parentFromCanvas = Matrix4x4::Identity();
    if (auto* parent = RectTransform::Of(content->Parent())) {
        parentFromCanvas = parent->LocalToCanvasMatrix().Inverse();
    }
    // The anchored position is in the parent's space, so the delta goes from view to canvas to
    // parent. It is a displacement, so only rotation and scale may apply, not translation.
    Vector3 delta = (parentFromCanvas * view->LocalToCanvasMatrix()).MultiplyVector(Vector3(viewDelta));
    content->SetAnchoredPosition(content->AnchoredPosition() + delta.XY());
    return true;
}

// Cuts a drag or wheel delta to what the settings allow; Elastic is held to the edges just like
// Clamped.
Vector2 ScrollRect::Restrict(Vector2 viewDelta) const {
    if (!m_horizontal) viewDelta.x = 0;
    if (!m_vertical) viewDelta.y = 0;
    if (m_movementType == MovementType::Unrestricted) return viewDelta;
    Rect content;
    Rect view;
    if (!Bounds(content, view)) return Vector2::Zero();
    for (int axis = 0; axis < 2; ++axis) {
        float& d = At(viewDelta, axis);
        if (Get(content.Size(), axis) <= Get(view.Size(), axis)) {
            d = 0;  // content that fits has nowhere to go
            continue;
        }
        // Keep the view covered by the content.
        float lowest = Get(Max(view), axis) - Get(Max(content), axis);
        float highest = Get(Min(view), axis) - Get(Min(content), axis);
        // View 0..100 over content -50..250 allows -150..50. Including 0 in the range matters when
        // the content is already past an edge: at 20..320 the range is -220..0, so it can be moved
        // back but is not made to jump.
        d = std::clamp(d, std::min(lowest, 0.0f), std::max(highest, 0.0f));
    }
    return viewDelta;
}

void ScrollRect::ReportIfMoved() {
    Vector2 now = NormalizedPosition();
    if (m_hasReported && now == m_reported) return;
    // Stored before the listeners run, so one that scrolls again is compared with this position
    // and not with the older one.
    m_reported = now;
    m_hasReported = true;
    m_onValueChanged.Invoke(now);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) { m_dragging = false; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    // The drag point is kept in the view's space, which does not shift as the content moves. If
    // the press point cannot be converted, dragging stays off and OnDrag ignores the moves that
    // follow.
    RectTransform* view = Viewport();
    // From the press point: the distance covered before the drag began counts too.
    if (view == nullptr || !view->ScreenPointToLocalPoint(eventData.pressPosition, m_lastDragPoint)) return;
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    RectTransform* view = Viewport();
    Vector2 point;
    if (view == nullptr || !view->ScreenPointToLocalPoint(eventData.position, point)) return;
    Vector2 delta = point - m_lastDragPoint;
    // Advances by the full pointer movement even when Restrict cuts the delta, so pulling back
    // from an edge moves the content at once.
    m_lastDragPoint = point;
    if (MoveContent(Restrict(delta))) ReportIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    Vector2 delta = eventData.scrollDelta;
    delta.y = -delta.y;  // wheel down is positive; content moves up
    // With a single axis enabled, the stronger wheel direction drives it, so a sideways wheel
    // still scrolls a vertical list.
    if (m_vertical && !m_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (MoveContent(Restrict(delta * m_scrollSensitivity))) ReportIfMoved();
}

void ScrollRect::OnEnable() {
    // Takes the current position as already reported, so enabling alone raises nothing.
    m_reported = NormalizedPosition();
    m_hasReported = true;
}

void ScrollRect::LateUpdate() { ReportIfMoved(); }

}  // namespace engine
