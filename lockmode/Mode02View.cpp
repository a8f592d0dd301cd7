/*
 * Supplies the second mode's tabs, texts and start-up sequence to the shared mode view. The enum
 * has five real tabs, but only pronunciation and diet have a button and a view; the other three
 * are served by fixed texts built here. Loading waits for the end of the frame, resets the buttons
 * and moves the camera, and the follow-up routine starts when the camera arrives. Two separate
 * flags and keys keep the opening voice-over apart from the one for the next button.
 */
#include "lockmode/Mode02View.h"

#include "core/DinoData.h"
#include "core/DinoLockModeAnalyticsData.h"
#include "engine/log/Debug.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/HelperAudioGuard.h"

#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

constexpr int Tab(Mode02View::TabType a_eTab) { return static_cast<int>(a_eTab); }

}  // namespace

std::string Mode02View::DefaultInfoText() const { return DinoLockModeConstants::MoreAboutMe(); }

std::vector<LMModeView::TabButtonEntry> Mode02View::TabButtons() const {
    using A = DinoLockModeAnalyticsData;
    // Tab numbers are not list positions: the second button carries 2 (DIET), because HABITAT
    // holds 1.
    return {{DinoLockModeConstants::SayMyName(), Tab(TabType::PRONUNCIATION), &A::OnPronunciationTabClicked},
            {DinoLockModeConstants::MyFavouriteFood(), Tab(TabType::DIET), &A::OnDietTabClicked}};
}

std::vector<LMModeView::TabViewEntry> Mode02View::TabViews() const {
    return {{Tab(TabType::PRONUNCIATION), "DinoLMPronunciationUI", "", "currentOpenTabView is null for pronunciation"},
            {Tab(TabType::DIET), "DietUIView", "diet", "currentOpenTabView is null for diet"}};
}

std::string Mode02View::TabName(int tab) const {
    switch (static_cast<TabType>(tab)) {
    case TabType::PRONUNCIATION: return "PRONUNCIATION";
    case TabType::HABITAT: return "HABITAT";
    case TabType::DIET: return "DIET";
    case TabType::LIFESPAN: return "LIFESPAN";
    case TabType::PERIOD: return "PERIOD";
    case TabType::NONE: break;
    }
    return "NONE";
}

std::string Mode02View::CompletedLog(size_t count) const { return fmt::format("Mode2 - Completed : {0}", count); }

float Mode02View::PlayHelperAuido() {
    // The guard's result is passed on to the caller, unlike in PlayerHelperAudioNextBtn, which
    // drops it.
    return HelperAudioGuard::Play(HELPER_AUDIO_PREF_KEY, State().playedHelperAudio, DinoLockModeConstants::Mode02HelperVO01());
}

void Mode02View::PlayerHelperAudioNextBtn() {
    HelperAudioGuard::Play(NEXT_BUTTON_PREF_KEY, State().playedHelperAudioNextButton,
                           DinoLockModeConstants::Mode02HelperVO02(), [this] { AnimateNextButton(true); });
}

void Mode02View::AfterTabButtonsBuilt() { engine::Debug::LogWarning("[Mode02View/InitModeView] : Init modeview 2 is done."); }

engine::Routine Mode02View::Load() {
    co_await engine::EndOfFrame();
    SetTabButtonsState("Normal");
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    // Without a manager the camera does not move, and AfterCamSet is not started.
    if (manager == nullptr) co_return;
    const engine::Ref<Mode02View> self(this);
    manager->MoveCameraToLocator("", [self] {
        // AfterCamSet is a routine, so it has to be started on the view; the ref is checked first
        // because the view may have gone during the move. No tab is opened here.
        if (Mode02View* view = self.Get()) view->StartCoroutine(view->AfterCamSet());
    });
}

void Mode02View::ShowTabWithoutView(int tab) {
    // Missing data gives empty strings instead of a null access, so the habitat title then ends
    // after its fixed words.
    const std::string category = dinoData != nullptr ? ToString(dinoData->Category) : std::string();
    const std::string period = dinoData != nullptr ? dinoData->TimePeriod : std::string();
    switch (static_cast<TabType>(tab)) {
    case TabType::HABITAT:
        SetTitleText(true, fmt::format("<size=100>My Habitat is {0}", category));
        SetInfoText(true, fmt::format("<size=90>{0}", "Where do I live?"));
        break;
    case TabType::LIFESPAN:
        SetTitleText(true, fmt::format("<size=100>My lipespan is {0}", "not decided"));
        SetInfoText(true, fmt::format("<size=90>{0}", "How long do I live?"));
        break;
    case TabType::PERIOD:
        SetTitleText(true, fmt::format("<size=100>I'm from Time period {0}", period));
        SetInfoText(true, fmt::format("<size=90>{0}", "Which time period I'm from?"));
        break;
    // Pronunciation and diet have entries in TabViews(), so they leave title and info text
    // untouched here.
    default: break;
    }
}

void Mode02View::CloseTabWithoutView(int tab) {
    // Limited to the three tabs whose info line ShowTabWithoutView fills. Add a new tab without a
    // view to both methods, or its info text stays behind.
    if (tab == Tab(TabType::HABITAT) || tab == Tab(TabType::LIFESPAN) || tab == Tab(TabType::PERIOD)) SetInfoText(true, "");
}

}  // namespace Zentor::Dino
