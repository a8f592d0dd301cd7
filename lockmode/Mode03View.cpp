/*
 * Supplies the third mode, where two of the three tabs act on the dinosaur itself instead of
 * opening a view. For those two, showing a tab sets the title, sends the camera off and finishes
 * the set-up only when the camera arrives and the tab is still open. Closing the tab undoes the
 * set-up through the same manager calls with false and stops the sound. The dinosaur's category
 * decides whether the wording speaks of walking, swimming or flying.
 */
#include "lockmode/Mode03View.h"

#include "core/DinoData.h"
#include "core/DinoLockModeAnalyticsData.h"
#include "engine/log/Debug.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/HelperAudioGuard.h"

#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

constexpr int Tab(Mode03View::TabType a_eTab) { return static_cast<int>(a_eTab); }

// Missing data counts as a land animal, so the captions fall back to walking and no caller has to
// test for null.
DinoCategory CategoryOf(const std::shared_ptr<DinoData>& a_refData) {
    return a_refData != nullptr ? a_refData->Category : DinoCategory::Land;
}

}  // namespace

std::string Mode03View::DefaultInfoText() const { return DinoLockModeConstants::FunFacts(); }

std::vector<LMModeView::TabButtonEntry> Mode03View::TabButtons() const {
    using A = DinoLockModeAnalyticsData;
    const DinoCategory category = CategoryOf(dinoData);
    // Only the caption depends on the category. All three wordings keep the same tab number and
    // analytics call, so a swimming dinosaur still opens FREE_LOOK.
    const std::string watchMe = category == DinoCategory::Water ? DinoLockModeConstants::WatchMeSwim()
                                : category == DinoCategory::Air ? DinoLockModeConstants::WatchMeFly()
                                                                : DinoLockModeConstants::WatchMeWalk();
    return {{DinoLockModeConstants::AllMySecrets(), Tab(TabType::EXTRA_INFO), &A::OnFunFactsTabClicked},
            {DinoLockModeConstants::HearMeRoar(), Tab(TabType::DINO_AUDIO), &A::OnAudiosTabClicked},
            {watchMe, Tab(TabType::FREE_LOOK), &A::OnWalkTabClicked}};
}

std::vector<LMModeView::TabViewEntry> Mode03View::TabViews() const {
    // Hear me roar and the free look have no entry because ShowTabWithoutView and
    // CloseTabWithoutView handle them.
    return {{Tab(TabType::EXTRA_INFO), "ExtraInfoView", "", "currentOpenTabView is null for extra info"}};
}

std::string Mode03View::TabName(int tab) const {
    switch (static_cast<TabType>(tab)) {
    case TabType::EXTRA_INFO: return "EXTRA_INFO";
    case TabType::DINO_AUDIO: return "DINO_AUDIO";
    case TabType::FREE_LOOK: return "FREE_LOOK";
    case TabType::NONE: break;
    }
    return "NONE";
}

std::string Mode03View::CompletedLog(size_t count) const { return fmt::format("Mode3 - Completed tabs : {0}", count); }

float Mode03View::PlayHelperAuido() {
    return HelperAudioGuard::Play(HELPER_AUDIO_PREF_KEY, State().playedHelperAudio, DinoLockModeConstants::Mode03HelperVO01());
}

void Mode03View::AfterTabButtonsBuilt() { engine::Debug::LogWarning("[Mode03View/InitModeView] : Init modeview 3 is done."); }

engine::Routine Mode03View::Load() {
    co_await engine::EndOfFrame();
    SetTabButtonsState("Normal");
    // The camera goes to the dinosaur through the orbit's set-up.
    StartCoroutine(AfterCamSet());
}

void Mode03View::HideModeView() {
    // Camera interaction is switched off before the view hides. The base call below must stay,
    // since this override replaces it.
    if (DinoLockModeManager* manager = DinoLockModeManager::Instance()) manager->AllowCamInteraction(false);
    LMModeView::HideModeView();
}

void Mode03View::ShowTabWithoutView(int tab) {
    if (tab == Tab(TabType::DINO_AUDIO)) {
        SetTitleText(true, DinoLockModeConstants::TapToRoar());
    } else if (tab == Tab(TabType::FREE_LOOK)) {
        const DinoCategory category = CategoryOf(dinoData);
        // Makes the same choice as TabButtons(), so the title matches the button that was tapped;
        // keep the two in step.
        SetTitleText(true, category == DinoCategory::Water ? DinoLockModeConstants::TapToSwim()
                           : category == DinoCategory::Air ? DinoLockModeConstants::TapToFly()
                                                           : DinoLockModeConstants::TapToWalk());
    } else {
        // Other tabs leave before the info text is cleared and the camera is moved.
        return;
    }
    SetInfoText(false, "");
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    if (manager == nullptr) return;
    const engine::Ref<Mode03View> self(this);
    // Copied into the callback so that the arrival is checked against the tab that asked for the
    // move, not whichever is open by then.
    const auto shown = static_cast<TabType>(tab);
    manager->MoveCameraToLocator("", [self, shown] {
        if (Mode03View* view = self.Get()) view->SetUpAfterCameraMove(shown);
    });
}

// Suppose the roar tab is opened and then left for the free look before the camera arrives. The
// roar's callback finds its tab closed and does nothing, and the free look's callback does its own
// set-up.
void Mode03View::SetUpAfterCameraMove(TabType a_eTab) {
    // The child may have left the tab, or the mode, during the flight.
    if (!IsTabOpen(Tab(a_eTab))) return;
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    if (manager == nullptr) return;
    if (a_eTab == TabType::DINO_AUDIO) manager->SetupForDinoAudio(true);
    if (a_eTab == TabType::FREE_LOOK) manager->SetupForFreeLook(true);
}

// A tab can close before the camera arrives, so the manager may get false here without an earlier
// true.
void Mode03View::CloseTabWithoutView(int tab) {
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    if (manager == nullptr) return;
    if (tab == Tab(TabType::DINO_AUDIO)) {
        manager->SetupForDinoAudio(false);
    } else if (tab == Tab(TabType::FREE_LOOK)) {
        manager->SetupForFreeLook(false);
    } else {
        return;
    }
    // Reached only for the two tabs handled above, so closing any other tab does not cut off sound
    // here.
    manager->StopVOAudio();
    manager->StopSFXAudio(true, "");
}

}  // namespace Zentor::Dino
