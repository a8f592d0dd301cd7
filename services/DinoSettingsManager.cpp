/*
 * Carries out what the settings screen asks for and owns the helpers this takes. For a gated
 * action the choice is stored, the parental gate is shown, and its solved event runs the stored
 * choice, while closing the gate runs nothing. The rating and feedback popups share one feedback
 * manager, created on demand and dropped when a popup reports back. A language change leads from
 * the selection screen to a content sync, whose result decides between keeping the new language,
 * restoring the last one and asking again.
 */
#include "services/DinoSettingsManager.h"

#include "core/DinoAppBrain.h"
#include "core/DinoMiscConstants.h"
#include "core/GameConfig.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "engine/core/World.h"
#include "engine/device/Links.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "services/AssetBundleManager.h"
#include "services/DinoFeedbackManager.h"
#include "services/DinoLoginHandler.h"
#include "services/DinoSettingsPanelUI.h"
#include "services/LanguageSelectionHandler.h"
#include "services/MintaloomParentalManager.h"
#include "services/ServiceObject.h"
#include "services/ZentorDinoSyncHandler.h"

#include <fmt/format.h>

namespace Zentor::Dino {

void DinoSettingsManager::Describe(engine::TypeBuilder<DinoSettingsManager>& type) {
    type.Method("ShowSettingsPanel", &DinoSettingsManager::ShowSettingsPanel)
        .Method("RemoveSettingsPanel", &DinoSettingsManager::RemoveSettingsPanel)
        .Method("OnBackClicked", &DinoSettingsManager::OnBackClicked)
        .Method("ShowParental", &DinoSettingsManager::ShowParental)
        .Method("OnEmailClicked", &DinoSettingsManager::OnEmailClicked)
        .Method("OnUSNumberClicked", &DinoSettingsManager::OnUSNumberClicked)
        .Method("OnINNumberClicked", &DinoSettingsManager::OnINNumberClicked)
        .Method("OnRateUsClicked", &DinoSettingsManager::OnRateUsClicked)
        .Method("OnFeedbackClicked", &DinoSettingsManager::OnFeedbackClicked)
        .Method("ShowRatingPopup", &DinoSettingsManager::ShowRatingPopup)
        .Method("ShowFeedbackPopup", &DinoSettingsManager::ShowFeedbackPopup)
        .Method("ShowLanguageSelection", &DinoSettingsManager::ShowLanguageSelection)
        .Method("ShowDinoSyncUI", &DinoSettingsManager::ShowDinoSyncUI);
}

// The panel reaches this object through Instance; if another one wakes later, it takes the place
// of the first.
void DinoSettingsManager::Awake() { Instance = engine::Ref<DinoSettingsManager>(this); }

// The language and sync events are static and outlive this object, so its handlers have to come
// off here. Both sync handlers are removed, since either a normal sync or the reload of a restored
// language may still be running.
void DinoSettingsManager::OnDestroy() {
    LanguageSelectionHandler::OnLanguageSelectionCompleted.Unsubscribe(this,
                                                                      &DinoSettingsManager::OnLanguageSelectionCompleted);
    ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Unsubscribe(this, &DinoSettingsManager::OnZentorDinoSyncCompleted);
    ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Unsubscribe(this,
                                                                &DinoSettingsManager::OnRestoredLanguageSyncCompleted);
    DropParental();
    DropFeedbackManager();
}

// A 4:3 screen gives about 1.33 and takes the tablet template; 16:9 gives about 1.78 and takes the
// phone one.
void DinoSettingsManager::ShowSettingsPanel() {
    if (m_refDinoSettingsPanelUI.IsAlive()) return;
    // Unlike the other screens, exactly 1.6 still takes the tablet form.
    const std::string& templateName =
        Helper::GetAspectRatio() <= 1.6f ? SETTINGS_PANEL_TEMPLATE_NAME_IPAD : SETTINGS_PANEL_TEMPLATE_NAME_PHONE;
    engine::GameObject* panel = engine::Instantiate(templateName, GetTransform());
    if (panel == nullptr) return;
    m_refDinoSettingsPanelUI = engine::Ref<DinoSettingsPanelUI>(panel->GetComponent<DinoSettingsPanelUI>());
    // An object without the panel component could not be found again through the Ref, so
    // RemoveSettingsPanel could never close it; it is destroyed at once.
    if (!m_refDinoSettingsPanelUI.IsAlive()) engine::Destroy(panel);
}

// Resetting the Ref lets ShowSettingsPanel open a new panel without depending on when Destroy
// takes effect. The event and the unload request go out even if no panel was open.
void DinoSettingsManager::RemoveSettingsPanel() {
    if (DinoSettingsPanelUI* panel = m_refDinoSettingsPanelUI.Get()) engine::Destroy(panel->GetGameObject());
    m_refDinoSettingsPanelUI.Reset();
    OnSettingsPanelRemoved.Invoke();
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();
}

void DinoSettingsManager::OnBackClicked() { RemoveSettingsPanel(); }

// The caller stores its action before this call, because with isSkipable set OnParentalSolved can
// run before it returns. A gate that is still alive is used again.
void DinoSettingsManager::ShowParental(bool isSkipable) {
    if (!m_refParentalManager.IsAlive()) m_refParentalManager = Mintaloom::MintaloomParentalManager::Create();
    // A skippable gate answers inside the call, and the answer drops it.
    Mintaloom::MintaloomParentalManager* gate = m_refParentalManager.Get();
    // Both handlers are attached before the gate is shown, or an answer given inside that call
    // would be missed. The gate may no longer exist once the call returns, so nothing may use the
    // pointer after it.
    gate->ParentalSolved.Subscribe(this, &DinoSettingsManager::OnParentalSolved);
    gate->ParentalClosed.Subscribe(this, &DinoSettingsManager::OnParentalClosed);
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), true, isSkipable, true);
}

// Only one action is remembered, so a later request replaces an earlier one that was not yet
// answered.
void DinoSettingsManager::RequestGatedAction(AfterParentalActions a_eAction) {
    ActionToTakeAfterParental = a_eAction;
    ShowParental(false);
}

void DinoSettingsManager::OnEmailClicked() { RequestGatedAction(AfterParentalActions::Email); }

void DinoSettingsManager::OnUSNumberClicked() { RequestGatedAction(AfterParentalActions::USPhone); }

void DinoSettingsManager::OnINNumberClicked() { RequestGatedAction(AfterParentalActions::INPhone); }

void DinoSettingsManager::OnRateUsClicked() { RequestGatedAction(AfterParentalActions::ShowRatingPopup); }

void DinoSettingsManager::OnFeedbackClicked() { RequestGatedAction(AfterParentalActions::ShowFeedbackPopup); }

void DinoSettingsManager::DropParental() { ServiceObject::Destroy(m_refParentalManager); }

// The stored action is not run; it stays until the next request overwrites it.
void DinoSettingsManager::OnParentalClosed() { DropParental(); }

void DinoSettingsManager::OnParentalSolved() {
    // The gate goes first, so that a popup opened by the action does not start while the gate is
    // still held.
    DropParental();
    TakeActionAfterParental();
}

void DinoSettingsManager::TakeActionAfterParental() {
    // None matches no case and does nothing. The value is left in place after use, which is why
    // code that shows the gate must set it first.
    switch (ActionToTakeAfterParental) {
        case AfterParentalActions::Email: engine::Links::OpenURL(GameConfig::MailToSupport); break;
        case AfterParentalActions::USPhone: engine::Links::OpenURL(GameConfig::PhoneUS); break;
        case AfterParentalActions::INPhone: engine::Links::OpenURL(GameConfig::PhoneIN); break;
        case AfterParentalActions::GoToStore: engine::Links::OpenURL(GameConfig::StoreUrl); break;
        case AfterParentalActions::ShowRatingPopup: ShowRatingPopup(); break;
        case AfterParentalActions::ShowFeedbackPopup: ShowFeedbackPopup(); break;
        default: break;
    }
}

void DinoSettingsManager::DropFeedbackManager() { ServiceObject::Destroy(m_refFeedbackManager); }

// The handler is attached before the popup is shown, so its answer cannot come too early to be
// heard.
void DinoSettingsManager::ShowRatingPopup() {
    if (!m_refFeedbackManager.IsAlive()) m_refFeedbackManager = DinoFeedbackManager::Create();
    DinoFeedbackManager* feedback = m_refFeedbackManager.Get();
    feedback->OnRatingFinished.Subscribe(this, &DinoSettingsManager::OnRatingFinished);
    // The settings gate was just passed.
    feedback->ShowRatingUI(true);
}

// Without feedback the flow ends here. Feedback with the store flag leads to the store, and
// feedback without it leads to the written form. The manager is dropped in all three cases, and
// ShowFeedbackPopup creates one if none is alive.
void DinoSettingsManager::OnRatingFinished(bool a_bGivenFeedback, bool a_bDirectToStore) {
    DropFeedbackManager();
    if (!a_bGivenFeedback) return;
    if (a_bDirectToStore) {
        // Within the window the rate-us gate has just opened, the store opens without a gate.
        ActionToTakeAfterParental = AfterParentalActions::GoToStore;
        ShowParental(true);
        return;
    }
    ShowFeedbackPopup();
}

void DinoSettingsManager::ShowFeedbackPopup() {
    if (!m_refFeedbackManager.IsAlive()) m_refFeedbackManager = DinoFeedbackManager::Create();
    DinoFeedbackManager* feedback = m_refFeedbackManager.Get();
    feedback->OnFeedbackFinished.Subscribe(this, &DinoSettingsManager::OnFeedbackFinished);
    feedback->ShowFeedbackUI(DinoLoginHandler::UserEmail(), true);
}

// The popup is finished whether or not anything was sent, so the flag makes no difference.
void DinoSettingsManager::OnFeedbackFinished(bool /*a_bSent*/) { DropFeedbackManager(); }

void DinoSettingsManager::ShowLanguageSelection() {
    LanguageSelectionHandler::OnLanguageSelectionCompleted.Subscribe(this,
                                                                    &DinoSettingsManager::OnLanguageSelectionCompleted);
    LanguageSelectionHandler::ShowLanguageSelection(false);
}

// Only a changed language matters here: it starts a content sync, while leaving the screen with
// the same language keeps everything as it was.
void DinoSettingsManager::OnLanguageSelectionCompleted(bool /*a_bIsBackClicked*/, bool a_bIsChanged) {
    LanguageSelectionHandler::OnLanguageSelectionCompleted.Unsubscribe(this,
                                                                      &DinoSettingsManager::OnLanguageSelectionCompleted);
    engine::Debug::Log(fmt::format("[OnLanguageSelectionCompleted] : isChanged : {0}, currLang : {1}",
                                   a_bIsChanged ? "True" : "False", ToString(LanguageManager::CurrentLanguage())));
    if (a_bIsChanged) ShowDinoSyncUI();
}

// Subscribes for a single attempt; the handler takes the subscription off again when that attempt
// ends.
void DinoSettingsManager::ShowDinoSyncUI() {
    ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Subscribe(this, &DinoSettingsManager::OnZentorDinoSyncCompleted);
    ZentorDinoSyncHandler::ShowZentorSyncUI(LanguageManager::CurrentLanguage(), true);
}

// Success only refreshes the panel. Failure with back pressed returns to the last language, and
// failure without it reopens the sync screen unless the language is English.
void DinoSettingsManager::OnZentorDinoSyncCompleted(bool a_bIsSuccess, bool a_bIsBackClicked) {
    // This has to come before the branches: ShowDinoSyncUI below subscribes the same handler again
    // for a retry, and a later removal would take that new subscription away.
    ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Unsubscribe(this, &DinoSettingsManager::OnZentorDinoSyncCompleted);
    if (!a_bIsSuccess && a_bIsBackClicked) {
        // Copied before the switch, so the check and the reload below use the same language even
        // if the switch alters the config.
        const DinoLanguages restored = GameConfig::GameConfigData()->LastLanguage;
        LanguageSelectionHandler::OnLanguageChangeTo(restored);
        // The attempt unloaded the bundles of the language switched back to; load them again.
        if (restored != DinoLanguages::English &&
            AssetBundleManager::Instance()->CheckIfAllAssetsDownloadForLanguage(restored)) {
            // The reload has its own handler. The normal one would take a failure here for another
            // failed language change and could open the sync screen again.
            ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Subscribe(
                this, &DinoSettingsManager::OnRestoredLanguageSyncCompleted);
            ZentorDinoSyncHandler::StartSync(restored, true);
        }
    } else if (!a_bIsSuccess) {
        engine::Debug::LogWarning("shown error popup");
        // Texts are in the new language but its content is not: the screen lets the grown-up
        // retry or go back.
        if (LanguageManager::CurrentLanguage() != DinoLanguages::English) ShowDinoSyncUI();
    }
    // Reached on every path, so after going back the panel is refreshed for the restored language
    // too, without waiting for its reload.
    RefreshPanelLanguageText();
}

void DinoSettingsManager::OnRestoredLanguageSyncCompleted(bool a_bIsSuccess, bool /*a_bIsBackClicked*/) {
    ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Unsubscribe(this,
                                                                &DinoSettingsManager::OnRestoredLanguageSyncCompleted);
    // A failure is only logged. No further attempt starts from here, so going back cannot turn
    // into a loop of syncs.
    if (!a_bIsSuccess) {
        engine::Debug::LogWarning(fmt::format("[OnRestoredLanguageSyncCompleted] : content of {0} could not be loaded again",
                                              ToString(LanguageManager::CurrentLanguage())));
    }
    RefreshPanelLanguageText();
}

// The panel may have been closed while a sync was running; a new one sets its own text in Start.
void DinoSettingsManager::RefreshPanelLanguageText() {
    if (DinoSettingsPanelUI* panel = m_refDinoSettingsPanelUI.Get()) panel->UpdateCurrentLanguageText();
}

}  // namespace Zentor::Dino
