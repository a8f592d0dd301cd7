/*
 * Ties the room AR's component classes to the names that scenes and templates use for them. A name
 * here is part of that data, so renaming one means changing the scenes and templates too. Where a
 * class is registered with a second type, that type is its base.
 */
#include "roomar/RoomARTypes.h"

#include "core/DinoState.h"
#include "engine/core/TypeRegistry.h"
#include "roomar/ARCompareView.h"
#include "roomar/ARDietView.h"
#include "roomar/ARDinoSelectionSideView.h"
#include "roomar/ARFreeWalkView.h"
#include "roomar/ARHeightView.h"
#include "roomar/ARKitController.h"
#include "roomar/ARLengthView.h"
#include "roomar/ARManager.h"
#include "roomar/ARPopupView.h"
#include "roomar/ARTabView.h"
#include "roomar/ARUIManager.h"
#include "roomar/EyeRaycaster.h"
#include "roomar/FaceCam.h"
#include "roomar/ScreenshotPreviewHandler.h"
#include "roomar/TabModeUIView.h"

using namespace ARKitMode;

void RegisterRoomARTypes(engine::TypeRegistry& a_refRegistry) {
    // The base DinoState is not registered here, so the core's registration has to run first.
    a_refRegistry.Register<Zentor::Dino::ARKitController, Zentor::Dino::DinoState>("ARKitController");
    // Written with its namespace: the globe's marker registry is "ARManager".
    a_refRegistry.Register<ARManager>("ARKitMode.ARManager");
    a_refRegistry.Register<ARUIManager>("ARUIManager");
    a_refRegistry.Register<ARPopupView>("ARPopupView");
    a_refRegistry.Register<ScreenshotPreviewHandler>("ScreenshotPreviewHandler");
    a_refRegistry.Register<FaceCam>("FaceCam");
    a_refRegistry.Register<EyeRaycaster>("EyeRaycaster");
    a_refRegistry.Register<ARDinoSelectionSideView>("ARDinoSelectionSideView");
    a_refRegistry.Register<TabModeUIView>("TabModeUIView");
    // Comes before the five tab views below, which name it as their base.
    a_refRegistry.Register<ARTabView>("ARTabView");
    a_refRegistry.Register<ARFreeWalkView, ARTabView>("ARFreeWalkView");
    a_refRegistry.Register<ARDietView, ARTabView>("ARDietView");
    a_refRegistry.Register<ARHeightView, ARTabView>("ARHeightView");
    a_refRegistry.Register<ARLengthView, ARTabView>("ARLengthView");
    a_refRegistry.Register<ARCompareView, ARTabView>("ARCompareView");
}
