/*
 * Keeps a number between two limits and shows it through the anchors of a fill and a handle. Value
 * changes from code go through Set, which clamps, stores, redraws and then notifies, in that
 * order. A press or drag takes a longer path to the same place: UpdateDrag turns the pointer
 * position into a fraction, and SetNormalizedValue turns that into a value. OnEnable is the
 * exception, writing the value directly so that no event is raised.
 */
#include "engine/ui/Slider.h"

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldCodec.h"

#include <cmath>

namespace engine {
namespace {

bool IsVertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool IsReversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

}  // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("fillRect", &Slider::m_fillRect)
        .Field("handleRect", &Slider::m_handleRect)
        .Field("direction", &Slider::m_direction)
        .Field("minValue", &Slider::m_minValue)
        .Field("maxValue", &Slider::m_maxValue)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("onValueChanged", &Slider::m_onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

float Slider::ClampValue(float value) const {
    // NaN fails both comparisons below and would slip through. It would also differ from itself in
    // Set, so each call would count as a change.
    if (std::isnan(value)) value = m_minValue;
    if (value < m_minValue) value = m_minValue;
    if (value > m_maxValue) value = m_maxValue;
    // Rounds halves away from zero: 2.5 in a range of 0 to 10 becomes 3.
    if (m_wholeNumbers) value = std::round(value);
    return value;
}

// Rounds on reading too, since m_value can hold a fraction until Set or OnEnable has settled it.
float Slider::Value() const { return m_wholeNumbers ? std::round(m_value) : m_value; }

void Slider::Set(float value, bool notify) {
    float clamped = ClampValue(value);
    // Compares after clamping, so asking for 15 on a 0 to 10 slider that already stands at 10 does
    // nothing.
    if (clamped == m_value) return;
    m_value = clamped;
    UpdateVisuals();
    // Raised last, so listeners see the new value and the moved rectangles.
    if (notify) m_onValueChanged.Invoke(clamped);
}

void Slider::SetMinValue(float value) {
    if (value == m_minValue) return;
    m_minValue = value;
    // Runs the old value against the new limit: a value of 2 becomes 5, with an event, when the
    // minimum rises to 5.
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == m_maxValue) return;
    m_maxValue = value;
    Set(m_value, true);
    // Needed even when the value stayed the same, because its fraction moves with the range: 5 is
    // 0.5 of 0 to 10 but 0.25 of 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == m_wholeNumbers) return;
    m_wholeNumbers = whole;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0;
    return Mathf::InverseLerp(m_minValue, m_maxValue, Value());
}

void Slider::SetNormalizedValue(float value) {
    // The ends land exactly on min and max, whatever the rounding in between.
    if (value >= 1) {
        SetValue(m_maxValue);
    } else if (value <= 0) {
        SetValue(m_minValue);
    } else {
        SetValue(Mathf::Lerp(m_minValue, m_maxValue, value));
    }
}

void Slider::SetDirection(SliderDirection direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = IsVertical(m_direction) ? 1 : 0;
    bool reversed = IsReversed(m_direction);
    float n = NormalizedValue();
    // Returns a copy of v with the component along the slider's axis replaced; the other one keeps
    // its full stretch.
    auto at = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = m_fillRect.Get()) {
        Vector2 lo = Vector2::Zero();
        Vector2 hi = Vector2::One();
        // The fill grows from the end where the minimum lies. At a fraction of 0.25 it spans 0 to
        // 0.25 left to right, and 0.75 to 1 right to left.
        if (reversed) {
            lo = at(lo, 1 - n);
        } else {
            hi = at(hi, n);
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        // Both anchors get the same position along the axis, which pins the handle to a point
        // there while it stretches across the other axis.
        float position = reversed ? 1 - n : n;
        handle->SetAnchorMin(at(Vector2::Zero(), position));
        handle->SetAnchorMax(at(Vector2::One(), position));
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the handle (or else the fill) moves in; the slider itself without either.
    RectTransform* area = nullptr;
    // The parent is measured because the anchors set in UpdateVisuals are fractions of it. A
    // missing parent, or one that is not a RectTransform, gives null and falls through to the next
    // choice.
    if (RectTransform* handle = m_handleRect.Get()) area = dynamic_cast<RectTransform*>(handle->Parent());
    if (area == nullptr) {
        if (RectTransform* fill = m_fillRect.Get()) area = dynamic_cast<RectTransform*>(fill->Parent());
    }
    if (area == nullptr) area = GetGameObject()->GetRectTransform();
    if (area == nullptr) return;
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(eventData.position, local)) return;
    Rect rect = area->GetRect();
    bool vertical = IsVertical(m_direction);
    float length = vertical ? rect.height : rect.width;
    // An area without length would mean dividing by zero.
    if (length <= 0) return;
    // Measures from the area's low edge: with rect.x at -50, a width of 200 and local.x at 0, the
    // fraction is 50 / 200 = 0.25, or 0.75 when reversed.
    float n = Mathf::Clamp01(((vertical ? local.y - rect.y : local.x - rect.x)) / length);
    if (IsReversed(m_direction)) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base records the press and selects the slider before the value moves.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

// Without the threshold, even a small pointer movement counts as a drag.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    // A template writes min, max and value in any order: settle them quietly.
    m_value = ClampValue(m_value);
    // Places the rectangles even if clamping changed nothing, as loaded values have not passed
    // through Set.
    UpdateVisuals();
}

}  // namespace engine
