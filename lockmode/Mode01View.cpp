/*
 * Supplies the tabs, texts and start-up sequence of the first mode to the shared mode view. The
 * tables of buttons and views are tied together by the tab numbers of the enum. Loading waits for
 * the end of the frame, sets the buttons to their normal state and moves the camera; when the
 * camera arrives, the intro tab opens and the UI is told that loading is over.
 */
#include "lockmode/Mode01View.h"

#include "core/DinoLockModeAnalyticsData.h"
#include "lockmode/CustomTabButtonView.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/HelperAudioGuard.h"

#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

// The base class passes tabs around as plain int, and a scoped enum does not convert by itself.
constexpr int Tab(Mode01View::TabType a_eTab) { return static_cast<int>(a_eTab); }

}  // namespace

std::string Mode01View::DefaultInfoText() const { return DinoLockModeConstants::AboutMe(); }

std::vector<LMModeView::TabButtonEntry> Mode01View::TabButtons() const {
    using A = DinoLockModeAnalyticsData;
    return {{DinoLockModeConstants::SayHello(), Tab(TabType::INTRO), &A::OnAboutMeTabClicked},
            {DinoLockModeConstants::Height(), Tab(TabType::HEIGHT), &A::OnHeightTabClicked},
            {DinoLockModeConstants::Length(), Tab(TabType::LENGTH), &A::OnLengthTabClicked},
            {DinoLockModeConstants::Weight(), Tab(TabType::WEIGHT), &A::OnWeightTabClicked}};
}

std::vector<LMModeView::TabViewEntry> Mode01View::TabViews() const {
    return {{Tab(TabType::INTRO), "DinoLMAboutUI", "", "currentOpenTabView is null for about"},
            {Tab(TabType::HEIGHT), "HeightUIView", "height", "currentOpenTabView is null for height"},
            {Tab(TabType::LENGTH), "LengthUIView", "length", "currentOpenTabView is null for length"},
            {Tab(TabType::WEIGHT), "WeightUIView", "weight", "currentOpenTabView is null for weight"}};
}

std::string Mode01View::TabName(int tab) const {
    // NONE and numbers outside the enum both end at the last return: -1 and 7 each give "NONE".
    switch (static_cast<TabType>(tab)) {
    case TabType::INTRO: return "INTRO";
    case TabType::HEIGHT: return "HEIGHT";
    case TabType::LENGTH: return "LENGTH";
    case TabType::WEIGHT: return "WEIGHT";
    case TabType::NONE: break;
    }
    return "NONE";
}

std::string Mode01View::CompletedLog(size_t count) const { return fmt::format("Mode1 - Completed : {0}", count); }

void Mode01View::PlayerHelperAudioNextBtn() {
    // The next button is animated from the callback given to the guard, not by this method
    // directly.
    HelperAudioGuard::Play(NEXT_BUTTON_PREF_KEY, State().playedHelperAudioNextButton,
                           DinoLockModeConstants::Mode01HelperVO03(), [this] { AnimateNextButton(true); });
}

void Mode01View::AfterTabButtonsBuilt() {
    // This is the say hello button only because TabButtons() lists it first. If that order
    // changes, Load() hands the wrong button to OpenTab.
    if (!m_lstTabButtons.empty()) m_refSayHelloButton = m_lstTabButtons.front();
}

engine::Routine Mode01View::Load() {
    co_await engine::EndOfFrame();
    SetTabButtonsState("Normal");
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    // Without a manager the routine ends here, so the intro is not opened and OnModeLoadFinished
    // is not sent.
    if (manager == nullptr) co_return;
    // The callback runs when the camera move is done, and the view may be gone by then, so it
    // holds a ref and checks it.
    const engine::Ref<Mode01View> self(this);
    manager->MoveCameraToLocator("", [self] {
        Mode01View* view = self.Get();
        if (view == nullptr) return;
        view->OpenTab(Tab(TabType::INTRO), view->m_refSayHelloButton.Get());
        if (IDinoLockModeUI* ui = view->dinoLMUIManager.Get()) ui->OnModeLoadFinished();
    });
}

void Mode01View::BeforeShowTab(int tab) {
    // Only the intro stops a running voice-over and clears the title; the other three tabs pass
    // through unchanged.
    if (tab != Tab(TabType::INTRO)) return;
    if (DinoLockModeManager* manager = DinoLockModeManager::Instance()) manager->StopVOAudio();
    SetTitleText(false, "");
}

}  // namespace Zentor::Dino
