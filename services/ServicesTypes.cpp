/*
 * Fills the engine's type registry with the service components, tying each C++ class to the string
 * by which templates and scenes name it. One call does all the work: each line hands over a class
 * and its name, while fields and methods are declared by the class itself. Stored data refers to
 * the strings, so a class may be renamed in C++ but its string must stay as it is.
 */
#include "services/ServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "services/AssetBundleManager.h"
#include "services/DeveloperOptionsManager.h"
#include "services/DinoAPIManager.h"
#include "services/DinoFeedbackUIHandler.h"
#include "services/DinoGradeSelectionUI.h"
#include "services/DinoHelpUI.h"
#include "services/DinoLoginUIHandler.h"
#include "services/DinoParentalDinoItem.h"
#include "services/DinoParentalUIHandler.h"
#include "services/DinoRatingUIHandler.h"
#include "services/DinoSettingsManager.h"
#include "services/DinoSettingsPanelUI.h"
#include "services/GameSelection.h"
#include "services/InternetNeededPopupUI.h"
#include "services/LanguageSelectionItemUI.h"
#include "services/LanguageSelectionUI.h"
#include "services/LoginRequiredPopupHandler.h"
#include "services/ZentorDinoSyncUI.h"

using namespace Zentor::Dino;

void RegisterServicesTypes(engine::TypeRegistry& a_refRegistry) {
    a_refRegistry.Register<DinoAPIManager>("DinoAPIManager");
    // Items first: the screen's list names them.
    a_refRegistry.Register<DinoParentalDinoItem>("DinoParentalDinoItem");
    a_refRegistry.Register<DinoParentalUIHandler>("DinoParentalUIHandler");
    a_refRegistry.Register<DinoRatingUIHandler>("DinoRatingUIHandler");
    a_refRegistry.Register<DinoFeedbackUIHandler>("DinoFeedbackUIHandler");
    a_refRegistry.Register<DeveloperOptionsManager>("DeveloperOptionsManager");
    a_refRegistry.Register<GameSelection>("GameSelection");

    a_refRegistry.Register<AssetBundleManager>("AssetBundleManager");
    // Describe binds this screen's template parts by name; continueButtonText is left out there
    // because Init looks it up under the continue button.
    a_refRegistry.Register<ZentorDinoSyncUI>("ZentorDinoSyncUI");
    a_refRegistry.Register<InternetNeededPopupUI>("InternetNeededPopupUI");

    a_refRegistry.Register<LoginRequiredPopupHandler>("LoginRequiredPopupHandler");
    a_refRegistry.Register<DinoLoginUIHandler>("DinoLoginUIHandler");
    // The item comes before its screen here too, as with the parental pair above.
    a_refRegistry.Register<LanguageSelectionItemUI>("LanguageSelectionItemUI");
    a_refRegistry.Register<LanguageSelectionUI>("LanguageSelectionUI");
    a_refRegistry.Register<DinoGradeSelectionUI>("DinoGradeSelectionUI");
    a_refRegistry.Register<DinoSettingsManager>("DinoSettingsManager");
    a_refRegistry.Register<DinoSettingsPanelUI>("DinoSettingsPanelUI");
    a_refRegistry.Register<DinoHelpUI>("DinoHelpUI");
}
