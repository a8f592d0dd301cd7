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
#include "lockmode/DinoLockModeController.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/LockModeTypes.h"
#include "lockmode/Mode01View.h"
#include "lockmode/Mode02View.h"
#include "lockmode/Mode03View.h"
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

void RegisterAppTypes(engine::TypeRegistry& registry) {
    // Mode states derive from DinoState and the globe's targets from the tracking kit's:
    // the core's types come before the globe's.
    RegisterCoreTypes(registry);
    RegisterGlobeTypes(registry);
    RegisterLockModeTypes(registry);
    RegisterServicesTypes(registry);
}

const char* FirstSceneName() { return "DinoSplashscreen"; }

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
    Zentor::Dino::DinoLockModeController::ResetForTests();
    Zentor::Dino::DinoLockModeManager::ResetForTests();
    Zentor::Dino::Mode01View::ResetForTests();
    Zentor::Dino::Mode02View::ResetForTests();
    Zentor::Dino::Mode03View::ResetForTests();
}
