/*
 * Builds a mode's tab row and shared texts, then switches between its tabs. InitModeView finds the
 * children by name, makes the buttons and starts the mode's Load; a click goes to OpenTab, which
 * closes the previous tab and shows the next through a tab view or through the mode's own hooks. A
 * tab view is started only when the camera move calls back, so that callback checks the open tab,
 * the current view and the closing flag first. Tab views report completion to CompletedTab, which
 * counts distinct tabs towards the next-button hint.
 */
#include "lockmode/LMModeView.h"

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "lockmode/CustomTabButtonView.h"
#include "lockmode/DinoLockModeController.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/LMTabView.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zentor::Dino {
namespace {

// A missing child or component gives an empty reference instead of a failure. The setters below
// test for that and return, so a layout may lack one of these elements.
template <class T>
engine::Ref<T> ChildComponent(engine::Transform* a_refRoot, const char* a_strName) {
    engine::Transform* child = Helper::FindDeepChild(a_refRoot, a_strName);
    return engine::Ref<T>(child != nullptr ? child->GetGameObject()->GetComponent<T>() : nullptr);
}

engine::Ref<engine::Text> LocalizedText(engine::Transform* a_refRoot, const char* a_strName) {
    engine::Ref<engine::Text> text = ChildComponent<engine::Text>(a_refRoot, a_strName);
    // Code fills it; only its font follows the language.
    if (engine::Text* found = text.Get()) TextLocalizationExtension::AddDynamicLocalizationText(found);
    return text;
}

}  // namespace

void LMModeView::InitModeView(std::shared_ptr<DinoData> a_refDinoData, IDinoLockModeUI* a_refDinoLMUIManager,
                              engine::Camera* a_refUICamera) {
    if (DinoLockModeManager* manager = DinoLockModeManager::Instance()) manager->AllowCamInteraction(AllowsCamInteraction());
    dinoLMUIManager = InterfaceRef<IDinoLockModeUI>(a_refDinoLMUIManager);
    dinoData = std::move(a_refDinoData);
    refUICamera = engine::Ref<engine::Camera>(a_refUICamera);

    engine::Transform* root = GetTransform();
    titleText = LocalizedText(root, "TitleText");
    engine::Transform* background = Helper::FindDeepChild(root, "TitleBG");
    titleBG = engine::Ref<engine::GameObject>(background != nullptr ? background->GetGameObject() : nullptr);
    // In a mode without the button the reference stays empty and SetReplayButton has no effect.
    if (HasReplayButton()) replayButton = ChildComponent<engine::Button>(root, "ReplayButton");
    infoText = LocalizedText(root, "InfoText");
    buttonsPanel = engine::Ref<engine::Transform>(Helper::FindDeepChild(root, "ButtonsPanel"));

    if (engine::Transform* panel = buttonsPanel.Get()) {
        if (auto* layout = panel->GetGameObject()->GetComponent<engine::HorizontalLayoutGroup>()) {
            // Other languages keep the spacing set in the layout.
            if (LanguageManager::CurrentLanguage() == DinoLanguages::Korean) layout->SetSpacing(KoreanButtonsSpacing());
            if (LanguageManager::CurrentLanguage() == DinoLanguages::Japanese) layout->SetSpacing(JapaneseButtonsSpacing());
        }
        DinoLockModeManager* manager = DinoLockModeManager::Instance();
        auto buttonTemplate = manager != nullptr ? manager->LoadObject(TAB_BUTTON_TEMPLATE_NAME) : nullptr;
        if (buttonTemplate != nullptr) {
            const engine::Ref<LMModeView> self(this);
            for (const TabButtonEntry& entry : TabButtons()) {
                engine::GameObject* instance = engine::Instantiate(buttonTemplate, panel);
                if (instance == nullptr) continue;
                auto* button = instance->GetComponent<CustomTabButtonView>();
                // A template that brings its own button view keeps it as it is.
                if (button == nullptr) {
                    button = instance->AddComponent<CustomTabButtonView>();
                    const engine::Ref<CustomTabButtonView> buttonRef(button);
                    // The handler can outlive this loop, so it copies the entry, whose list is a
                    // temporary, and holds the view and button by weak references that read empty
                    // once they are gone.
                    button->Init(entry.label, [self, buttonRef, entry] {
                        LMModeView* view = self.Get();
                        if (view == nullptr) return;
                        // The pointer to member is called without a null check and defaults to
                        // null, so each entry in TabButtons must set countClick.
                        if (DinoLockModeController* state = DinoLockModeController::Instance()) {
                            (state->LockModeAnalytics.*entry.countClick)();
                        }
                        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
                        view->OpenTab(entry.tab, buttonRef.Get());
                    });
                }
                m_lstTabButtons.push_back(engine::Ref<CustomTabButtonView>(button));
            }
        }
    }

    AfterTabButtonsBuilt();
    // The mode opens with no title and no replay button, but with its info text visible: the empty
    // message selects the mode's default text.
    SetTitleText(false, "");
    SetReplayButton(false, {});
    SetInfoText(true, "");
    // Started last, so that Load finds the buttons built and the shared texts reset.
    StartCoroutine(Load());
}

void LMModeView::SetTabButtonsState(const std::string& state) {
    engine::Transform* panel = buttonsPanel.Get();
    if (panel == nullptr) return;
    for (engine::Transform* child : panel->Children()) {
        if (auto* animator = child->GetGameObject()->GetComponent<engine::Animator>()) animator->Play(state);
    }
}

void LMModeView::SetTitleText(bool doShow, const std::string& msg) {
    engine::Text* text = titleText.Get();
    if (text == nullptr) return;
    text->GetGameObject()->SetActive(doShow);
    if (engine::GameObject* background = titleBG.Get()) background->SetActive(doShow);
    if (doShow) text->SetText(msg);
}

void LMModeView::SetInfoText(bool doShow, const std::string& msg) {
    engine::Text* text = infoText.Get();
    if (text == nullptr) return;
    text->GetGameObject()->SetActive(doShow);
    if (doShow) text->SetText(msg.empty() ? DefaultInfoText() : msg);
}

void LMModeView::SetReplayButton(bool doShow, std::function<void()> onClickAction) {
    engine::Button* button = replayButton.Get();
    if (button == nullptr) return;
    button->GetGameObject()->SetActive(doShow);
    // Cleared even when no new action is given, so a replay action of the previous tab cannot fire
    // in the next one, and repeated calls replace the action instead of stacking it.
    button->OnClick().RemoveAllListeners();
    if (onClickAction) button->OnClick().AddListener(this, std::move(onClickAction));
}

void LMModeView::AnimateNextButton(bool doAnimate) {
    if (IDinoLockModeUI* ui = dinoLMUIManager.Get()) ui->AnimateNextButton(doAnimate);
}

engine::GameObject* LMModeView::LoadTabObject(const std::string& objName) {
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    auto asset = manager != nullptr ? manager->LoadObject(objName) : nullptr;
    engine::GameObject* instance = asset != nullptr ? engine::Instantiate(asset, GetTransform()) : nullptr;
    if (instance == nullptr) {
        engine::Debug::LogWarning(fmt::format("[LMModeView/LoadTabObject] : Object not found in resources - {0}", objName));
    }
    return instance;
}

std::optional<LMModeView::TabViewEntry> LMModeView::FindTabView(int tabType) const {
    for (TabViewEntry& entry : TabViews()) {
        // TabViews returns a new list on each call, so moving an entry out of it costs nothing. An
        // empty result tells OpenTab and CloseTab to use the hooks for tabs without a view.
        if (entry.tab == tabType) return std::move(entry);
    }
    return std::nullopt;
}

void LMModeView::OpenTab(int tabType, CustomTabButtonView* button) {
    // Comes before the check for an already open tab, so any click ends the buttons' glow.
    SetTabButtonsState("Normal");
    if (tabType == currentOpenTab) {
        engine::Debug::LogWarning(fmt::format("[{0}/OpenTab] : Tab Already Opened = {1}", ViewName(), TabName(tabType)));
        return;
    }
    if (LogsTabSwitches()) {
        engine::Debug::LogWarning(fmt::format("[{0}/OpenTab] : OpenTab = {1}, CurrOpenTab = {2}", ViewName(),
                                              TabName(tabType), TabName(currentOpenTab)));
    }
    // The old tab is closed while currentOpenTab and currentOpenTabView still describe it; further
    // down both are given to the new tab.
    if (currentOpenTab != NONE) CloseTab(currentOpenTab);

    if (CustomTabButtonView* highlighted = currentCustomTabBtnView.Get()) highlighted->HighlightButton(false);
    // Set before the tab is shown, because the camera callback asks IsTabOpen and would otherwise
    // reject the new view.
    currentOpenTab = tabType;
    currentCustomTabBtnView = engine::Ref<CustomTabButtonView>(button);
    if (button != nullptr) button->HighlightButton(true);

    BeforeShowTab(tabType);
    if (const std::optional<TabViewEntry> entry = FindTabView(tabType)) {
        ShowTabWithView(*entry);
    } else {
        ShowTabWithoutView(tabType);
    }
    if (IDinoLockModeUI* ui = dinoLMUIManager.Get()) ui->SetupNextAndPreviousButtons();
}

void LMModeView::ShowTabWithView(const TabViewEntry& entry) {
    // Without the template the tab stays open with nothing in it.
    engine::GameObject* instance = LoadTabObject(entry.templateName);
    if (instance == nullptr) return;
    auto* view = instance->GetComponent<LMTabView>();
    if (view == nullptr) {
        engine::Debug::LogWarning(entry.missingViewWarning);
        return;
    }
    currentOpenTabView = engine::Ref<LMTabView>(view);
    // The entry stays after the tab is closed, so a completion is credited to the tab this view
    // was made for, not to whichever tab is open by then.
    m_lstOpenedTabViews.emplace_back(currentOpenTabView, entry.tab);
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    if (manager == nullptr) return;
    const engine::Ref<LMModeView> self(this);
    const engine::Ref<LMTabView> viewRef(view);
    const int tab = entry.tab;
    // The tab number alone is not enough for the callback. If the child opens tab 1, goes to tab 2
    // and returns to tab 1, a late callback from the first visit finds tab 1 open again, but the
    // current view is a new instance, so comparing views rejects it.
    manager->MoveCameraToLocator(entry.locator, [self, viewRef, tab] {
        LMModeView* modeView = self.Get();
        // A tab closed before the camera arrived is never started.
        if (modeView == nullptr || !modeView->IsTabOpen(tab) || modeView->currentOpenTabView.Get() != viewRef.Get()) return;
        if (LMTabView* tabView = viewRef.Get()) tabView->InitView(modeView->dinoData, modeView);
    });
}

// Leaves currentOpenTab unchanged: OpenTab overwrites it next, and HideModeView relies on the
// closing flag instead. With NONE it still stops the voice-over and clears the shared texts.
void LMModeView::CloseTab(int tabType) {
    if (LogsTabSwitches()) {
        engine::Debug::LogWarning(fmt::format("[{0}/CloseTab] : CloseTab = {1}", ViewName(), TabName(tabType)));
    }
    if (DinoLockModeManager* manager = DinoLockModeManager::Instance()) manager->StopVOAudio();
    SetTitleText(false, "");
    SetInfoText(false, "");
    SetReplayButton(false, {});
    if (tabType == NONE) return;
    if (FindTabView(tabType)) {
        if (LMTabView* view = currentOpenTabView.Get()) view->HideView();
        currentOpenTabView.Reset();
    } else {
        CloseTabWithoutView(tabType);
    }
}

void LMModeView::HideModeView() {
    // Set first, because currentOpenTab keeps its value during the delayed destruction; the flag
    // makes IsTabOpen false, so a camera move that ends in that time starts nothing.
    m_bIsClosing = true;
    const bool wasTabOpen = currentOpenTab != NONE;
    CloseTab(currentOpenTab);
    if (!wasTabOpen) {
        currentCustomTabBtnView.Reset();
        engine::Destroy(GetGameObject());
        return;
    }
    // The object lives on for the delay, and hiding the buttons keeps the child from opening
    // another tab meanwhile.
    if (engine::Transform* panel = buttonsPanel.Get()) panel->GetGameObject()->SetActive(false);
    engine::Destroy(GetGameObject(), CLOSE_DELAY_SECONDS);
}

void LMModeView::TabViewInitFinished() {
    if (!LogsTabSwitches()) return;
    engine::Debug::Log(fmt::format("[{0}/TabViewInitFinished] : finished loading tab View {1}", ViewName(),
                                   TabName(currentOpenTab)));
}

void LMModeView::CompletedTab(LMTabView* tab) {
    auto opened = std::find_if(m_lstOpenedTabViews.begin(), m_lstOpenedTabViews.end(),
                               [tab](const auto& entry) { return tab != nullptr && entry.first.Get() == tab; });
    if (opened == m_lstOpenedTabViews.end()) {
        engine::Debug::LogWarning(fmt::format(
            "WWWWWWWWWW :: [{0}/CompletedTab] : Completion from a tab view this mode did not open", ViewName()));
        return;
    }
    const int completed = opened->second;
    // Reopening a tab makes a second view with the same tab number, which counts once.
    if (std::find(completedTabs.begin(), completedTabs.end(), completed) != completedTabs.end()) return;
    // A mode without a hint records nothing.
    if (CompletionsForHint() == 0) {
        engine::Debug::LogWarning(CompletedLog(completedTabs.size()));
        return;
    }
    completedTabs.push_back(completed);
    engine::Debug::LogWarning(CompletedLog(completedTabs.size()));
    // Tested for equality so the hint plays once. With a target of 2 and completions from tabs 0,
    // 0 and 1, the repeat returns early and tab 1 brings the size to 2; a third tab makes it 3 and
    // plays nothing.
    if (completedTabs.size() == CompletionsForHint()) PlayerHelperAudioNextBtn();
}

engine::Routine LMModeView::AfterCamSet() {
    // A length of 0 means no voice-over is playing, so the glow and the wait are skipped and the
    // load is reported finished at once.
    const float length = PlayHelperAuido();
    if (length > 0) {
        SetTabButtonsState("Highlight");
        co_await engine::WaitForSeconds(length);
        SetTabButtonsState("Normal");
    }
    if (IDinoLockModeUI* ui = dinoLMUIManager.Get()) ui->OnModeLoadFinished();
}

}  // namespace Zentor::Dino
