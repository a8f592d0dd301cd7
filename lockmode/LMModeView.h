#pragma once

#include "core/DinoLockModeAnalyticsData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lockmode/DinoLMStates.h"
#include "lockmode/IDinoLockModeUI.h"
#include "lockmode/InterfaceRef.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zentor::Dino {

class CustomTabButtonView;
class DinoData;
class LMTabView;

// One guided mode of the close-up: a row of tab buttons, a title on its background, an info
// text and a replay button shared by its tabs, and at most one open tab at a time. This base
// builds the view, opens, switches and closes tabs and takes the view down; each mode says
// which tabs it has and what its own tabs do.
class LMModeView : public engine::Component {
public:
    static inline const std::string TAB_BUTTON_TEMPLATE_NAME = "TabButton";
    static constexpr int NONE = -1;
    // Leaves a closing tab view time for its closing animation.
    static constexpr double CLOSE_DELAY_SECONDS = 1.0;

    InterfaceRef<IDinoLockModeUI> dinoLMUIManager;
    std::shared_ptr<DinoData> dinoData;
    // Set by the UI driver right after InitModeView.
    DinoLMStates modeState = DinoLMStates::Setup;
    engine::Ref<engine::Camera> refUICamera;

    engine::Ref<engine::GameObject> titleBG;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Transform> buttonsPanel;
    engine::Ref<engine::Button> replayButton;
    int currentOpenTab = NONE;
    engine::Ref<LMTabView> currentOpenTabView;
    engine::Ref<CustomTabButtonView> currentCustomTabBtnView;
    std::vector<int> completedTabs;

    virtual void InitModeView(std::shared_ptr<DinoData> a_refDinoData, IDinoLockModeUI* a_refDinoLMUIManager,
                              engine::Camera* a_refUICamera);
    virtual void HideModeView();
    virtual void TabViewInitFinished();
    virtual void SetTitleText(bool doShow, const std::string& msg);
    // An empty text shows the mode's default.
    virtual void SetInfoText(bool doShow, const std::string& msg);
    virtual void SetReplayButton(bool doShow, std::function<void()> onClickAction);
    // A report from a tab view this view opened; it credits that view's own tab.
    virtual void CompletedTab(LMTabView* tab);

    void AnimateNextButton(bool doAnimate);
    // The template instantiated under this view, or null (with a warning).
    engine::GameObject* LoadTabObject(const std::string& objName);

protected:
    struct TabButtonEntry {
        std::string label;
        int tab = NONE;
        void (DinoLockModeAnalyticsData::*countClick)() = nullptr;
    };
    // A tab shown by a tab view: its template, the camera locator it is seen from, and the
    // warning when the template lacks the view.
    struct TabViewEntry {
        int tab = NONE;
        std::string templateName;
        std::string locator;
        std::string missingViewWarning;
    };

    // What each mode says.
    virtual std::string ViewName() const = 0;
    virtual bool AllowsCamInteraction() const = 0;
    virtual bool HasReplayButton() const = 0;
    virtual float KoreanButtonsSpacing() const = 0;
    virtual float JapaneseButtonsSpacing() const = 0;
    virtual std::string DefaultInfoText() const = 0;
    virtual std::vector<TabButtonEntry> TabButtons() const = 0;
    virtual std::vector<TabViewEntry> TabViews() const = 0;
    virtual std::string TabName(int tab) const = 0;
    // Whether switches between tabs are logged (modes 2 and 3).
    virtual bool LogsTabSwitches() const = 0;
    // Distinct completions that bring the next-button hint; 0: completions are not recorded.
    virtual size_t CompletionsForHint() const = 0;
    virtual std::string CompletedLog(size_t count) const = 0;
    virtual void PlayerHelperAudioNextBtn() {}
    // The mode's helper voice-over while its tab buttons glow (modes 2 and 3); its length.
    virtual float PlayHelperAuido() { return 0; }
    // Right after the buttons are made, before the shared texts are set.
    virtual void AfterTabButtonsBuilt() {}
    virtual engine::Routine Load() = 0;
    // Before a tab is shown, with or without a view.
    virtual void BeforeShowTab(int /*tab*/) {}
    virtual void ShowTabWithoutView(int /*tab*/) {}
    virtual void CloseTabWithoutView(int /*tab*/) {}

    void OpenTab(int tabType, CustomTabButtonView* button);
    void CloseTab(int tabType);
    void SetTabButtonsState(const std::string& state);
    // The shared end of the loads of modes 2 and 3: the helper voice-over with the buttons
    // aglow, then the next and previous buttons.
    engine::Routine AfterCamSet();
    // Whether this view is still showing that tab (camera-move actions check it); a view on
    // its way out shows none.
    bool IsTabOpen(int tabType) const { return !m_bIsClosing && currentOpenTab == tabType; }

    std::vector<engine::Ref<CustomTabButtonView>> m_lstTabButtons;

private:
    void ShowTabWithView(const TabViewEntry& entry);
    std::optional<TabViewEntry> FindTabView(int tabType) const;

    // Each tab view this view made and the tab it shows.
    std::vector<std::pair<engine::Ref<LMTabView>, int>> m_lstOpenedTabViews;
    bool m_bIsClosing = false;
};

}  // namespace Zentor::Dino
