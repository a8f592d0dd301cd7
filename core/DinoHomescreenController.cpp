/*
 * Runs the home screen mode: entering builds the UI, starts the music and may play the
 * introduction, and leaving stops the voice-over and destroys what was built. The UI handler gets
 * a pointer back to this controller and passes the clicks on the mode items to it; most become a
 * state request to DinoGameController, while ARKit mode and photo capture first check login and
 * camera permission. The manager singletons are fetched at each use and skipped when absent.
 */
#include "core/DinoHomescreenController.h"

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/DinoHomescreenUIHandler.h"
#include "core/DinoMiscConstants.h"
#include "core/LanguageManager.h"
#include "core/OverlayImageManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/storage/Prefs.h"
#include "services/DinoHelpHandler.h"
#include "services/DinoLoginHandler.h"
#include "services/DinoSettingsManager.h"

namespace Zentor::Dino {

// The strings are the names that scene data binds to, so renaming one breaks its binding. Only the
// canvas is registered as a field; the UI and theme references are filled at run time.
void DinoHomescreenController::Describe(engine::TypeBuilder<DinoHomescreenController>& type) {
    type.Field("m_refCanvas", &DinoHomescreenController::m_refCanvas)
        .Method("OnARClicked", &DinoHomescreenController::OnARClicked)
        .Method("OnCatalogueButtonClicked", &DinoHomescreenController::OnCatalogueButtonClicked)
        .Method("OnDinoStoriesClicked", &DinoHomescreenController::OnDinoStoriesClicked)
        .Method("OnARKitModeButtonClicked", &DinoHomescreenController::OnARKitModeButtonClicked)
        .Method("OnComparisonClicked", &DinoHomescreenController::OnComparisonClicked)
        .Method("OnSettingsButtonClicked", &DinoHomescreenController::OnSettingsButtonClicked)
        .Method("OnHelpButtonClicked", &DinoHomescreenController::OnHelpButtonClicked)
        .Method("OnCaptureMemoriesBtnClicked", &DinoHomescreenController::OnCaptureMemoriesBtnClicked);
}

void DinoHomescreenController::OnEnter() {
    DinoState::OnEnter();
    ShowUI();
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayBGMusic(LanguageManager::GetResourceAudioClip(HOMESCREEN_MUSIC_CLIP_NAME, ""), 0.3f);
    }
    if (OverlayImageManager* overlay = OverlayImageManager::Instance.Get()) overlay->RemoveOverlayImage();
    PlayIntroAudio();
}

// Undoes OnEnter except for the music, which is not stopped here, and the overlay image, which
// does not come back.
void DinoHomescreenController::OnExit() {
    DinoState::OnExit();
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
    if (DinoHomescreenUIHandler* handler = m_refHomescreenUIHandler.Get()) engine::Destroy(handler->GetGameObject());
    // Cleared at once, so that the IsAlive test in ShowUI finds no old handler on the next
    // OnEnter, whenever the destroyed object really goes.
    m_refHomescreenUIHandler.Reset();
    if (engine::GameObject* theme = m_refHolidaysThemeGO.Get()) engine::Destroy(theme);
    m_refHolidaysThemeGO.Reset();
}

void DinoHomescreenController::OnStateChanged(DinoGameStates /*a_ePrevious*/, DinoGameStates /*a_eCurrent*/) {}

// Parent for both the UI and the holiday theme; falls back to the controller's own transform when
// no canvas is set.
engine::Transform* DinoHomescreenController::CanvasTransform() const {
    engine::Canvas* canvas = m_refCanvas.Get();
    return canvas != nullptr ? canvas->GetTransform() : GetTransform();
}

void DinoHomescreenController::ShowUI() {
    // A live handler is kept, so a repeated call does not stack a second UI on the first.
    if (!m_refHomescreenUIHandler.IsAlive()) {
        const std::string templateName = DinoMiscConstants::HOMESCREEN_UI_TEMPLATE_NAME();
        if (engine::GameObject* ui = engine::Instantiate(templateName, CanvasTransform())) {
            if (DinoHomescreenUIHandler* handler = ui->GetComponent<DinoHomescreenUIHandler>()) {
                m_refHomescreenUIHandler = engine::Ref<DinoHomescreenUIHandler>(handler);
                // Must follow the instantiation: until Init runs, the handler has no controller to
                // pass clicks to and its items do not animate.
                handler->Init(this);
            }
        }
    }
    ShowHolidayThemeIfApplicable();
}

void DinoHomescreenController::ShowHolidayThemeIfApplicable() {
    const engine::DateTime today = engine::Time::Now();
    // Covers 1 December to 5 January inclusive: 5 January shows the theme, 6 January does not. The
    // date is read only when the UI is shown, so a theme already up stays until OnExit.
    const bool isHolidays = today.month == 12 || (today.month == 1 && today.day <= 5);
    if (!isHolidays || m_refHolidaysThemeGO.IsAlive()) return;
    if (engine::GameObject* theme = engine::Instantiate(DinoMiscConstants::HOMESCREEN_HOLIDAYS_THEME_UI(), CanvasTransform())) {
        m_refHolidaysThemeGO = engine::Ref<engine::GameObject>(theme);
    }
}

void DinoHomescreenController::PlayIntroAudio() {
    // OnExit leaves this flag set, so coming back to the home screen does not repeat the
    // introduction during this controller's life.
    if (m_bIsInitialAudioPlayed) return;
    const int counter = engine::Prefs::GetInt(HOMESCREEN_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, 0);
    // The stored count runs 0, 1, 2, 3, 4 for the five plays; the fifth stores 5, which fails this
    // test from then on.
    if (counter <= 4) {
        // The count rises only inside this test, so a missing clip does not use up one of the five
        // plays.
        if (auto clip = LanguageManager::GetVOAudioClip(HOMESCREEN_INTRO_VO_NAME, "", true)) {
            if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
            engine::Prefs::SetInt(HOMESCREEN_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, counter + 1);
        }
    }
    m_bIsInitialAudioPlayed = true;
}

void DinoHomescreenController::RequestState(DinoGameStates a_eState) {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) controller->RequestChangeState(a_eState);
}

void DinoHomescreenController::OnARClicked() { RequestState(DinoGameStates::Explore); }

void DinoHomescreenController::OnCatalogueButtonClicked() { RequestState(DinoGameStates::Catalogue); }

void DinoHomescreenController::OnDinoStoriesClicked() { RequestState(DinoGameStates::DinoStories); }

// The one mode that needs a login: without it no state is requested and the popup is shown
// instead.
void DinoHomescreenController::OnARKitModeButtonClicked() {
    if (DinoLoginHandler::IsLoggedIn()) {
        RequestState(DinoGameStates::ARKitMode);
    } else {
        ShowLoginRequiredToPlayPopup();
    }
}

void DinoHomescreenController::ShowLoginRequiredToPlayPopup() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->ShowLoginRequiredToPlayPopup(LoginRequiredReason::ARKitMode);
    }
}

void DinoHomescreenController::OnComparisonClicked() { RequestState(DinoGameStates::Comparison); }

void DinoHomescreenController::OnSettingsButtonClicked() {
    if (DinoSettingsManager* settings = DinoSettingsManager::Instance.Get()) settings->ShowSettingsPanel();
}

void DinoHomescreenController::OnHelpButtonClicked() { DinoHelpHandler::ShowHelpUI(false, true); }

void DinoHomescreenController::OnCaptureMemoriesBtnClicked() {
    DinoGameController* controller = DinoGameController::Instance.Get();
    if (controller == nullptr) return;
    // Without camera permission the method ends here, so the state stays as it is and the
    // preference below is not written.
    if (!DinoGameController::IsCameraPermissionGiven()) {
        controller->OnCameraPermissionDenied();
        return;
    }
    controller->RequestChangeState(DinoGameStates::CaptureMemories);
    // DinoHomescreenUIHandler::Init tests only whether this key exists, so once it is written the
    // button no longer wiggles when the UI is next built.
    engine::Prefs::SetInt(CAPTURE_MEMORIES_PLAYED_PREF_KEY, 1);
}

}  // namespace Zentor::Dino
