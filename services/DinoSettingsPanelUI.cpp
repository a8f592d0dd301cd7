/*
 * Fills the settings panel and passes its clicks on. Start sets up the version, login and language
 * parts; later the login part is refreshed when a login ends, and the language part when
 * DinoSettingsManager reports a finished sync. Contact, rate-us, language and back clicks are
 * forwarded to that manager only while it is alive. Login and the developer panel are handled here
 * without it.
 */
#include "services/DinoSettingsPanelUI.h"

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/device/DeviceInfo.h"
#include "engine/scene/FieldCodec.h"
#include "services/DinoLoginHandler.h"
#include "services/DinoSettingsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Zentor::Dino {
namespace {

// Accepts a reference that is unset or whose object is gone, so callers need no test of their own.
void SetActive(const engine::Ref<engine::GameObject>& a_refObject, bool a_bActive) {
    if (engine::GameObject* object = a_refObject.Get()) object->SetActive(a_bActive);
}

// Each search resumes behind the text just inserted, so a replacement that contains the pattern is
// not expanded again. Replacing "a" with "aa" in "a-a" gives "aa-aa" and stops.
std::string ReplaceAll(std::string a_strText, const std::string& a_strFrom, const std::string& a_strTo) {
    // An empty pattern is found at every position, even at the end, so the loop below would never
    // finish.
    if (a_strFrom.empty()) return a_strText;
    for (size_t at = a_strText.find(a_strFrom); at != std::string::npos; at = a_strText.find(a_strFrom, at + a_strTo.size())) {
        a_strText.replace(at, a_strFrom.size(), a_strTo);
    }
    return a_strText;
}

}  // namespace

void DinoSettingsPanelUI::Describe(engine::TypeBuilder<DinoSettingsPanelUI>& type) {
    type.Field("m_refAppUpdateButton", &DinoSettingsPanelUI::m_refAppUpdateButton)
        .Field("m_appUpdateText", &DinoSettingsPanelUI::m_appUpdateText)
        .Field("m_refNotLoggedInHolder", &DinoSettingsPanelUI::m_refNotLoggedInHolder)
        .Field("m_refLoggedInHolder", &DinoSettingsPanelUI::m_refLoggedInHolder)
        .Field("m_refEmailField", &DinoSettingsPanelUI::m_refEmailField)
        .Field("m_currLanguage", &DinoSettingsPanelUI::m_currLanguage)
        .Field("m_refVersionNumber", &DinoSettingsPanelUI::m_refVersionNumber)
        .Field("m_refDeveloperOptionsBtn", &DinoSettingsPanelUI::m_refDeveloperOptionsBtn)
        .Field("m_refDeveloperPanel", &DinoSettingsPanelUI::m_refDeveloperPanel)
        .Method("OnLoginClicked", &DinoSettingsPanelUI::OnLoginClicked)
        .Method("OnEmailClicked", &DinoSettingsPanelUI::OnEmailClicked)
        .Method("OnUSNumberClicked", &DinoSettingsPanelUI::OnUSNumberClicked)
        .Method("OnINNumberClicked", &DinoSettingsPanelUI::OnINNumberClicked)
        .Method("OnRateUsClicked", &DinoSettingsPanelUI::OnRateUsClicked)
        .Method("OnBackClicked", &DinoSettingsPanelUI::OnBackClicked)
        .Method("OnLanguageSelectionClick", &DinoSettingsPanelUI::OnLanguageSelectionClick)
        .Method("OnDeveloperOptionsClicked", &DinoSettingsPanelUI::OnDeveloperOptionsClicked)
        .Method("OnExitDeveloperPanelClicked", &DinoSettingsPanelUI::OnExitDeveloperPanelClicked)
        .Method("UpdateCurrentLanguageText", &DinoSettingsPanelUI::UpdateCurrentLanguageText);
}

void DinoSettingsPanelUI::Start() {
    TextLocalizationExtension::AddDynamicLocalizationText(m_appUpdateText.Get());
    TextLocalizationExtension::AddDynamicLocalizationText(m_refEmailField.Get());
    TextLocalizationExtension::AddDynamicLocalizationText(m_currLanguage.Get());
    TextLocalizationExtension::AddDynamicLocalizationText(m_refVersionNumber.Get());
    if (engine::Text* version = m_refVersionNumber.Get()) version->SetText("V" + engine::DeviceInfo::AppVersion());
    // Hidden at the start whatever state the template left it in; the button that opens it is
    // shown in debug builds alone.
    ShowDeveloperPanel(false);
    SetActive(m_refDeveloperOptionsBtn, GameConfig::IsDebugBuild());
    UpdateLoginHolders();
    UpdateCurrentLanguageText();
}

// The login event is static and outlives the panel, which may be closed while a login is still
// open.
void DinoSettingsPanelUI::OnDestroy() { DinoLoginHandler::OnLoginFinished.Unsubscribe(this, &DinoSettingsPanelUI::OnLoginFinished); }

// Shows exactly one of the two holders. The e-mail is written only when logged in; otherwise its
// holder is hidden and the old text does not matter.
void DinoSettingsPanelUI::UpdateLoginHolders() {
    const bool isLoggedIn = DinoLoginHandler::IsLoggedIn();
    SetActive(m_refLoggedInHolder, isLoggedIn);
    SetActive(m_refNotLoggedInHolder, !isLoggedIn);
    if (isLoggedIn) {
        if (engine::Text* email = m_refEmailField.Get()) email->SetText(DinoLoginHandler::UserEmail());
    }
}

// Takes two lookups. The language's name in lower case forms a key, so "English" would give
// "english_text", and the text found there replaces the placeholder in the sentence. A sentence
// "Now: [__CURRENTLANGUAGE__]" with the name "Hindi" becomes "Now: Hindi".
void DinoSettingsPanelUI::UpdateCurrentLanguageText() {
    std::string name = ToString(LanguageManager::CurrentLanguage());
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string languageName = LanguageManager::GetUIContentFromKey(fmt::format("{0}_text", name));
    if (engine::Text* text = m_currLanguage.Get()) {
        text->SetText(ReplaceAll(LanguageManager::GetUIContentFromKey(CURRENT_LANGUAGE_TEXT_KEY),
                                 CURRENT_LANGUAGE_PLACEHOLDER, languageName));
    }
}

void DinoSettingsPanelUI::ShowDeveloperPanel(bool a_bShow) { SetActive(m_refDeveloperPanel, a_bShow); }

void DinoSettingsPanelUI::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

// Subscribed before the login is shown, so that even an immediate result is heard; OnLoginFinished
// ends the subscription.
void DinoSettingsPanelUI::OnLoginClicked() {
    DinoLoginHandler::OnLoginFinished.Subscribe(this, &DinoSettingsPanelUI::OnLoginFinished);
    DinoLoginHandler::ShowLogin(Mintaloom::MintaloomLoginSource::Settings, true, false);
}

// The result flag is not needed, because UpdateLoginHolders asks DinoLoginHandler for the current
// state; a cancelled login therefore leaves the right holder showing.
void DinoSettingsPanelUI::OnLoginFinished(bool /*a_bDidLogin*/) {
    DinoLoginHandler::OnLoginFinished.Unsubscribe(this, &DinoSettingsPanelUI::OnLoginFinished);
    UpdateLoginHolders();
}

// Opens no link itself: the manager puts the gate in front, as it does for both phone numbers.
void DinoSettingsPanelUI::OnEmailClicked() {
    if (DinoSettingsManager* manager = DinoSettingsManager::Instance.Get()) manager->OnEmailClicked();
}

void DinoSettingsPanelUI::OnUSNumberClicked() {
    if (DinoSettingsManager* manager = DinoSettingsManager::Instance.Get()) manager->OnUSNumberClicked();
}

void DinoSettingsPanelUI::OnINNumberClicked() {
    if (DinoSettingsManager* manager = DinoSettingsManager::Instance.Get()) manager->OnINNumberClicked();
}

// Tracked before the gate appears, so the event counts presses of the button and not ratings
// given.
void DinoSettingsPanelUI::OnRateUsClicked() {
    Mintaloom::MintaloomAnalyticsManager::Track("OnRateUsClicked", true);
    PlayClick();
    if (DinoSettingsManager* manager = DinoSettingsManager::Instance.Get()) manager->OnRateUsClicked();
}

// The manager destroys this panel's object during the call, so the sound is played first and
// nothing should touch the panel afterwards.
void DinoSettingsPanelUI::OnBackClicked() {
    PlayClick();
    if (DinoSettingsManager* manager = DinoSettingsManager::Instance.Get()) manager->OnBackClicked();
}

// Unlike the contacts, this goes to the selection screen without the manager's gate.
void DinoSettingsPanelUI::OnLanguageSelectionClick() {
    if (DinoSettingsManager* manager = DinoSettingsManager::Instance.Get()) manager->ShowLanguageSelection();
}

void DinoSettingsPanelUI::OnDeveloperOptionsClicked() { ShowDeveloperPanel(true); }

void DinoSettingsPanelUI::OnExitDeveloperPanelClicked() { ShowDeveloperPanel(false); }

}  // namespace Zentor::Dino
