/*
 * Shows one story's title and status on the selection screen and turns a press into a start
 * request. InitChapterSelectionView fills the button from a list entry and keeps a copy of it;
 * OnStorySelected later hands that copy to DinoStoryView, once the player is logged in. Completion
 * is read from preferences while the button is being filled, so a story finished afterwards needs
 * OnStoryComplete or a newly built screen.
 */
#include "stories/DinoStorySelectionButtonView.h"

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/scene/FieldCodec.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/DinoLoginHandler.h"
#include "stories/DinoAdventureConstants.h"
#include "stories/DinoStoryManager.h"
#include "stories/DinoStoryView.h"
#include "stories/SceneActionData.h"

namespace Zentor::Dino {

void DinoStorySelectionButtonView::Describe(engine::TypeBuilder<DinoStorySelectionButtonView>& type) {
    type.Field("storySelectionBtn", &DinoStorySelectionButtonView::storySelectionBtn)
        .Field("storyNameText", &DinoStorySelectionButtonView::storyNameText)
        .Field("storyStatusBadge", &DinoStorySelectionButtonView::storyStatusBadge)
        .Field("storyStatusText", &DinoStorySelectionButtonView::storyStatusText)
        .Method("OnStorySelected", &DinoStorySelectionButtonView::OnStorySelected);
}

bool DinoStorySelectionButtonView::IsStoryCompleted(const StoryLoadData& a_refEntry) {
    std::shared_ptr<SceneActionData> first = a_refEntry.firstSceneActionData.Get();
    // A scene without a StoryName counts as not completed, so the preference store is not asked
    // for an empty key.
    return first != nullptr && !first->StoryName.empty() && engine::Prefs::GetInt(first->StoryName, 0) != 0;
}

void DinoStorySelectionButtonView::InitChapterSelectionView(DinoStoryView* a_refView, const StoryLoadData* a_refEntry,
                                                            int /*a_iStoryNo*/) {
    dinoStoryView = engine::Ref<DinoStoryView>(a_refView);
    // The entry is copied, so a press does not depend on the caller's list still being there. An
    // entry that is not playable is stored too, which is why users of this field also test
    // IsPlayable.
    storyLoadData = a_refEntry != nullptr ? std::optional<StoryLoadData>(*a_refEntry) : std::nullopt;
    engine::Button* button = storySelectionBtn.Get();
    // Filling the same button twice would otherwise leave two listeners, and one press would start
    // the story twice.
    if (button != nullptr) button->OnClick().RemoveAllListeners();

    // This path returns before the title is touched and adds no listener, so the button keeps the
    // template's title and cannot start anything.
    if (a_refEntry == nullptr || !a_refEntry->IsPlayable) {
        if (button != nullptr) button->SetInteractable(false);
        if (engine::GameObject* badge = storyStatusBadge.Get()) badge->SetActive(true);
        if (engine::Text* status = storyStatusText.Get()) {
            TextLocalizationExtension::AddDynamicLocalizationText(status);
            status->SetText(DinoAdventureConstants::ComingSoon());
        }
        return;
    }
    for (engine::Text* text : {storyNameText.Get(), storyStatusText.Get()}) {
        if (text != nullptr) TextLocalizationExtension::AddDynamicLocalizationText(text);
    }
    if (engine::Text* name = storyNameText.Get()) {
        name->SetText(LanguageManager::GetUIContentFromKey(a_refEntry->TextAudioKey));
        // English titles are set at size 60, those in the other languages at 44.
        name->SetFontSize(LanguageManager::CurrentLanguage() == DinoLanguages::English ? 60 : 44);
    }
    if (button != nullptr) {
        button->SetInteractable(true);
        button->OnClick().AddListener(this, &DinoStorySelectionButtonView::OnStorySelected);
    }
    // A completed story says so on its badge; the others show none.
    const bool completed = IsStoryCompleted(*a_refEntry);
    if (engine::GameObject* badge = storyStatusBadge.Get()) badge->SetActive(completed);
    if (completed) OnStoryComplete();
}

void DinoStorySelectionButtonView::OnStorySelected() {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayGenericButtonClickAudio();
        audio->StopVoiceOverAudio();
    }
    // The login test comes before anyStoryPlayed is set. A player turned away here has not played,
    // and the selection screen's goodbye depends on that flag.
    if (!DinoLoginHandler::IsLoggedIn()) {
        ShowLoginRequiredToPlayPopup();
        return;
    }
    // The copy is missing when the button was filled without an entry.
    if (!storyLoadData.has_value()) return;
    if (DinoStoryManager* manager = DinoStoryManager::Instance.Get()) manager->anyStoryPlayed = true;
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnStorySelected(*storyLoadData);
}

void DinoStorySelectionButtonView::OnStoryComplete() {
    if (engine::GameObject* badge = storyStatusBadge.Get()) badge->SetActive(true);
    if (engine::Text* status = storyStatusText.Get()) status->SetText(DinoAdventureConstants::Completed());
}

void DinoStorySelectionButtonView::ShowLoginRequiredToPlayPopup() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->ShowLoginRequiredToPlayPopup(LoginRequiredReason::DinoStories);
    }
}

}  // namespace Zentor::Dino
