#include "engine/ui/UiTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

template <>
struct EnumNames<RenderMode> {
    static constexpr std::pair<const char*, RenderMode> values[] = {
        {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
        {"WorldSpace", RenderMode::WorldSpace}};
};
template <>
struct EnumNames<ScaleMode> {
    static constexpr std::pair<const char*, ScaleMode> values[] = {
        {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
        {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}};
};
template <>
struct EnumNames<ScreenMatchMode> {
    static constexpr std::pair<const char*, ScreenMatchMode> values[] = {
        {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", ScreenMatchMode::Expand},
        {"Shrink", ScreenMatchMode::Shrink}};
};
template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<const char*, ImageType> values[] = {
        {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Tiled", ImageType::Tiled},
        {"Filled", ImageType::Filled}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<const char*, FillMethod> values[] = {
        {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
        {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
        {"Radial360", FillMethod::Radial360}};
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::pair<const char*, TextAnchor> values[] = {
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
};
template <>
struct EnumNames<FontStyle> {
    static constexpr std::pair<const char*, FontStyle> values[] = {
        {"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic},
        {"BoldAndItalic", FontStyle::BoldAndItalic}};
};
template <>
struct EnumNames<SelectionTransition> {
    static constexpr std::pair<const char*, SelectionTransition> values[] = {
        {"None", SelectionTransition::None}, {"ColorTint", SelectionTransition::ColorTint},
        {"SpriteSwap", SelectionTransition::SpriteSwap}, {"Animation", SelectionTransition::Animation}};
};
template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<const char*, SliderDirection> values[] = {
        {"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
        {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom}};
};
template <>
struct EnumNames<ContentType> {
    static constexpr std::pair<const char*, ContentType> values[] = {
        {"Standard", ContentType::Standard},         {"Autocorrected", ContentType::Autocorrected},
        {"IntegerNumber", ContentType::IntegerNumber}, {"DecimalNumber", ContentType::DecimalNumber},
        {"Alphanumeric", ContentType::Alphanumeric}, {"Name", ContentType::Name},
        {"EmailAddress", ContentType::EmailAddress}, {"Password", ContentType::Password},
        {"Pin", ContentType::Pin},                   {"Custom", ContentType::Custom}};
};
template <>
struct EnumNames<LineType> {
    static constexpr std::pair<const char*, LineType> values[] = {{"SingleLine", LineType::SingleLine},
                                                                  {"MultiLine", LineType::MultiLine}};
};
template <>
struct EnumNames<MovementType> {
    static constexpr std::pair<const char*, MovementType> values[] = {
        {"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic},
        {"Clamped", MovementType::Clamped}};
};
template <>
struct EnumNames<SnapDirection> {
    static constexpr std::pair<const char*, SnapDirection> values[] = {
        {"Horizontal", SnapDirection::Horizontal}, {"Vertical", SnapDirection::Vertical}};
};
template <>
struct EnumNames<EventTriggerType> {
    static constexpr std::pair<const char*, EventTriggerType> values[] = {
        {"PointerEnter", EventTriggerType::PointerEnter},
        {"PointerExit", EventTriggerType::PointerExit},
        {"PointerDown", EventTriggerType::PointerDown},
        {"PointerUp", EventTriggerType::PointerUp},
        {"PointerClick", EventTriggerType::PointerClick},
        {"Drag", EventTriggerType::Drag},
        {"Drop", EventTriggerType::Drop},
        {"Scroll", EventTriggerType::Scroll},
        {"UpdateSelected", EventTriggerType::UpdateSelected},
        {"Select", EventTriggerType::Select},
        {"Deselect", EventTriggerType::Deselect},
        {"Move", EventTriggerType::Move},
        {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
        {"BeginDrag", EventTriggerType::BeginDrag},
        {"EndDrag", EventTriggerType::EndDrag},
        {"Submit", EventTriggerType::Submit},
        {"Cancel", EventTriggerType::Cancel}};
};
template <>
struct EnumNames<AspectMode> {
    static constexpr std::pair<const char*, AspectMode> values[] = {
        {"None", AspectMode::None},
        {"WidthControlsHeight", AspectMode::WidthControlsHeight},
        {"HeightControlsWidth", AspectMode::HeightControlsWidth},
        {"FitInParent", AspectMode::FitInParent},
        {"EnvelopeParent", AspectMode::EnvelopeParent}};
};
template <>
struct EnumNames<GridCorner> {
    static constexpr std::pair<const char*, GridCorner> values[] = {
        {"UpperLeft", GridCorner::UpperLeft}, {"UpperRight", GridCorner::UpperRight},
        {"LowerLeft", GridCorner::LowerLeft}, {"LowerRight", GridCorner::LowerRight}};
};
template <>
struct EnumNames<GridAxis> {
    static constexpr std::pair<const char*, GridAxis> values[] = {{"Horizontal", GridAxis::Horizontal},
                                                                  {"Vertical", GridAxis::Vertical}};
};
template <>
struct EnumNames<GridConstraint> {
    static constexpr std::pair<const char*, GridConstraint> values[] = {
        {"Flexible", GridConstraint::Flexible}, {"FixedColumnCount", GridConstraint::FixedColumnCount},
        {"FixedRowCount", GridConstraint::FixedRowCount}};
};
template <>
struct EnumNames<FitMode> {
    static constexpr std::pair<const char*, FitMode> values[] = {{"Unconstrained", FitMode::Unconstrained},
                                                                 {"MinSize", FitMode::MinSize},
                                                                 {"PreferredSize", FitMode::PreferredSize}};
};

namespace {

// Reads an object whose keys are all known; `read` handles one key and reports its own errors.
template <class F>
bool ReadObject(const Json& value, const char* what, LoadContext& context, F read) {
    if (!value.is_object()) {
        context.Error(std::string("expected ") + what + ", got " + codec_detail::KindOf(value));
        return false;
    }
    bool ok = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        int result = read(it.key(), it.value());
        if (result < 0) {
            context.Error("unknown key '" + it.key() + "' in " + what);
            ok = false;
        } else if (result == 0) {
            ok = false;
        }
    }
    return ok;
}

bool ReadColorBlock(const Json& value, ColorBlock& out, LoadContext& context) {
    ColorBlock block = out;
    bool ok = ReadObject(value, "a colour block", context, [&](const std::string& key, const Json& v) -> int {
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

// [left, right, top, bottom] or {"left", "right", "top", "bottom"} (missing keys are 0).
bool ReadRectOffset(const Json& value, RectOffset& out, LoadContext& context) {
    RectOffset offset;
    int* fields[4] = {&offset.left, &offset.right, &offset.top, &offset.bottom};
    if (value.is_array()) {
        if (value.size() != 4) {
            context.Error("expected [left, right, top, bottom]");
            return false;
        }
        for (size_t i = 0; i < 4; ++i) {
            if (!FieldCodec<int>::Read(value[i], *fields[i], context)) return false;
        }
        out = offset;
        return true;
    }
    static const char* const kKeys[4] = {"left", "right", "top", "bottom"};
    bool ok = ReadObject(value, "padding", context, [&](const std::string& key, const Json& v) -> int {
        for (size_t i = 0; i < 4; ++i) {
            if (key == kKeys[i]) return FieldCodec<int>::Read(v, *fields[i], context) ? 1 : 0;
        }
        return -1;
    });
    if (ok) out = offset;
    return ok;
}

// [{"eventID": "PointerClick", "callback": ["@Path:Type.Method"]}, ...]
bool ReadTriggers(const Json& value, std::vector<EventTriggerEntry>& out, LoadContext& context) {
    if (!value.is_array()) {
        context.Error("expected a list of trigger entries, got " + codec_detail::KindOf(value));
        return false;
    }
    std::vector<EventTriggerEntry> entries;
    bool ok = true;
    for (const Json& item : value) {
        EventTriggerEntry entry;
        bool hasKind = false;
        bool itemOk = ReadObject(item, "a trigger entry", context, [&](const std::string& key, const Json& v) -> int {
            if (key == "eventID") {
                hasKind = true;
                return FieldCodec<EventTriggerType>::Read(v, entry.eventID, context) ? 1 : 0;
            }
            if (key == "callback") return FieldCodec<ActionEvent<BaseEventData&>>::Read(v, entry.callback, context) ? 1 : 0;
            return -1;
        });
        if (itemOk && !hasKind) {
            context.Error("trigger entry without \"eventID\"");
            itemOk = false;
        }
        if (itemOk) entries.push_back(std::move(entry));
        ok = ok && itemOk;
    }
    if (ok) out = std::move(entries);
    return ok;
}

}  // namespace

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<Canvas>("Canvas")
        .Field("renderMode", &Canvas::m_renderMode)
        .Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("overrideSorting", &Canvas::m_overrideSorting)
        .Field("worldCamera", &Canvas::m_worldCamera)
        .Field("planeDistance", &Canvas::m_planeDistance)
        .Field("scaleFactor", &Canvas::m_scaleFactor)
        .Field("pixelPerfect", &Canvas::m_pixelPerfect);
    registry.Add<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::m_uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::m_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::m_referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::m_screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::m_fallbackScreenDpi)
        .Field("defaultSpriteDPI", &CanvasScaler::m_defaultSpriteDpi);
    registry.Add<GraphicRaycaster>("GraphicRaycaster")
        .Field("ignoreReversedGraphics", &GraphicRaycaster::m_ignoreReversedGraphics);
    registry.Add<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);

    registry.Add<Graphic>("Graphic")
        .Field("color", &Graphic::m_color)
        .Field("raycastTarget", &Graphic::m_raycastTarget)
        .Field("material", &Graphic::m_material);
    registry.Add<Image, Graphic>("Image")
        .Field("sprite", &Image::m_sprite)
        .Field("imageType", &Image::m_type)  // "type" names the component
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillOrigin", &Image::m_fillOrigin)
        .Field("fillClockwise", &Image::m_fillClockwise)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Field("fillCenter", &Image::m_fillCenter);
    registry.Add<RawImage, Graphic>("RawImage").Field("uvRect", &RawImage::m_uvRect);
    registry.Add<Text, Graphic>("Text")
        .Field("text", &Text::m_text)
        .Field("font", &Text::m_font)
        .Field("fontSize", &Text::m_fontSize)
        .Field("fontStyle", &Text::m_fontStyle)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("alignment", &Text::m_alignment)
        .Field("richText", &Text::m_richText)
        .Field("enableAutoSizing", &Text::m_enableAutoSizing)
        .Field("fontSizeMin", &Text::m_fontSizeMin)
        .Field("fontSizeMax", &Text::m_fontSizeMax);
    registry.Add<Mask>("Mask").Field("showMaskGraphic", &Mask::m_showMaskGraphic);
    registry.Add<Shadow>("Shadow")
        .Field("effectColor", &Shadow::m_effectColor)
        .Field("effectDistance", &Shadow::m_effectDistance)
        .Field("useGraphicAlpha", &Shadow::m_useGraphicAlpha);
    registry.Add<Outline, Shadow>("Outline");

    registry.Add<Selectable>("Selectable")
        .Field("interactable", &Selectable::m_interactable)
        .Field("transition", &Selectable::m_transition)
        .Field("targetGraphic", &Selectable::m_targetGraphic)
        .Field("colors", [](Selectable& s, const Json& v, LoadContext& c) { return ReadColorBlock(v, s.m_colors, c); })
        .Method("Select", &Selectable::Select)
        .Method("SetInteractable", &Selectable::SetInteractable);
    registry.Add<Button, Selectable>("Button").Field("onClick", &Button::m_onClick);
    registry.Add<Toggle, Selectable>("Toggle")
        .Field("isOn", &Toggle::m_isOn)
        .Field("onValueChanged", &Toggle::m_onValueChanged)
        .Field("group", &Toggle::m_group)
        .Field("graphic", &Toggle::m_graphic)
        .Method("SetIsOn", &Toggle::SetIsOn);
    registry.Add<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
    registry.Add<Slider, Selectable>("Slider")
        .Field("fillRect", &Slider::m_fillRect)
        .Field("handleRect", &Slider::m_handleRect)
        .Field("direction", &Slider::m_direction)
        .Field("minValue", &Slider::m_minValue)
        .Field("maxValue", &Slider::m_maxValue)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("onValueChanged", &Slider::m_onValueChanged)
        .Method("SetValue", &Slider::SetValue);
    registry.Add<InputField, Selectable>("InputField")
        .Field("text", &InputField::m_text)
        .Field("textComponent", &InputField::m_textComponent)
        .Field("placeholder", &InputField::m_placeholder)
        .Field("contentType", &InputField::m_contentType)
        .Field("lineType", &InputField::m_lineType)
        .Field("characterLimit", &InputField::m_characterLimit)
        .Field("readOnly", &InputField::m_readOnly)
        .Field("onValueChanged", &InputField::m_onValueChanged)
        .Field("onEndEdit", &InputField::m_onEndEdit)
        .Field("onSelect", &InputField::m_onSelect)
        .Field("onDeselect", &InputField::m_onDeselect)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
    registry.Add<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::m_content)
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
    registry.Add<ScrollSnap>("ScrollSnap")
        .Field("direction", &ScrollSnap::m_direction)
        .Field("scrollRect", &ScrollSnap::m_scrollRect)
        .Field("startingPage", &ScrollSnap::m_startingPage)
        .Field("onPageChanged", &ScrollSnap::m_onPageChanged)
        .Method("NextScreen", &ScrollSnap::NextScreen)
        .Method("PreviousScreen", &ScrollSnap::PreviousScreen)
        .Method("GoToScreen", &ScrollSnap::GoToScreen)
        .Method("UpdateLayout", &ScrollSnap::UpdateLayout);
    registry.Add<EventTrigger>("EventTrigger")
        .Field("triggers",
               [](EventTrigger& t, const Json& v, LoadContext& c) { return ReadTriggers(v, t.m_triggers, c); });
    registry.Add<EventSystem>("EventSystem")
        .Field("firstSelected", &EventSystem::m_firstSelected)
        .Field("pixelDragThreshold", &EventSystem::m_pixelDragThreshold);

    registry.Add<AspectRatioFitter>("AspectRatioFitter")
        .Field("aspectMode", &AspectRatioFitter::m_aspectMode)
        .Field("aspectRatio", &AspectRatioFitter::m_aspectRatio);
    registry.Add<LayoutGroup>("LayoutGroup")
        .Field("padding", [](LayoutGroup& g, const Json& v, LoadContext& c) { return ReadRectOffset(v, g.m_padding, c); })
        .Field("childAlignment", &LayoutGroup::m_childAlignment);
    registry.Add<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::m_spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::m_childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::m_childControlHeight)
        .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::m_childScaleWidth)
        .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::m_childScaleHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::m_reverseArrangement);
    registry.Add<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::m_cellSize)
        .Field("spacing", &GridLayoutGroup::m_spacing)
        .Field("startCorner", &GridLayoutGroup::m_startCorner)
        .Field("startAxis", &GridLayoutGroup::m_startAxis)
        .Field("constraint", &GridLayoutGroup::m_constraint)
        .Field("constraintCount", &GridLayoutGroup::m_constraintCount);
    registry.Add<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::m_horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::m_verticalFit);
    registry.Add<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::m_ignoreLayout)
        .Field("minWidth", &LayoutElement::m_minWidth)
        .Field("minHeight", &LayoutElement::m_minHeight)
        .Field("preferredWidth", &LayoutElement::m_preferredWidth)
        .Field("preferredHeight", &LayoutElement::m_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::m_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::m_flexibleHeight)
        .Field("layoutPriority", &LayoutElement::m_layoutPriority);
}

}  // namespace engine
