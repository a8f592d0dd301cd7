/*
 * Fills the selection screen's buttons from the manager's story list and runs the goodbye shown on
 * the way home. A button and its story share a list position, so the order in the template must
 * match the order of storyLoadDatas. Leaving is one-way: the first press of the home button sets
 * m_bIsExiting, locks the buttons and starts ExitToHome, which waits for the voice clip and then
 * asks the game controller for the home screen.
 */
#include "stories/DinoStorySelectionUIView.h"

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/LanguageManager.h"
#include "core/PopupVOData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "stories/DinoAdventureConstants.h"
#include "stories/DinoStoryManager.h"
#include "stories/DinoStorySelectionButtonView.h"
#include "stories/DinoStoryView.h"
#include "stories/PopupView.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

// The goodbye is shown at least this long.
constexpr float kMinimumExitWait = 2.5f;

}  // namespace

void DinoStorySelectionUIView::Describe(engine::TypeBuilder<DinoStorySelectionUIView>& type) {
    type.Field("storySelectionButtonViews", &DinoStorySelectionUIView::storySelectionButtonViews)
        .Field("exitPopupView", &DinoStorySelectionUIView::exitPopupView)
        .Field("exitPopupVOData", &DinoStorySelectionUIView::exitPopupVOData)
        .Field("homeButton", &DinoStorySelectionUIView::homeButton)
        .Field("hintButton", &DinoStorySelectionUIView::hintButton)
        .Method("OnHomeButtonClicked", &DinoStorySelectionUIView::OnHomeButtonClicked)
        .Method("OnHintButtonClicked", &DinoStorySelectionUIView::OnHintButtonClicked);
}

void DinoStorySelectionUIView::InitStorySelectionUIView(DinoStoryView* a_refView) {
    dinoStoryView = engine::Ref<DinoStoryView>(a_refView);
    DinoStoryManager* manager = DinoStoryManager::Instance.Get();
    for (size_t i = 0; i < storySelectionButtonViews.size(); ++i) {
        DinoStorySelectionButtonView* button = storySelectionButtonViews[i].Get();
        // An unset slot is passed over but still uses up its position, so the later buttons keep
        // their own stories.
        if (button == nullptr) continue;
        const StoryLoadData* entry =
            manager != nullptr && i < manager->storyLoadDatas.size() ? &manager->storyLoadDatas[i] : nullptr;
        // Positions count from 0 and story numbers from 1, so the first button is given number 1.
        button->InitChapterSelectionView(a_refView, entry, static_cast<int>(i) + 1);
    }
}

void DinoStorySelectionUIView::HideStorySelectionUI() { engine::Destroy(GetGameObject()); }

void DinoStorySelectionUIView::OnStoryComplete(int a_iStoryIndex) {
    // Story 1 belongs to position 0; number 0 and numbers beyond the last button are ignored.
    const int position = a_iStoryIndex - 1;
    if (position < 0 || static_cast<size_t>(position) >= storySelectionButtonViews.size()) return;
    if (DinoStorySelectionButtonView* button = storySelectionButtonViews[static_cast<size_t>(position)].Get()) {
        button->OnStoryComplete();
    }
}

void DinoStorySelectionUIView::SetButtonsInteractable(bool a_bInteractable) {
    for (const auto& ref : storySelectionButtonViews) {
        DinoStorySelectionButtonView* view = ref.Get();
        engine::Button* button = view != nullptr ? view->storySelectionBtn.Get() : nullptr;
        // Buttons without a playable entry are left alone, so a later call with true cannot enable
        // a story marked as coming soon.
        if (button != nullptr && view->storyLoadData.has_value() && view->storyLoadData->IsPlayable) {
            button->SetInteractable(a_bInteractable);
        }
    }
    if (engine::Button* button = homeButton.Get()) button->SetInteractable(a_bInteractable);
}

void DinoStorySelectionUIView::OnHomeButtonClicked() {
    // The flag stops a second press from starting another goodbye, and it is set before the
    // routine begins.
    if (m_bIsExiting) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    m_bIsExiting = true;
    SetButtonsInteractable(false);
    StartCoroutine(ExitToHome());
}

engine::Routine DinoStorySelectionUIView::ExitToHome() {
    DinoStoryManager* manager = DinoStoryManager::Instance.Get();
    // The text and the clip are both chosen by this one value, so what is read and what is heard
    // agree.
    const bool played = manager != nullptr && manager->anyStoryPlayed;
    const std::string& clipName =
        played ? DinoAdventureConstants::StoryExitVO : DinoAdventureConstants::StoryExitWithoutPlayVO;
    if (PopupView* popup = exitPopupView.Get()) {
        popup->UpdateMessageText(played ? DinoAdventureConstants::StoryExit()
                                        : DinoAdventureConstants::StoryExitWithoutPlay());
    }
    // The clip name is written before the popup is initialised, so that it is in place when the
    // popup opens.
    if (PopupVOData* voiceOver = exitPopupVOData.Get()) voiceOver->voFilename = clipName;
    if (PopupView* popup = exitPopupView.Get()) popup->Init(this, nullptr, nullptr);

    if (auto clip = LanguageManager::GetVOAudioClip(clipName, "", true)) {
        // The longer time wins: a clip of 1.8 seconds gives a wait of 2.5, one of 4 seconds a wait
        // of 4. When no clip loads there is no wait and the state change is requested at once.
        co_await engine::WaitForSeconds(std::max(kMinimumExitWait, clip->Length()));
    }
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->RequestChangeState(DinoGameStates::Homescreen);
    }
}

void DinoStorySelectionUIView::OnHintButtonClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    engine::Debug::Log(fmt::format("[{0}] : Loading Hint Screen", "DinoStoryView/OnHintButtonClicked"));
}

}  // namespace Zentor::Dino
