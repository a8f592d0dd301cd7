/*
 * Runs the globe-check mode: entering it loads the scene on top of the others and tracks the
 * start, and leaving it unloads the scene. The outcome is kept as a stored preference, whose mere
 * presence means the check has been done. On completion the result is tracked and the game
 * controller is asked to go to the home screen.
 */
#include "globe/GlobeCheckController.h"

#include "core/DinoGameController.h"
#include "core/DinoMiscConstants.h"
#include "core/MintaloomAnalyticsManager.h"
#include "core/OverlayImageManager.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "globe/MarkerManagement.h"

#include <string>

namespace Zentor::Dino {

GlobeCheckController::GlobeCheckController() { GameState = DinoGameStates::GlobeCheck; }

void GlobeCheckController::Describe(engine::TypeBuilder<GlobeCheckController>& type) {
    type.Method("OnGlobeCheckCompleted", &GlobeCheckController::OnGlobeCheckCompleted);
}

// The newest instance takes over Instance without a check, which is why OnDestroy clears it only
// if it still points at this object.
void GlobeCheckController::Awake() { Instance = engine::Ref<GlobeCheckController>(this); }

void GlobeCheckController::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

bool GlobeCheckController::HasGlobeCheckBeenDone() {
    // Tests that the key exists, not its value, so a stored 0 counts as done too.
    const bool done = engine::Prefs::HasKey(DinoMiscConstants::WhichMarkerToUsePrefKey);
    engine::Debug::Log(std::string("Globe check done = ") + (done ? "True" : "False"));
    return done;
}

void GlobeCheckController::SetConfirmationMarkerType(MarkerType a_eMarkerType) {
    // The type is saved as its enum number, so renumbering MarkerType would change the meaning of
    // values already stored.
    engine::Prefs::SetInt(DinoMiscConstants::WhichMarkerToUsePrefKey, static_cast<int>(a_eMarkerType));
    Mintaloom::MintaloomAnalyticsManager::Register(GLOBE_IN_USE_SUPER_PROPERTY, std::string(ToString(a_eMarkerType)));
}

void GlobeCheckController::OnEnter() {
    DinoState::OnEnter();
    StartCoroutine(LoadGlobeCheckScene());
    Mintaloom::MintaloomAnalyticsManager::Track(GLOBE_CHECK_STARTED_EVENT, true);
}

void GlobeCheckController::OnExit() {
    DinoState::OnExit();
    engine::SceneManager::UnloadSceneAsync(DINO_GLOBE_CHECK_SCENE_NAME);
}

void GlobeCheckController::OnStateChanged(DinoGameStates /*a_ePrevious*/, DinoGameStates /*a_eCurrent*/) {}

void GlobeCheckController::OnGlobeCheckCompleted() {
    AnalyticsDictionary properties;
    // The type is asked of MarkerManagement rather than passed in, so it must be stored before
    // completion; GlobeCheckManager::OnMarkerFound does that first.
    properties[GLOBE_IN_USE_PROPERTY] = std::string(ToString(MarkerManagement::GetMarkerType()));
    Mintaloom::MintaloomAnalyticsManager::Track(GLOBE_CHECK_FINISHED_EVENT, properties, true);
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->RegisterAsGlobeUser();
        controller->RequestChangeState(DinoGameStates::Homescreen);
    }
}

engine::Routine GlobeCheckController::LoadGlobeCheckScene() {
    co_await engine::SceneManager::LoadSceneAsync(DINO_GLOBE_CHECK_SCENE_NAME, engine::LoadSceneMode::Additive);
    // The scene can be made active only once its load has finished, hence the await above. The
    // custom overlay is removed last, so it is not taken away while the scene is still loading.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(DINO_GLOBE_CHECK_SCENE_NAME));
    if (OverlayImageManager* overlay = OverlayImageManager::Instance.Get()) overlay->RemoveCustomOverlayScreenObject();
}

}  // namespace Zentor::Dino
