/*
 * Fills the registry passed in with the core's component types, one Register call each. The
 * template argument gives the C++ class and the string gives the name it is registered under.
 * Those strings carry no namespace: Mintaloom::LookAtCamera is entered as plain "LookAtCamera". A
 * second template argument names a base type, which must already have been entered by an earlier
 * call.
 */
#include "core/CoreTypes.h"

#include "core/ARSessionCheckAvailability.h"
#include "core/ARWarningHandler.h"
#include "core/AnalyticsIdBinder.h"
#include "core/AnimatorUtility.h"
#include "core/AudioManager.h"
#include "core/DinoAppBrain.h"
#include "core/DinoAppSetupManager.h"
#include "core/DinoCameraPermissionDeniedUIHandler.h"
#include "core/DinoCameraPermissionSceneHandler.h"
#include "core/DinoGameController.h"
#include "core/DinoHomescreenController.h"
#include "core/DinoHomescreenHolidayItem.h"
#include "core/DinoHomescreenUIHandler.h"
#include "core/DinoHomescreenUIItem.h"
#include "core/DinoSplashscreenManager.h"
#include "core/DinoState.h"
#include "core/ExpandableTextUI.h"
#include "core/LocalizationHelper.h"
#include "core/LocalizationText.h"
#include "core/LocalizationText3D.h"
#include "core/LookAtCamera.h"
#include "core/LookToTarget.h"
#include "core/MintaloomSplashHandler.h"
#include "core/OverlayImageManager.h"
#include "core/PopupVOData.h"
#include "core/RotateObject.h"
#include "core/ScaleObject.h"
#include "core/ShieldShaderGlow.h"
#include "core/TerrainRand.h"
#include "core/TestCompression.h"
#include "core/flickering.h"
#include "engine/core/TypeRegistry.h"

using namespace Zentor::Dino;

void RegisterCoreTypes(engine::TypeRegistry& a_refRegistry) {
    // The name is a separate string, so a class can be renamed in C++ without touching the data
    // that names it. Changing the string means changing the templates and scenes that use it too.
    a_refRegistry.Register<LocalizationText>("LocalizationText");
    a_refRegistry.Register<LocalizationText3D>("LocalizationText3D");
    a_refRegistry.Register<LocalizationHelper>("LocalizationHelper");
    a_refRegistry.Register<ExpandableTextUI>("ExpandableTextUI");
    a_refRegistry.Register<PopupVOData>("PopupVOData");

    // AudioManager sits in Zentor itself and AnalyticsIdBinder in Mintaloom, so both are qualified
    // here; the using directive above covers only Zentor::Dino. Since the namespace is left out of
    // the string, a class of the same name from another namespace would need a different string.
    a_refRegistry.Register<Zentor::AudioManager>("AudioManager");
    a_refRegistry.Register<Mintaloom::AnalyticsIdBinder>("AnalyticsIdBinder");
    a_refRegistry.Register<DinoAppBrain>("DinoAppBrain");
    a_refRegistry.Register<RotateObject>("RotateObject");
    a_refRegistry.Register<ScaleObject>("ScaleObject");
    a_refRegistry.Register<flickering>("flickering");
    a_refRegistry.Register<LookToTarget>("LookToTarget");
    a_refRegistry.Register<Mintaloom::LookAtCamera>("LookAtCamera");
    a_refRegistry.Register<ShieldShaderGlow>("ShieldShaderGlow");
    a_refRegistry.Register<AnimatorUtility>("AnimatorUtility");
    a_refRegistry.Register<TestCompression>("TestCompression");
    a_refRegistry.Register<TerrainRand>("TerrainRand");

    // The mode states' base comes before the states, here and in the other folders.
    a_refRegistry.Register<DinoState>("DinoState");
    a_refRegistry.Register<DinoGameController>("DinoGameController");
    a_refRegistry.Register<Mintaloom::ARWarningHandler>("ARWarningHandler");
    a_refRegistry.Register<DinoCameraPermissionDeniedUIHandler>("DinoCameraPermissionDeniedUIHandler");
    a_refRegistry.Register<DinoSplashscreenManager>("DinoSplashscreenManager");
    a_refRegistry.Register<MintaloomSplashHandler>("MintaloomSplashHandler");
    a_refRegistry.Register<DinoAppSetupManager>("DinoAppSetupManager");
    a_refRegistry.Register<DinoCameraPermissionSceneHandler>("DinoCameraPermissionSceneHandler");
    // The second argument records DinoState as the base of this state. The single-argument calls
    // around it state no base.
    a_refRegistry.Register<DinoHomescreenController, DinoState>("DinoHomescreenController");
    a_refRegistry.Register<DinoHomescreenUIHandler>("DinoHomescreenUIHandler");
    a_refRegistry.Register<DinoHomescreenUIItem>("DinoHomescreenUIItem");
    a_refRegistry.Register<DinoHomescreenHolidayItem>("DinoHomescreenHolidayItem");
    a_refRegistry.Register<Zentor::OverlayImageManager>("OverlayImageManager");
    a_refRegistry.Register<ARSessionCheckAvailability>("ARSessionCheckAvailability");
}
