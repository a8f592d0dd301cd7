#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <typeinfo>

namespace engine {

class CanvasSpace;

// A transform laid out as a rectangle inside its parent's rectangle. The anchored position
// is the truth; the transform's local position follows it, so world positions of UI objects
// read right. Moving the object through the transform (SetPosition, SetLocalPosition) moves
// the anchored position with it.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    // The transform as a rect transform, or null. A type check: the UI makes it at every
    // element it walks, where a dynamic_cast would cost more than the rest of the step.
    static const RectTransform* Of(const Transform* transform) {
        return transform != nullptr && typeid(*transform) == typeid(RectTransform)
                   ? static_cast<const RectTransform*>(transform)
                   : nullptr;
    }
    static RectTransform* Of(Transform* transform) {
        return const_cast<RectTransform*>(Of(static_cast<const Transform*>(transform)));
    }

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const Vector2& v);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const Vector2& v);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(const Vector2& v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    // For a layout group placing its children, with its own rectangle read once for all of
    // them: lays out only when the position is not already in line with that rectangle.
    void SetAnchoredPosition(const Vector2& v, const Rect& parentRect);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& v);
    // Sets the size along one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Width and height.
    Vector2 Size() const;
    // The rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const;
    // The rectangle in the parent's local space, ignoring its own rotation and scale.
    Rect LocalRect() const;

    // The outermost canvas at or above this object.
    CanvasSpace* RootCanvas() const;
    // Own local space to the root canvas's local space (identity on the root itself).
    Matrix4x4 LocalToCanvasMatrix() const;

    // The corners on screen, in pixels from the bottom-left, counter-clockwise from the
    // lower-left. False (corners zero) when the object is not under a canvas, or under a
    // world-space canvas without a camera.
    bool GetScreenCorners(Vector2 (&corners)[4]) const;
    // The bounding box of the screen corners; empty when they are unknown.
    Rect ScreenRect() const;
    // A screen point in the object's local space; false when it cannot be mapped.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // World positions of the corners, counter-clockwise from the lower-left.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Brings the transforms of the subtree in line with their rectangles (every frame in
    // step 2 for canvases, so world positions read right after a re-parenting or a resize).
    // Changes of the rectangles lay out at once; this takes on moves made through the
    // transforms and lays out only what was moved, or moved to another parent, since.
    void RefreshLayout();

    // Room for what the UI keeps per rect transform, since it asks at every element it walks
    // (the canvases, scalers, groups and masks on the object). Empty until the UI first asks.
    class Attachment {
    public:
        virtual ~Attachment() = default;
    };
    std::unique_ptr<Attachment>& Attached() const { return m_attached; }

private:
    // Where the anchors put the pivot, in the parent's local space; with the parent's
    // rectangle given.
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceIn(const Rect& parent) const;
    // Its rectangle inside a parent rectangle.
    Rect RectIn(const Rect& parent) const;
    // LocalToCanvasMatrix below that root canvas, and its own rectangle read on the way.
    Matrix4x4 CanvasMatrix(const CanvasSpace* root, Rect& own) const;
    // ScreenPointToLocalPoint, and its own rectangle read on the way.
    bool MapScreenPoint(Vector2 screenPoint, Vector2& localPoint, Rect& own) const;
    // Takes on a move made through the transform since the last layout.
    void AdoptMove() const;
    void AdoptSubtree() const;
    // Brings the local position (of the subtree) in line with the layout.
    void Layout();
    void LayoutSubtree();
    // Lays out what AdoptMove marked, here and below.
    void LayoutMarked();
    template <class F>
    void ChangeLayout(F change);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    mutable Vector2 m_anchoredPosition;
    mutable Vector2 m_laidOut;  // the local position the last layout wrote
    mutable const Transform* m_laidOutParent = nullptr;
    Rect m_laidOutIn;  // the parent rectangle of the last layout
    // Marks for the next refresh: a move was taken on since the last layout (it lays out
    // once more, as it would have every frame); a new parent was seen, so the rectangles
    // below may have another size too.
    mutable bool m_moveAdopted = false;
    mutable bool m_reparented = false;
    Vector2 m_sizeDelta{100, 100};
    mutable std::unique_ptr<Attachment> m_attached;
};

}  // namespace engine
