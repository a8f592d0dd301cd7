#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class SelectionTransition { None, ColorTint, SpriteSwap, Animation };

template <>
struct EnumNames<SelectionTransition> {
    static constexpr std::pair<const char*, SelectionTransition> values[] = {
        {"None", SelectionTransition::None}, {"ColorTint", SelectionTransition::ColorTint},
        {"SpriteSwap", SelectionTransition::SpriteSwap}, {"Animation", SelectionTransition::Animation}};
};

// The looks of a selectable's states (kept for content; headless nothing is tinted).
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// Base of the widgets a pointer operates: an interactable flag, a transition, a target
// graphic, and the pointer state (inside, pressed, selected). A press on an interactable one
// makes it the event system's selection.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Its own flag, and every canvas group above allowing interaction.
    bool IsInteractable() const;
    SelectionTransition Transition() const { return m_transition; }
    void SetTransition(SelectionTransition transition) { m_transition = transition; }
    Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { m_targetGraphic = Ref<Graphic>(graphic); }
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors) { m_colors = colors; }

    bool IsPointerInside() const { return m_pointerInside; }
    bool IsPointerDown() const { return m_pointerDown; }
    bool HasSelection() const { return m_hasSelection; }
    // Makes it the event system's selection.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnDisable() override;

protected:
    bool m_interactable = true;
    SelectionTransition m_transition = SelectionTransition::ColorTint;
    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
};

}  // namespace engine
