#pragma once

#include "core/DinoGameStates.h"
#include "core/DinoSessionInfoAnalyticsData.h"
#include "core/DinoState.h"
#include "core/LoginRequiredReason.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace Mintaloom {
class ARWarningHandler;
}  // namespace Mintaloom

namespace Zentor::Dino {

class DinoCameraPermissionDeniedUIHandler;
class LoginRequiredPopupHandler;

// The mode state machine of the base scene, and the shared entry point for the close-up,
// the AR warning, the camera-permission popup and the login-required popup.
class DinoGameController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoGameController>& type);

    static inline const std::string AR_WARNING_TEMPLATE_NAME = "ar-warning-popup";
    static inline const std::string CAMERA_PERMISSION_NAME = "android.permission.CAMERA";

    static inline engine::Ref<DinoGameController> Instance;

    // Set in the scene; of two states with one value the first wins.
    std::vector<engine::Ref<DinoState>> m_lstStates;
    // Show the AR warning whatever the date.
    bool showARWarningAlways = true;

    std::string DinoModelSelected;
    std::string DinoMarkerSelected;
    DinoGameStates GameStateToGoToAfterLockMode = DinoGameStates::Explore;

    // Raised when the AR warning popup has closed.
    engine::Event<DinoGameController> ARWarningFinished;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool a_bPaused) override;

    DinoGameStates CurrentGameState() const;
    DinoGameStates PreviousGameState() const;
    // The session record; null until start-up has run.
    DinoSessionInfoAnalyticsData* SessionInfoAnalytics() const { return m_refSessionInfoAnalytics.get(); }

    void RequestChangeState(DinoGameStates a_eState);
    void LoadLockModeForDinoModel(const std::string& a_strMakerName, const std::string& a_strModelKey,
                                  DinoGameStates a_eGameStateToGoToAfterLockMode);
    void OnHomeClickedInLockMode();

    // True when a popup is open and the caller must wait for ARWarningFinished.
    bool CheckAndShowARWarning();
    void ShowLoginRequiredToPlayPopup(LoginRequiredReason a_eReason);
    static bool IsCameraPermissionGiven();
    void OnCameraPermissionDenied();
    void RegisterAsGlobeUser();
    void RateUsComplete(const std::string& a_strText);

private:
    void ChangeState(DinoGameStates a_eState);

    void OnDinoDataExtractionFinished();
    void OnMarkerDataExtractionFinished();

    void OnARWarningClosed();
    void OnCameraPermissionAllowClicked();
    void OnCameraPermissionNotNowClicked();
    void RemoveCameraPermissionPopup();
    void OnLoginRequiredCloseClicked();
    void OnLoginRequiredLoginNowClicked();
    void RemoveLoginRequiredPopup();
    void OnLoginFinished(bool a_bDidLogin);

    engine::Ref<DinoState> m_currentState;
    engine::Ref<DinoState> m_previousState;
    engine::Stopwatch m_refSessionLengthStopWatch;
    std::unique_ptr<DinoSessionInfoAnalyticsData> m_refSessionInfoAnalytics;
    engine::Ref<DinoCameraPermissionDeniedUIHandler> m_refDinoPermissionDeniedUIHandler;
    engine::Ref<LoginRequiredPopupHandler> m_refLoginRequiredPopupHandler;
    engine::Ref<Mintaloom::ARWarningHandler> m_refARWarningHandler;
};

}  // namespace Zentor::Dino
