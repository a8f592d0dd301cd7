/*
 * Registers the core flow components under string names, together with the fields and methods that
 * can be reached by name. Each chain starts with a type and adds its members as pairs of a string
 * and a member pointer. Nothing is created or run here; the function only fills the registry it is
 * given.
 */
#include "core/CoreFlowTypes.h"

#include "core/ARSessionCheckAvailability.h"
#include "core/ARWarningHandler.h"
#include "core/AppSetupStates.h"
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
#include "core/MintaloomSplashHandler.h"
#include "core/OverlayImageManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "globe/DinoTextToHash.h"

using namespace Zentor::Dino;

// The strings are independent of the C++ identifiers: the compiler checks the member pointer but
// not the text beside it. Renaming a member therefore leaves its registered name as it was, and
// changing the string changes the name that lookups must use.
void RegisterCoreFlowTypes(engine::TypeRegistry& a_refRegistry) {
    // This type is also the second template argument of DinoHomescreenController further down,
    // which ties that controller to the state type.
    a_refRegistry.Add<DinoState>("DinoState")
        .Field("GameState", &DinoState::GameState)
        .Method("OnEnter", &DinoState::OnEnter)
        .Method("OnExit", &DinoState::OnExit);

    // Both settings and the callbacks are listed on the controller itself; here DinoState is not
    // given as a second argument, unlike for the home screen controller.
    a_refRegistry.Add<DinoGameController>("DinoGameController")
        .Field("m_lstStates", &DinoGameController::m_lstStates)
        .Field("showARWarningAlways", &DinoGameController::showARWarningAlways)
        .Method("OnHomeClickedInLockMode", &DinoGameController::OnHomeClickedInLockMode)
        .Method("OnCameraPermissionDenied", &DinoGameController::OnCameraPermissionDenied)
        .Method("RegisterAsGlobeUser", &DinoGameController::RegisterAsGlobeUser)
        .Method("RateUsComplete", &DinoGameController::RateUsComplete);

    // ARWarningHandler::Describe lists the same two fields and the same method, so a change to one
    // list has to be made in the other too. The event OnWarningClosed is in neither list, so
    // listeners attach to it from code.
    a_refRegistry.Add<Mintaloom::ARWarningHandler>("ARWarningHandler")
        .Field("m_refTimerImage", &Mintaloom::ARWarningHandler::m_refTimerImage)
        .Field("m_fMaxTimer", &Mintaloom::ARWarningHandler::m_fMaxTimer)
        .Method("OnOkayClicked", &Mintaloom::ARWarningHandler::OnOkayClicked);

    // Has no registered fields, just the handlers for its two answers.
    a_refRegistry.Add<DinoCameraPermissionDeniedUIHandler>("DinoCameraPermissionDeniedUIHandler")
        .Method("OnAllowBtnClicked", &DinoCameraPermissionDeniedUIHandler::OnAllowBtnClicked)
        .Method("OnNotNowBtnClicked", &DinoCameraPermissionDeniedUIHandler::OnNotNowBtnClicked);

    // The reverse case: three references to fill in and no method that can be called by name.
    a_refRegistry.Add<DinoSplashscreenManager>("DinoSplashscreenManager")
        .Field("m_refMintaloomSplashAudioSource", &DinoSplashscreenManager::m_refMintaloomSplashAudioSource)
        .Field("m_refMintaloomSplashAnimation", &DinoSplashscreenManager::m_refMintaloomSplashAnimation)
        .Field("m_refMintaloomAppSplashHolder", &DinoSplashscreenManager::m_refMintaloomAppSplashHolder);

    // StartAnim is registered, so the animation can be started by name as well as from code.
    a_refRegistry.Add<MintaloomSplashHandler>("MintaloomSplashHandler")
        .Field("m_refLogoSkeleton", &MintaloomSplashHandler::m_refLogoSkeleton)
        .Field("m_splashSFX", &MintaloomSplashHandler::m_splashSFX)
        .Method("StartAnim", &MintaloomSplashHandler::StartAnim);

    // Only the removal of the current step's screen is exposed; the rest of the set-up sequence is
    // not reachable through this entry.
    a_refRegistry.Add<DinoAppSetupManager>("DinoAppSetupManager")
        .Method("RemoveUIForCurrentSetupState", &DinoAppSetupManager::RemoveUIForCurrentSetupState);

    // Registered by name alone: it offers no fields to set and no methods to bind.
    a_refRegistry.Add<DinoCameraPermissionSceneHandler>("DinoCameraPermissionSceneHandler");

    // The second template argument names DinoState, so this entry lists only what the controller
    // adds. GameState, OnEnter and OnExit are registered on DinoState and are not repeated.
    a_refRegistry.Add<DinoHomescreenController, DinoState>("DinoHomescreenController")
        .Field("m_refCanvas", &DinoHomescreenController::m_refCanvas)
        .Method("OnARClicked", &DinoHomescreenController::OnARClicked)
        .Method("OnCatalogueButtonClicked", &DinoHomescreenController::OnCatalogueButtonClicked)
        .Method("OnDinoStoriesClicked", &DinoHomescreenController::OnDinoStoriesClicked)
        .Method("OnARKitModeButtonClicked", &DinoHomescreenController::OnARKitModeButtonClicked)
        .Method("OnComparisonClicked", &DinoHomescreenController::OnComparisonClicked)
        .Method("OnSettingsButtonClicked", &DinoHomescreenController::OnSettingsButtonClicked)
        .Method("OnHelpButtonClicked", &DinoHomescreenController::OnHelpButtonClicked)
        .Method("OnCaptureMemoriesBtnClicked", &DinoHomescreenController::OnCaptureMemoriesBtnClicked);

    // Most handler names match those of DinoHomescreenController, but not all: the controller has
    // OnARKitModeButtonClicked where this type has OnARKitButtonClicked, and OnComparisonClicked
    // exists only on the controller. A binding must use the name of the type it points at.
    a_refRegistry.Add<DinoHomescreenUIHandler>("DinoHomescreenUIHandler")
        .Field("m_lstHomescreenItems", &DinoHomescreenUIHandler::m_lstHomescreenItems)
        .Field("m_refCaptureMemoriesBtnAnimator", &DinoHomescreenUIHandler::m_refCaptureMemoriesBtnAnimator)
        .Method("OnARClicked", &DinoHomescreenUIHandler::OnARClicked)
        .Method("OnCatalogueButtonClicked", &DinoHomescreenUIHandler::OnCatalogueButtonClicked)
        .Method("OnDinoStoriesClicked", &DinoHomescreenUIHandler::OnDinoStoriesClicked)
        .Method("OnARKitButtonClicked", &DinoHomescreenUIHandler::OnARKitButtonClicked)
        .Method("OnSettingsButtonClicked", &DinoHomescreenUIHandler::OnSettingsButtonClicked)
        .Method("OnHelpButtonClicked", &DinoHomescreenUIHandler::OnHelpButtonClicked)
        .Method("OnCaptureMemoriesBtnClicked", &DinoHomescreenUIHandler::OnCaptureMemoriesBtnClicked);

    // GameState here is this item's own member, registered separately from the field of the same
    // name on DinoState.
    a_refRegistry.Add<DinoHomescreenUIItem>("DinoHomescreenUIItem")
        .Field("GameState", &DinoHomescreenUIItem::GameState)
        .Field("m_refItemSkeleton", &DinoHomescreenUIItem::m_refItemSkeleton)
        .Method("OnButtonClicked", &DinoHomescreenUIItem::OnButtonClicked);

    // Its click method is called OnItemClicked, not OnButtonClicked as on DinoHomescreenUIItem, so
    // bindings cannot be copied from one to the other unchanged.
    a_refRegistry.Add<DinoHomescreenHolidayItem>("DinoHomescreenHolidayItem")
        .Method("OnItemClicked", &DinoHomescreenHolidayItem::OnItemClicked);

    // The type needs its namespace because the using directive above covers Zentor::Dino but not
    // Zentor itself; the registered name leaves the namespace out.
    a_refRegistry.Add<Zentor::OverlayImageManager>("OverlayImageManager")
        .Field("m_refCanvas", &Zentor::OverlayImageManager::m_refCanvas)
        .Method("RemoveOverlayImage", &Zentor::OverlayImageManager::RemoveOverlayImage)
        .Method("MoveOverlayImageToLastChildIndex", &Zentor::OverlayImageManager::MoveOverlayImageToLastChildIndex);

    // Needs no members here: its work begins in Start, and its result is read from a static.
    a_refRegistry.Add<ARSessionCheckAvailability>("ARSessionCheckAvailability");

    // The marker table is read at start-up, before any globe scene.
    a_refRegistry.Add<DinoTextToHash>("DinoTextToHash")
        .Field("m_txtMarkerDataTextFile", &DinoTextToHash::m_txtMarkerDataTextFile)
        .Method("RequestToConvertDinoDataFromFile", &DinoTextToHash::RequestToConvertDinoDataFromFile)
        .Method("RequestToConvertMarkerDataFromFile", &DinoTextToHash::RequestToConvertMarkerDataFromFile);
}
