/*
 * Enters the UI component types in the registry under their string names, in groups for canvases,
 * graphics, widgets and events, and layout. A second template argument names the registered base,
 * and each base is registered ahead of the types that derive from it.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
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

// To add a component, put its line after that of its base. The names are string literals, so
// renaming a C++ class leaves the registered name as it was until the literal is changed too.
void RegisterUiTypes(TypeRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    registry.Register<CanvasGroup>("CanvasGroup");

    // Graphic is registered under its own name as well as serving as the base of Image, RawImage
    // and Text; Selectable and LayoutGroup are treated the same way.
    registry.Register<Graphic>("Graphic");
    registry.Register<Image, Graphic>("Image");
    registry.Register<RawImage, Graphic>("RawImage");
    registry.Register<Text, Graphic>("Text");
    registry.Register<Mask>("Mask");
    registry.Register<Shadow>("Shadow");
    registry.Register<Outline, Shadow>("Outline");

    registry.Register<Selectable>("Selectable");
    registry.Register<Button, Selectable>("Button");
    registry.Register<Toggle, Selectable>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider, Selectable>("Slider");
    registry.Register<InputField, Selectable>("InputField");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<ScrollSnap>("ScrollSnap");
    registry.Register<EventTrigger>("EventTrigger");
    registry.Register<EventSystem>("EventSystem");

    registry.Register<AspectRatioFitter>("AspectRatioFitter");
    registry.Register<LayoutGroup>("LayoutGroup");
    // The longest chain here has three levels: the horizontal and vertical groups name this type
    // as their base, and it names LayoutGroup. The grid group goes straight to LayoutGroup.
    registry.Register<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup");
    registry.Register<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<LayoutElement>("LayoutElement");
}

}  // namespace engine
