/*
 * Gathers the app's type registration and its static resets behind three free functions.
 * RegisterAppTypes fills the registry handed to it, module by module, and keeps nothing itself.
 * ResetAppStatics clears static state class by class and takes no registry, so registering types
 * stays a separate step. FirstSceneName hands out a fixed name and depends on neither.
 */
#include "app/AppTypes.h"

#include "core/ARSessionCheckAvailability.h"
#include "core/CoreTypes.h"
#include "core/DinoDataHandler.h"
#include "core/FontUpdater.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/TypeRegistry.h"
#include "globe/DinoCatalogueARManager.h"
#include "globe/DinoCatalogueView.h"
#include "globe/DinoMarkerHandler.h"
#include "globe/GlobeTypes.h"
#include "roomar/ARCompareView.h"
#include "roomar/ARDietView.h"
#include "roomar/ARDinoSelectionSideView.h"
#include "roomar/ARHeightView.h"
#include "roomar/ARKitController.h"
#include "roomar/ARLengthView.h"
#include "roomar/ARManager.h"
#include "roomar/ARUIManager.h"
#include "roomar/RoomARTypes.h"
#include "roomar/TabModeUIView.h"
#include "services/AssetBundleManager.h"
#include "services/DebugAccessSettings.h"
#include "services/DinoAPIManager.h"
#include "services/DinoGradeSelectionHandler.h"
#include "services/DinoHelpHandler.h"
#include "services/DinoLoginHandler.h"
#include "services/GameSelection.h"
#include "services/InternetNeededPopupHandler.h"
#include "services/LanguageSelectionHandler.h"
#include "services/MintaloomLoginManager.h"
#include "services/MintaloomParentalManager.h"
#include "services/ServicesTypes.h"
#include "services/ZentorDinoSyncHandler.h"

// Passes the same registry to each helper, so the types end up in one table. A new module's helper
// belongs after the modules whose types it derives from.
void RegisterAppTypes(engine::TypeRegistry& registry) {
    // Mode states derive from DinoState and the globe's targets from the tracking kit's:
    // the core's types come before the globe's.
    RegisterCoreTypes(registry);
    RegisterGlobeTypes(registry);
    RegisterServicesTypes(registry);
    RegisterRoomARTypes(registry);
}

// A string literal: the pointer stays valid for the whole run and the caller must not free it.
const char* FirstSceneName() { return "DinoSplashscreen"; }

// The state cleared here lives in statics, which last as long as the process and so carry over
// from one run to the next. A class that gains such state needs a line of its own here, or values
// from one run show up in the following one.
void ResetAppStatics() {
    Zentor::Dino::GameConfig::ResetForTests();
    Zentor::Dino::LanguageManager::ResetForTests();
    Zentor::Dino::FontUpdater::ResetForTests();
    Zentor::Dino::DinoDataHandler::ResetForTests();
    Mintaloom::MintaloomAnalyticsManager::ResetForTests();
    ARSessionCheckAvailability::ResetForTests();
    Zentor::Dino::DinoMarkerHandler::ResetForTests();
    Zentor::Dino::DinoCatalogueARManager::ResetForTests();
    Zentor::Dino::DinoCatalogueView::ResetForTests();
    Zentor::Dino::DinoLoginHandler::ResetForTests();
    Zentor::Dino::LanguageSelectionHandler::ResetForTests();
    Zentor::Dino::DinoGradeSelectionHandler::ResetForTests();
    Zentor::Dino::ZentorDinoSyncHandler::ResetForTests();
    Zentor::Dino::DinoAPIManager::ResetForTests();
    Zentor::Dino::GameSelection::ResetForTests();
    Mintaloom::MintaloomParentalManager::ResetForTests();
    Zentor::Dino::AssetBundleManager::ResetForTests();
    Zentor::Dino::InternetNeededPopupHandler::ResetForTests();
    Zentor::Dino::DinoHelpHandler::ResetForTests();
    Mintaloom::MintaloomLoginManager::ResetForTests();
    Zentor::Dino::DebugAccessSettings::ResetForTests();
    Zentor::Dino::ARKitController::ResetForTests();
    ARKitMode::ARManager::ResetForTests();
    ARKitMode::ARUIManager::ResetForTests();
    ARKitMode::ARDinoSelectionSideView::ResetForTests();
    ARKitMode::TabModeUIView::ResetForTests();
    ARKitMode::ARDietView::ResetForTests();
    ARKitMode::ARHeightView::ResetForTests();
    ARKitMode::ARLengthView::ResetForTests();
    ARKitMode::ARCompareView::ResetForTests();
}
