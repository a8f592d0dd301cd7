/*
 * Drives the language choice from a parental gate through the language screen to one completion
 * event. The open gate and screen live in shared static state, so a step can find and remove what
 * an earlier one opened. Solving the gate opens the screen, which hands its result to
 * OnLanguageSetupDone. Each ending drops its gate or screen before it raises the event, so
 * subscribers can start the next step at once.
 */
#include "services/LanguageSelectionHandler.h"

#include "core/DinoMiscConstants.h"
#include "core/FontUpdater.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/TemplateAsset.h"
#include "services/LanguageSelectionUI.h"
#include "services/MintaloomParentalManager.h"
#include "services/ServiceObject.h"

#include <algorithm>
#include <any>
#include <cctype>

namespace Zentor::Dino {
namespace {

struct LanguageFlowState {
    engine::Ref<Mintaloom::MintaloomParentalManager> parentalManager;
    engine::Ref<LanguageSelectionUI> languageSelectionUI;
};

LanguageFlowState& State() {
    static engine::StaticState<LanguageFlowState> state;
    return *state;
}

const engine::StaticReset kOnLanguageSelectionCompleted(LanguageSelectionHandler::OnLanguageSelectionCompleted);

std::string LowerCaseName(DinoLanguages a_eLanguage) {
    std::string name = ToString(a_eLanguage);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

LanguageSelectionUI* LanguageSelectionHandler::languageSelectionUI() { return State().languageSelectionUI.Get(); }

void LanguageSelectionHandler::ShowLanguageSelection(bool isInitialSetup) {
    const bool firstSetupDone = GameConfig::GameConfigData()->IsFirstTimeSetupDone;
    // Only a set-up call is cut short here. A call with false goes on to the gate even when the
    // first set-up is done.
    if (isInitialSetup && firstSetupDone) {
        engine::Debug::Log("CurrentLangauge : " + ToString(LanguageManager::CurrentLanguage()));
        OnLanguageSelectionCompleted.Invoke(false, false);
        return;
    }
    LanguageFlowState& state = State();
    // A gate that is still alive is used again, so two calls in a row do not leave two gates
    // behind.
    if (!state.parentalManager.IsAlive()) state.parentalManager = Mintaloom::MintaloomParentalManager::Create();
    Mintaloom::MintaloomParentalManager* gate = state.parentalManager.Get();
    gate->ParentalSolved.Subscribe(&LanguageSelectionHandler::OnParentalSolved);
    gate->ParentalClosed.Subscribe(&LanguageSelectionHandler::OnParentalClosed);
    // The first set-up cannot be left: no close button then.
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), !isInitialSetup, true, true);
}

void LanguageSelectionHandler::DropParental() { ServiceObject::Destroy(State().parentalManager); }

void LanguageSelectionHandler::OnParentalSolved() {
    DropParental();
    OnFirstTimeUserParentalSolved();
}

void LanguageSelectionHandler::OnParentalClosed() {
    DropParental();
    // A closed gate is reported with both flags false, the same result as a skipped set-up, so
    // subscribers cannot tell the two apart.
    OnLanguageSelectionCompleted.Invoke(false, false);
}

void LanguageSelectionHandler::OnFirstTimeUserParentalSolved() {
    RemoveLanguageSelectionUI();
    engine::GameObject* screen = engine::Instantiate(DinoMiscConstants::DINO_LANGUAGE_SELECTION_TEMPLATE_NAME);
    LanguageSelectionUI* ui = screen != nullptr ? screen->GetComponent<LanguageSelectionUI>() : nullptr;
    if (ui == nullptr) {
        // Without a screen the flow still ends, with the language kept.
        if (screen != nullptr) engine::Destroy(screen);
        OnLanguageSelectionCompleted.Invoke(false, false);
        return;
    }
    // Stored before Init, so the screen can already be found and removed while it sets itself up.
    State().languageSelectionUI = engine::Ref<LanguageSelectionUI>(ui);
    ui->Init(!GameConfig::GameConfigData()->IsFirstTimeSetupDone);
}

void LanguageSelectionHandler::RemoveLanguageSelectionUI() {
    if (LanguageSelectionUI* ui = State().languageSelectionUI.Get()) engine::Destroy(ui->GetGameObject());
    State().languageSelectionUI.Reset();
}

void LanguageSelectionHandler::OnLanguageSetupDone(bool isBackClicked, DinoLanguages language) {
    // Compared before the switch, because OnLanguageChangeTo makes the new language the current
    // one and the comparison would then always find them equal.
    const bool isChanged = language != LanguageManager::CurrentLanguage();
    if (isChanged) OnLanguageChangeTo(language);
    // This destroys the screen whose button handler usually led here, so callers in the screen
    // should do nothing with it after this call returns.
    RemoveLanguageSelectionUI();
    OnLanguageSelectionCompleted.Invoke(isBackClicked, isChanged);
}

void LanguageSelectionHandler::OnLanguageChangeTo(DinoLanguages language) {
    // The order matters: the language is stored and made current, then its texts and fonts are put
    // in place, and only then is the update propagated, so that whatever refreshes itself finds
    // the new content.
    GameConfig::UdpateCurrentLanguage(language);
    LanguageManager::SetCurrentLanguage(language);
    LanguageManager::UpdateUIContent(language);
    FontUpdater::UpdateLanguageFonts(language);
    LanguageManager::PropagateLanguageUpdate();
    // Analytics gets the name in lower case, so a language called "English" is reported as
    // "english" both in the event and in the registered property.
    const std::string name = LowerCaseName(language);
    AnalyticsDictionary properties;
    properties["language_selected"] = std::any(name);
    Mintaloom::MintaloomAnalyticsManager::Track("LanguageSelected", properties, true);
    Mintaloom::MintaloomAnalyticsManager::Register("CurrentLanguage", std::any(name));
}

}  // namespace Zentor::Dino
