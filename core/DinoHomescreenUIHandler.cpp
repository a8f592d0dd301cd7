/*
 * Passes clicks in the home screen template on to the controller, adding a click sound to most of
 * them. Init must come first: it stores the controller, starts the items' animations and draws
 * attention to the photo button if it was never used. An item's click arrives from
 * DinoHomescreenUIItem, goes through the matching method here and ends in the controller's method,
 * which decides whether the mode opens.
 */
#include "core/DinoHomescreenUIHandler.h"

#include "core/AudioManager.h"
#include "core/DinoHomescreenController.h"
#include "core/DinoHomescreenUIItem.h"
#include "core/LanguageManager.h"
#include "engine/scene/FieldCodec.h"
#include "engine/storage/Prefs.h"
#include "services/DinoHelpHandler.h"

namespace Zentor::Dino {

// The names are what the template's data and buttons refer to. m_refManager is left out because
// Init sets it at run time.
void DinoHomescreenUIHandler::Describe(engine::TypeBuilder<DinoHomescreenUIHandler>& type) {
    type.Field("m_lstHomescreenItems", &DinoHomescreenUIHandler::m_lstHomescreenItems)
        .Field("m_refCaptureMemoriesBtnAnimator", &DinoHomescreenUIHandler::m_refCaptureMemoriesBtnAnimator)
        .Method("OnARClicked", &DinoHomescreenUIHandler::OnARClicked)
        .Method("OnCatalogueButtonClicked", &DinoHomescreenUIHandler::OnCatalogueButtonClicked)
        .Method("OnDinoStoriesClicked", &DinoHomescreenUIHandler::OnDinoStoriesClicked)
        .Method("OnARKitButtonClicked", &DinoHomescreenUIHandler::OnARKitButtonClicked)
        .Method("OnSettingsButtonClicked", &DinoHomescreenUIHandler::OnSettingsButtonClicked)
        .Method("OnHelpButtonClicked", &DinoHomescreenUIHandler::OnHelpButtonClicked)
        .Method("OnCaptureMemoriesBtnClicked", &DinoHomescreenUIHandler::OnCaptureMemoriesBtnClicked);
}

void DinoHomescreenUIHandler::Init(DinoHomescreenController* a_refManager) {
    m_refManager = engine::Ref<DinoHomescreenController>(a_refManager);
    // The loop runs over a copy, so a change to the member list during an item's Init cannot
    // invalidate the iteration.
    const auto items = m_lstHomescreenItems;
    for (const auto& ref : items) {
        if (DinoHomescreenUIItem* item = ref.Get()) item->Init(this);
    }
    // The key's presence counts, not its value; the controller writes it once photo capture has
    // been requested with camera permission.
    if (!engine::Prefs::HasKey(DinoHomescreenController::CAPTURE_MEMORIES_PLAYED_PREF_KEY)) {
        if (engine::Animator* animator = m_refCaptureMemoriesBtnAnimator.Get()) {
            animator->SetTrigger(CAPTURE_MEMORIES_WIGGLE_TRIGGER);
        }
    }
}

// Shared by the four mode items; settings and help use the generic button sound instead. A missing
// clip only means silence, and the click still goes on to the controller.
void DinoHomescreenUIHandler::PlayGameItemClickedAudio() {
    auto clip = LanguageManager::GetResourceAudioClip(ITEM_CLICK_CLIP_NAME, "");
    if (clip == nullptr) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySFXAudio(clip, 1, false, false);
}

void DinoHomescreenUIHandler::OnARClicked() {
    PlayGameItemClickedAudio();
    if (DinoHomescreenController* manager = m_refManager.Get()) manager->OnARClicked();
}

void DinoHomescreenUIHandler::OnCatalogueButtonClicked() {
    PlayGameItemClickedAudio();
    if (DinoHomescreenController* manager = m_refManager.Get()) manager->OnCatalogueButtonClicked();
}

void DinoHomescreenUIHandler::OnDinoStoriesClicked() {
    PlayGameItemClickedAudio();
    if (DinoHomescreenController* manager = m_refManager.Get()) manager->OnDinoStoriesClicked();
}

// The controller may answer with the login popup, so the sound does not mean that the mode opens.
void DinoHomescreenUIHandler::OnARKitButtonClicked() {
    PlayGameItemClickedAudio();
    if (DinoHomescreenController* manager = m_refManager.Get()) manager->OnARKitModeButtonClicked();
}

void DinoHomescreenUIHandler::OnSettingsButtonClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    if (DinoHomescreenController* manager = m_refManager.Get()) manager->OnSettingsButtonClicked();
}

// Opens the help directly and not through the controller, so it works even when m_refManager is
// empty.
void DinoHomescreenUIHandler::OnHelpButtonClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    DinoHelpHandler::ShowHelpUI(false, true);
}

// Plays no sound here, unlike the other click methods.
void DinoHomescreenUIHandler::OnCaptureMemoriesBtnClicked() {
    if (DinoHomescreenController* manager = m_refManager.Get()) manager->OnCaptureMemoriesBtnClicked();
}

}  // namespace Zentor::Dino
