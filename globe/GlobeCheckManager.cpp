/*
 * Drives the globe check from tutorial to result. Start shows the tutorial, then after the end of
 * the frame requests tracking and the confirmation targets. StartARScanning opens the gate for
 * found targets; the first one accepted, or a skip, settles the globe type and starts the
 * tutorial's closing sequence. When the tutorial reports completion, RemoveUI destroys it and
 * hands over to GlobeCheckController.
 */
#include "globe/GlobeCheckManager.h"

#include "core/DinoMiscConstants.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/ARManager.h"
#include "globe/GlobeCheckController.h"
#include "globe/GlobeTutorialUIHandler.h"

namespace Zentor::Dino {

void GlobeCheckManager::Describe(engine::TypeBuilder<GlobeCheckManager>& type) {
    type.Method("StartARScanning", &GlobeCheckManager::StartARScanning)
        .Method("StopARScanning", &GlobeCheckManager::StopARScanning)
        .Method("OnSkipButtonClicked", &GlobeCheckManager::OnSkipButtonClicked)
        .Method("RemoveUI", &GlobeCheckManager::RemoveUI);
}

void GlobeCheckManager::Awake() { Instance = engine::Ref<GlobeCheckManager>(this); }

void GlobeCheckManager::Start() { StartCoroutine(StartRoutine()); }

void GlobeCheckManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

engine::Routine GlobeCheckManager::StartRoutine() {
    ShowUI();
    co_await engine::EndOfFrame();
    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) {
        registry->RequestStartTracking();
        registry->RequestCreateGlobeCheckMarkers();
    }
    // Scanning begins closed, so StartARScanning has to be called after this point to take effect.
    m_bIsScanningAllowed = false;
}

void GlobeCheckManager::ShowUI() {
    engine::Debug::Log("Loading tutorial UI");
    engine::GameObject* ui = engine::Instantiate(DinoMiscConstants::DINO_GLOBE_CHECK_TEMPLATE_NAME, nullptr);
    // Without the template there is no tutorial, yet StartRoutine carries on and still requests
    // tracking.
    if (ui == nullptr) return;
    GlobeTutorialUIHandler* tutorial = ui->GetComponent<GlobeTutorialUIHandler>();
    if (tutorial == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [GlobeCheckManager/ShowUI] : " +
                                  DinoMiscConstants::DINO_GLOBE_CHECK_TEMPLATE_NAME + " has no GlobeTutorialUIHandler");
        return;
    }
    m_refGlobeTutorialUIHandler = engine::Ref<GlobeTutorialUIHandler>(tutorial);
    // Subscribed before the sequence starts, so its completion cannot be missed.
    tutorial->onCompleteTut.Subscribe(this, &GlobeCheckManager::RemoveUI);
    tutorial->startCor = tutorial->StartCoroutine(tutorial->PreARSequence());
}

// Ends the check as well as the tutorial: the controller is told even when no tutorial is left to
// destroy.
void GlobeCheckManager::RemoveUI() {
    if (GlobeTutorialUIHandler* tutorial = m_refGlobeTutorialUIHandler.Get()) engine::Destroy(tutorial->GetGameObject());
    m_refGlobeTutorialUIHandler.Reset();
    if (GlobeCheckController* controller = GlobeCheckController::Instance.Get()) controller->OnGlobeCheckCompleted();
}

void GlobeCheckManager::OnTrackerFound(const std::string& /*a_strMarker*/, MarkerType a_eType) {
    // Once a globe is decided nothing found counts again, even if a late AR-warning close
    // allows scanning.
    if (!m_bIsScanningAllowed || m_bGlobeFound) return;
    engine::Debug::Log("Scanned :: " + ToString(a_eType) + " globe");
    OnMarkerFound(a_eType);
}

void GlobeCheckManager::OnTrackerLost(const std::string& /*a_strMarker*/) {}

void GlobeCheckManager::OnMarkerFound(MarkerType a_eType) {
    // Set first, so a further find or a skip is turned away from here on: after an old-globe
    // target, a new-globe one changes nothing. The type is stored before the closing sequence is
    // requested, because completing that sequence leads to OnGlobeCheckCompleted, which reports
    // the type.
    m_bGlobeFound = true;
    GlobeCheckController::SetConfirmationMarkerType(a_eType);
    if (GlobeTutorialUIHandler* tutorial = m_refGlobeTutorialUIHandler.Get()) tutorial->RequestShowPostARSequence();
    m_bIsScanningAllowed = false;
}

void GlobeCheckManager::StartARScanning() { m_bIsScanningAllowed = true; }

// Leaves m_bGlobeFound as it is, so starting to scan again does not reopen a settled check.
void GlobeCheckManager::StopARScanning() {
    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) {
        registry->StopTracking();
        registry->RequestDeleteGlobeCheckMarkers();
    }
    m_bIsScanningAllowed = false;
}

void GlobeCheckManager::OnSkipButtonClicked() {
    // The skip decides only while no globe has been found.
    if (m_bGlobeFound) return;
    engine::Debug::Log("Skipped Scanning globe for marker and MarkerType found set to new");
    // Takes the same path as a real find, with the new globe as the result. It does not look at
    // m_bIsScanningAllowed, so a skip also works before scanning opens.
    OnMarkerFound(MarkerType::New);
}

}  // namespace Zentor::Dino
