#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/core/EnumNames.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<const char*, SliderDirection> values[] = {
        {"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
        {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom}};
};

// A value between a minimum and a maximum. Setting the value, the minimum or the maximum
// clamps the value (and rounds it with whole numbers on) and raises value-changed at once if
// and only if the value changed; a press or drag on it sets the value from the pointer. The
// fill and handle rectangles follow the value when it changes (not every frame, so code may
// move the handle in between).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float MinValue() const { return m_minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return m_maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // The value as 0..1 between min and max (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection Direction() const { return m_direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* FillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    ActionEvent<Slider, float>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    ActionEvent<Slider, float> m_onValueChanged;
};

}  // namespace engine
