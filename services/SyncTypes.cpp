/*
 * Registers the sync-related components with their fields and methods spelled out here through
 * Add, rather than taken from a Describe function. Each string is the name used by template data,
 * and the member pointer beside it says where the value goes or what gets called. Renaming a C++
 * member therefore changes only the pointer, never the string.
 */
#include "services/SyncTypes.h"

#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/AssetBundleManager.h"
#include "services/InternetNeededPopupUI.h"
#include "services/ZentorDinoSyncUI.h"

using namespace Zentor::Dino;

void RegisterSyncTypes(engine::TypeRegistry& a_refRegistry) {
    // Added by name alone, with no fields or methods to bind.
    a_refRegistry.Add<AssetBundleManager>("AssetBundleManager");

    // The same names and members are listed in ZentorDinoSyncUI::Describe, so a new template part
    // has to be entered in both places to be known to both. Run-time state such as
    // currentBounceIndex stays out, since Init sets it.
    a_refRegistry.Add<ZentorDinoSyncUI>("ZentorDinoSyncUI")
        .Field("syncStartPopup", &ZentorDinoSyncUI::syncStartPopup)
        .Field("syncingPopup", &ZentorDinoSyncUI::syncingPopup)
        .Field("syncFailIconObj", &ZentorDinoSyncUI::syncFailIconObj)
        .Field("syncTitleText", &ZentorDinoSyncUI::syncTitleText)
        .Field("syncDescriptionText", &ZentorDinoSyncUI::syncDescriptionText)
        .Field("syncingTitleText", &ZentorDinoSyncUI::syncingTitleText)
        .Field("syncingDescriptionText", &ZentorDinoSyncUI::syncingDescriptionText)
        .Field("continueButton", &ZentorDinoSyncUI::continueButton)
        .Field("helpButton", &ZentorDinoSyncUI::helpButton)
        .Field("backButton", &ZentorDinoSyncUI::backButton)
        .Field("footballButton", &ZentorDinoSyncUI::footballButton)
        .Field("progressSlider", &ZentorDinoSyncUI::progressSlider)
        .Field("dinoAnimation", &ZentorDinoSyncUI::dinoAnimation)
        .Method("OnContinueClicked", &ZentorDinoSyncUI::OnContinueClicked)
        .Method("OnBackClicked", &ZentorDinoSyncUI::OnBackClicked)
        .Method("OnHelpClicked", &ZentorDinoSyncUI::OnHelpClicked)
        .Method("OnFootballClicked", &ZentorDinoSyncUI::OnFootballClicked)
        .Method("ShowSyncProgress", &ZentorDinoSyncUI::ShowSyncProgress);

    // InternetFound is bound beside the two click handlers, so it can be reached by name as well.
    a_refRegistry.Add<InternetNeededPopupUI>("InternetNeededPopupUI")
        .Field("closeBtn", &InternetNeededPopupUI::closeBtn)
        .Field("retryBtn", &InternetNeededPopupUI::retryBtn)
        .Method("OnRetryClicked", &InternetNeededPopupUI::OnRetryClicked)
        .Method("OnCloseClicked", &InternetNeededPopupUI::OnCloseClicked)
        .Method("InternetFound", &InternetNeededPopupUI::InternetFound);
}
