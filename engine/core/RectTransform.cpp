/*
 * Computes rectangles from anchors, pivot, size delta and the parent's rectangle, and keeps each
 * transform's local position in step with them. m_laidOut holds the position last written or
 * adopted, so a differing local position means the object was moved through its transform. Setters
 * that change a rectangle adopt such moves first, then lay out the subtree at once; RefreshLayout
 * catches up on moves and new parents in between. The screen queries update the root canvas, then
 * build one matrix to canvas space straight from the anchors, without waiting for a layout.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

Vector2 LerpEach(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// With no parent, or a parent that is a plain Transform, a default Rect stands in for the parent's
// rectangle.
Rect ParentRect(const Transform* parent) {
    if (auto* rect = RectTransform::Of(parent)) return rect->GetRect();
    return Rect();
}

}  // namespace

// Detects outside changes by comparing against what the last layout recorded. A change of z alone
// does not count as a move. When the object was both moved and given a new parent, the local
// position wins and the anchored position is worked out again under the new parent.
void RectTransform::AdoptMove() const {
    Vector3 local = LocalPosition();
    bool moved = local.x != m_laidOut.x || local.y != m_laidOut.y;
    if (Parent() != m_laidOutParent) {
        // Its rectangle may have another size there, and so the rectangles below.
        m_reparented = true;
        if (!moved) {
            // Moved to another parent keeping its local values: the anchors hold, the position follows.
            const_cast<RectTransform*>(this)->Layout();
            return;
        }
    }
    m_laidOutParent = Parent();
    if (!moved) return;
    // The inverse of Layout: with the anchor reference at (50, 20), a move to local (80, 20) gives
    // an anchored position of (30, 0).
    m_anchoredPosition = local.XY() - AnchorReference();
    m_laidOut = local.XY();
    m_moveAdopted = true;
}

void RectTransform::AdoptSubtree() const {
    AdoptMove();
    for (Transform* child : Children()) {
        if (auto* rect = RectTransform::Of(child)) rect->AdoptSubtree();
    }
}

// Writes x and y only and passes z through. It leaves m_reparented set, because the rectangles
// below still need their own layout; LayoutSubtree clears that mark.
void RectTransform::Layout() {
    Rect parent = ParentRect(Parent());
    Vector2 local = AnchorReferenceIn(parent) + m_anchoredPosition;
    Vector3 current = LocalPosition();
    if (current.x != local.x || current.y != local.y) SetLocalPosition({local.x, local.y, current.z});
    m_laidOut = local;
    m_laidOutParent = Parent();
    m_laidOutIn = parent;
    m_moveAdopted = false;
}

void RectTransform::RefreshLayout() {
    if (IsDestroyed()) return;
    // Adopting comes first because it sets the marks that LayoutMarked acts on.
    AdoptSubtree();
    LayoutMarked();
}

void RectTransform::LayoutSubtree() {
    Layout();
    m_reparented = false;
    for (Transform* child : Children()) {
        if (auto* rect = RectTransform::Of(child)) rect->LayoutSubtree();
    }
}

// Everything else is in line already: a change of a rectangle lays out its subtree at once.
void RectTransform::LayoutMarked() {
    // LayoutSubtree covers everything below, including children with marks of their own, so the
    // walk can end here.
    if (m_reparented) {
        LayoutSubtree();
        return;
    }
    if (m_moveAdopted) Layout();
    for (Transform* child : Children()) {
        if (auto* rect = RectTransform::Of(child)) rect->LayoutMarked();
    }
}

// Moves made through the transform anywhere below are taken on before the rectangles change,
// so they are measured against the anchors they were made under.
template <class F>
void RectTransform::ChangeLayout(F change) {
    if (IsDestroyed()) return;
    AdoptSubtree();
    change();
    LayoutSubtree();
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    // An equal value returns before the subtree is walked, so a pending move stays pending until a
    // later call adopts it.
    if (v == m_anchorMin) return;
    ChangeLayout([&] { m_anchorMin = v; });
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    if (v == m_anchorMax) return;
    ChangeLayout([&] { m_anchorMax = v; });
}

void RectTransform::SetPivot(const Vector2& v) {
    if (v == m_pivot) return;
    ChangeLayout([&] { m_pivot = v; });
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    if (v == m_sizeDelta) return;
    ChangeLayout([&] { m_sizeDelta = v; });
}

Vector2 RectTransform::AnchoredPosition() const {
    AdoptMove();
    return m_anchoredPosition;
}

// Does not adopt a pending move: the new value replaces it. A change of position alone alters no
// rectangle's size, so the children are not laid out.
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    if (IsDestroyed()) return;
    m_anchoredPosition = v;
    Layout();
}

void RectTransform::SetAnchoredPosition(const Vector2& v, const Rect& parentRect) {
    // The anchors, the pivot and the rectangle it was laid out in decide where it goes; when
    // none of them changed and nothing moved it since, laying out again would change nothing.
    Vector3 local = LocalPosition();
    // m_moveAdopted needs its own test, since AdoptMove also updates m_laidOut and the position
    // comparison would then find nothing to do.
    bool inLine = v == m_anchoredPosition && !m_moveAdopted && Parent() == m_laidOutParent &&
                  parentRect == m_laidOutIn && local.x == m_laidOut.x && local.y == m_laidOut.y;
    if (!inLine) SetAnchoredPosition(v);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

// Moves the lower-left corner and holds the upper-right one. With size 100, pivot 0.5 and position
// 0 on an axis, the offsets are -50 and 50; setting the minimum to -30 gives size 80 and position
// 10, so the maximum stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - OffsetMin();
    SetSizeDelta(m_sizeDelta - offset);
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(offset, Vector2::One() - m_pivot));
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    // Must be read before the size changes, since OffsetMax depends on the size delta.
    Vector2 offset = v - OffsetMax();
    SetSizeDelta(m_sizeDelta + offset);
    // Growth is shared out by the pivot so that the lower-left corner holds: with pivot 0.5, 20
    // more in size moves the position by 10.
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(offset, m_pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect(Parent());
    Vector2 delta = m_sizeDelta;
    if (axis == Axis::Horizontal) {
        // The size delta is what is added to the span between the anchors. In a parent 400 wide
        // with anchors at 0.25 and 0.75 the span is 200, so a size of 150 needs a delta of -50.
        // Anchors that coincide give a span of 0, and the delta is the size itself.
        delta.x = size - parent.width * (m_anchorMax.x - m_anchorMin.x);
    } else {
        delta.y = size - parent.height * (m_anchorMax.y - m_anchorMin.y);
    }
    SetSizeDelta(delta);
}

Vector2 RectTransform::AnchorReference() const { return AnchorReferenceIn(ParentRect(Parent())); }

Vector2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
    // The pivot picks the point between the anchors, separately on each axis. With anchors 0 and
    // 1, pivot 0.25 and a parent from x = -200 with width 400, the reference is -200 + 400 * 0.25
    // = -100.
    Vector2 anchor = LerpEach(m_anchorMin, m_anchorMax, m_pivot);
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

// Recurses upward through ParentRect for as long as the parents are rect transforms, so one read
// costs more the deeper the object sits.
Vector2 RectTransform::Size() const {
    // A root canvas's rectangle follows the screen; it is brought up to date when read.
    if (CanvasSpace* canvas = GetGameObject()->GetComponent<CanvasSpace>()) canvas->UpdateRootLayout();
    Rect own = RectIn(ParentRect(Parent()));
    return {own.width, own.height};
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    return Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
}

// Uses only the rectangle passed in, without touching the parents, which lets CanvasMatrix go down
// a chain in one pass.
Rect RectTransform::RectIn(const Rect& parent) const {
    Vector2 size{parent.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                 parent.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
    return Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
}

Rect RectTransform::LocalRect() const {
    Rect own = GetRect();
    Vector2 at = AnchorReference() + AnchoredPosition();
    return Rect(at.x + own.x, at.y + own.y, own.width, own.height);
}

CanvasSpace* RectTransform::RootCanvas() const {
    CanvasSpace* root = nullptr;
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        // Overwritten at each canvas on the way up, so the outermost one remains.
        if (CanvasSpace* canvas = t->GetGameObject()->GetComponent<CanvasSpace>()) root = canvas;
    }
    return root;
}

Matrix4x4 RectTransform::LocalToCanvasMatrix() const {
    Rect own;
    return CanvasMatrix(RootCanvas(), own);
}

// Collects the levels from this object up to just below the root, or to the top when root is null.
// One pass down works out the rectangles and one pass up multiplies the transforms, which avoids a
// recursive Size call at each level.
Matrix4x4 RectTransform::CanvasMatrix(const CanvasSpace* root, Rect& own) const {
    const Transform* stop = root != nullptr ? root->GetTransform() : nullptr;
    struct Level {
        const Transform* transform;
        const RectTransform* rect;
        Rect parentRect;
    };
    std::vector<Level> chain;
    chain.reserve(16);
    for (const Transform* t = this; t != nullptr && t != stop; t = t->Parent()) {
        chain.push_back({t, RectTransform::Of(t), Rect()});
    }
    // This object is the root canvas itself, so its local space is already canvas space.
    if (chain.empty()) {
        own = GetRect();
        return Matrix4x4::Identity();
    }
    // The parent rectangles from the top down, each from the one above, read once.
    Rect above = ParentRect(chain.back().transform->Parent());
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
        level->parentRect = above;
        // A plain transform passes a default Rect on to the level below, matching ParentRect.
        above = level->rect != nullptr ? level->rect->RectIn(above) : Rect();
    }
    // The chain begins with this object, so the last rectangle worked out is its own.
    own = above;
    Matrix4x4 m = Matrix4x4::Identity();
    for (const Level& level : chain) {
        const Transform* t = level.transform;
        Vector3 position = t->LocalPosition();
        if (level.rect != nullptr) {
            // Taken from the anchors because the stored x and y may be stale until the next
            // layout; z has no anchor and comes from the transform.
            Vector2 at = level.rect->AnchorReferenceIn(level.parentRect) + level.rect->AnchoredPosition();
            position = {at.x, at.y, position.z};
        }
        // Each parent multiplies from the left, so a point goes through this object's own
        // transform first and the topmost one last.
        m = Matrix4x4::TRS(position, t->LocalRotation(), t->LocalScale()) * m;
    }
    return m;
}

bool RectTransform::GetScreenCorners(Vector2 (&corners)[4]) const {
    for (Vector2& c : corners) c = Vector2::Zero();
    CanvasSpace* root = RootCanvas();
    if (root == nullptr || IsDestroyed()) return false;
    root->UpdateRootLayout();
    Rect r;
    Matrix4x4 toCanvas = CanvasMatrix(root, r);
    const Vector3 local[4] = {{r.XMin(), r.YMin(), 0}, {r.XMin(), r.YMax(), 0}, {r.XMax(), r.YMax(), 0},
                              {r.XMax(), r.YMin(), 0}};
    // Collected apart from the output, so a corner that fails to map leaves all of corners at
    // zero.
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) {
        if (!root->CanvasToScreen(toCanvas.MultiplyPoint3x4(local[i]), screen[i])) return false;
    }
    // Lower-left, upper-left, upper-right, lower-right.
    corners[0] = screen[0];
    corners[1] = screen[1];
    corners[2] = screen[2];
    corners[3] = screen[3];
    return true;
}

Rect RectTransform::ScreenRect() const {
    Vector2 c[4];
    if (!GetScreenCorners(c)) return Rect();
    Vector2 lo = c[0];
    Vector2 hi = c[0];
    // Rotation can make any corner the outermost on an axis, so all four are compared.
    for (const Vector2& p : c) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    Rect own;
    return MapScreenPoint(screenPoint, localPoint, own);
}

bool RectTransform::MapScreenPoint(Vector2 screenPoint, Vector2& localPoint, Rect& own) const {
    CanvasSpace* root = RootCanvas();
    if (root == nullptr || IsDestroyed()) return false;
    // Must come before CanvasMatrix, which reads the root's rectangle as the parent of the topmost
    // level.
    root->UpdateRootLayout();
    Vector3 origin;
    Vector3 direction;
    if (!root->ScreenToCanvasRay(screenPoint, origin, direction)) return false;
    // Where the ray meets the rectangle's plane: solve x * X + y * Y - t * d = origin - O for
    // the rectangle's axes X, Y and origin O in canvas space. No solution when the rectangle
    // is squashed flat (a zero scale) or seen edge-on.
    Matrix4x4 m = CanvasMatrix(root, own);
    Vector3 ax{m.Get(0, 0), m.Get(1, 0), m.Get(2, 0)};
    Vector3 ay{m.Get(0, 1), m.Get(1, 1), m.Get(2, 1)};
    Vector3 o{m.Get(0, 3), m.Get(1, 3), m.Get(2, 3)};
    Vector3 nd = -direction;
    Vector3 b = origin - o;
    // Cramer's rule: det3 is the determinant of three columns, and each unknown is found by
    // putting b in place of its column. With X (1, 0, 0), Y (0, 1, 0), d (0, 0, 1) and b (30, 20,
    // -10), det is -1 and the result is x = 30, y = 20, t = 10.
    auto det3 = [](Vector3 c0, Vector3 c1, Vector3 c2) { return Vector3::Dot(c0, Vector3::Cross(c1, c2)); };
    float det = det3(ax, ay, nd);
    float scale = ax.Magnitude() * ay.Magnitude() * nd.Magnitude();
    // The limit is relative to the lengths of the columns, so a very small or very large scale
    // does not by itself decide the outcome.
    if (!std::isfinite(det) || scale <= 0 || std::fabs(det) <= 1e-6f * scale) return false;
    float x = det3(b, ay, nd) / det;
    float y = det3(ax, b, nd) / det;
    float t = det3(ax, ay, b) / det;
    if (!root->IsScreenSpace() && t < 0) return false;  // behind the camera
    localPoint = {x, y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    Rect own;
    // The rectangle is filled in only when the mapping succeeds, so the order of the two tests
    // matters.
    return MapScreenPoint(screenPoint, local, own) && own.Contains(local);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    if (CanvasSpace* root = RootCanvas()) root->UpdateRootLayout();
    // The transforms above must be in line with their rectangles, from the top down.
    std::vector<RectTransform*> chain;
    for (Transform* t = const_cast<RectTransform*>(this); t != nullptr; t = t->Parent()) {
        if (auto* rect = RectTransform::Of(t)) chain.push_back(rect);
    }
    // Adopting must precede Layout at each level, or Layout would write the old anchored position
    // over a move made through the transform. Only this object and its ancestors are laid out, as
    // nothing below affects these corners.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->AdoptMove();
        (*it)->Layout();
    }
    Rect r = GetRect();
    Matrix4x4 toWorld = LocalToWorldMatrix();
    corners[0] = toWorld.MultiplyPoint3x4({r.XMin(), r.YMin(), 0});
    corners[1] = toWorld.MultiplyPoint3x4({r.XMin(), r.YMax(), 0});
    corners[2] = toWorld.MultiplyPoint3x4({r.XMax(), r.YMax(), 0});
    corners[3] = toWorld.MultiplyPoint3x4({r.XMax(), r.YMin(), 0});
}

}  // namespace engine
