/*
 * Tracks how the pointer and the event system relate to a widget, as three flags set by their
 * callbacks. A left press goes through OnPointerDown to Select, which only hands the object to
 * EventSystem; m_hasSelection follows later, from OnSelect and OnDeselect. Whether a press may
 * select depends on IsInteractable, which is worked out on each call and not stored.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Reads into a copy, so a failed read leaves out untouched, and colours the JSON does not name
// keep their present values. The callback answers 1 for a value read, 0 for a known key with a bad
// value and -1 for an unknown key.
bool ReadColorBlock(const Json& value, ColorBlock& out, LoadContext& context) {
    ColorBlock block = out;
    bool ok = codec_detail::ReadObject(value, "a colour block", context, [&](const std::string& key, const Json& v) -> int {
        Color* color = key == "normalColor"        ? &block.normalColor
                       : key == "highlightedColor" ? &block.highlightedColor
                       : key == "pressedColor"     ? &block.pressedColor
                       : key == "selectedColor"    ? &block.selectedColor
                       : key == "disabledColor"    ? &block.disabledColor
                                                   : nullptr;
        if (color != nullptr) return FieldCodec<Color>::Read(v, *color, context) ? 1 : 0;
        if (key == "colorMultiplier") return FieldCodec<float>::Read(v, block.colorMultiplier, context) ? 1 : 0;
        if (key == "fadeDuration") return FieldCodec<float>::Read(v, block.fadeDuration, context) ? 1 : 0;
        return -1;
    });
    if (ok) out = block;
    return ok;
}

}  // namespace

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::m_interactable)
        .Field("transition", &Selectable::m_transition)
        .Field("targetGraphic", &Selectable::m_targetGraphic)
        .Field("colors", [](Selectable& s, const Json& v, LoadContext& c) { return ReadColorBlock(v, s.m_colors, c); })
        .Method("Select", &Selectable::Select)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    // The destroyed test must come before the canvas group test, which dereferences the game
    // object.
    return m_interactable && !IsDestroyed() && CanvasGroup::AllowsInteraction(*GetGameObject());
}

void Selectable::Select() {
    // A call made while a selection is already under way is dropped, not queued.
    if (!IsActiveAndEnabled() || EventSystem::AlreadySelecting()) return;
    EventSystem::SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable() && EventSystem::Current() != nullptr) Select();
    // Set even when the widget is not interactable: the flag records the button, not whether the
    // press had an effect.
    m_pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    m_pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) { m_pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData& /*eventData*/) { m_pointerInside = false; }
void Selectable::OnSelect(BaseEventData& /*eventData*/) { m_hasSelection = true; }
void Selectable::OnDeselect(BaseEventData& /*eventData*/) { m_hasSelection = false; }

void Selectable::Awake() {
    // A graphic that was already assigned wins over the one on this object.
    if (!m_targetGraphic.IsAlive()) m_targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    // Clears hover and press so that neither survives into the next enable. Overrides have to call
    // this, as Toggle does.
    m_pointerInside = false;
    m_pointerDown = false;
}

}  // namespace engine
