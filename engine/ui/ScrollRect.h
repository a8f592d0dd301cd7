#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

template <>
struct EnumNames<MovementType> {
    static constexpr std::pair<const char*, MovementType> values[] = {
        {"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic},
        {"Clamped", MovementType::Clamped}};
};

// A viewport onto a larger content rectangle that a drag moves. The normalized position is
// 0..1 per axis (0 = left or bottom edge of the content in view). Headless there is no
// inertia or elastic overshoot: the velocity stays zero and a drag stops at the content's
// edges unless movement is unrestricted. Value-changed (with the normalized position) is
// raised at once when the view moves through the scroll rect (a drag, a scroll, setting the
// position), and in LateUpdate when it moved otherwise (the content resized or moved by code).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollRect>& type);

    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = Ref<RectTransform>(content); }
    // The visible area: the viewport, or the scroll rect itself.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = Ref<RectTransform>(viewport); }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_scrollSensitivity = sensitivity; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    Vector2 Velocity() const { return Vector2::Zero(); }
    void StopMovement() {}

    // The content's size (its size delta).
    Vector2 ContentSize() const;
    void SetContentSize(const Vector2& size);

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetAxis(0, position); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position) { SetAxis(1, position); }

    ActionEvent<ScrollRect, Vector2>& OnValueChanged() { return m_onValueChanged; }
    bool IsDragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    // Content and view rectangles in the view's local space.
    bool Bounds(Rect& content, Rect& view) const;
    float AxisPosition(int axis) const;
    static float AxisPosition(const Rect& content, const Rect& view, int axis);
    void SetAxis(int axis, float position);
    // Moves the content by a delta given in the view's local space; true when it moved.
    bool MoveContent(Vector2 viewDelta);
    Vector2 Restrict(Vector2 viewDelta) const;
    void ReportIfMoved();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1;
    ActionEvent<ScrollRect, Vector2> m_onValueChanged;

    bool m_dragging = false;
    Vector2 m_lastDragPoint;
    Vector2 m_reported;
    bool m_hasReported = false;
};

}  // namespace engine
