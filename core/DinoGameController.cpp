/*
 * Runs the app's modes as a state machine: one state component is current, and a change leaves it,
 * enters the next and then tells all listed states. Start-up begins the session timer, has the
 * dinosaur and then the marker data converted, creates the session record and enters the first
 * mode. The popups share one pattern: open from a template, keep a weak reference so that a second
 * one is not opened, subscribe to its buttons, and on an answer unsubscribe and destroy it. Going
 * to the background sends the session event.
 */
#include "core/DinoGameController.h"

#include "core/ARWarningHandler.h"
#include "core/AudioManager.h"
#include "core/DinoAppBrain.h"
#include "core/DinoCameraPermissionDeniedUIHandler.h"
#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Permissions.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/DinoTextToHash.h"
#include "globe/GlobeCheckController.h"
#include "services/DinoLoginHandler.h"
#include "services/LoginRequiredPopupHandler.h"

#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

// The AR warning is shown to everybody until the end of this day (local time).
constexpr engine::DateTime AR_WARNING_CUT_OFF{2021, 2, 10, 23, 59, 59};

// A popup at the top level of the active scene, and its handler.
template <class T>
T* OpenPopup(const std::string& a_strTemplateName) {
    engine::GameObject* popup = engine::Instantiate(a_strTemplateName, nullptr);
    if (popup == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoGameController/OpenPopup] : Template not found : " +
                                  a_strTemplateName);
        return nullptr;
    }
    T* handler = popup->GetComponent<T>();
    if (handler == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoGameController/OpenPopup] : No popup handler in : " +
                                  a_strTemplateName);
        // Without its handler the popup could report no click to the controller and would stay
        // open, so it is removed and the caller gets null.
        engine::Destroy(popup);
    }
    return handler;
}

}  // namespace

// The strings are the names under which these members are reachable from outside C++, so renaming
// a member here must leave its string alone unless the users of that name change too.
void DinoGameController::Describe(engine::TypeBuilder<DinoGameController>& type) {
    type.Field("m_lstStates", &DinoGameController::m_lstStates)
        .Field("showARWarningAlways", &DinoGameController::showARWarningAlways)
        .Method("OnHomeClickedInLockMode", &DinoGameController::OnHomeClickedInLockMode)
        .Method("OnCameraPermissionDenied", &DinoGameController::OnCameraPermissionDenied)
        .Method("RegisterAsGlobeUser", &DinoGameController::RegisterAsGlobeUser)
        .Method("RateUsComplete", &DinoGameController::RateUsComplete);
}

// A second controller that wakes later takes over Instance from the first.
void DinoGameController::Awake() { Instance = engine::Ref<DinoGameController>(this); }

void DinoGameController::Start() {
    m_refSessionLengthStopWatch = engine::Stopwatch();
    m_refSessionLengthStopWatch.Start();

    if (DinoTextToHash* textToHash = DinoTextToHash::Instance.Get()) {
        // Subscribed before the request, so a conversion that finishes within the call is not
        // missed.
        textToHash->OnDinoDataExtractionFinished.Subscribe(this, &DinoGameController::OnDinoDataExtractionFinished);
        textToHash->RequestToConvertDinoDataFromFile();
    } else {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoGameController/Start] : No DinoTextToHash, marker ids not read");
    }

    const bool isARSupported = Helper::IsSupportedArKitOrArCore();
    // Created before the first mode is entered, so that a state's OnEnter already finds a record
    // in SessionInfoAnalytics().
    m_refSessionInfoAnalytics = std::make_unique<DinoSessionInfoAnalyticsData>();
    m_refSessionInfoAnalytics->SetSendEvent(true);
    m_refSessionInfoAnalytics->IsARKitSupported = isARSupported;
    engine::Debug::Log(fmt::format("IsSupportedArKitOrArCore = {0}", isARSupported ? "True" : "False"));

    RequestChangeState(GlobeCheckController::HasGlobeCheckBeenDone() ? DinoGameStates::Homescreen
                                                                      : DinoGameStates::GlobeCheck);
}

void DinoGameController::OnDestroy() {
    // This event belongs to the class DinoLoginHandler, not to an object in the scene, so it can
    // outlive this component and must not keep a handler to it.
    DinoLoginHandler::OnLoginFinished.Unsubscribe(this, &DinoGameController::OnLoginFinished);
}

// Second step of the chain begun in Start: marker conversion is requested only once the dinosaur
// data is done. Each step drops its own subscription, so it runs once.
void DinoGameController::OnDinoDataExtractionFinished() {
    DinoTextToHash* textToHash = DinoTextToHash::Instance.Get();
    if (textToHash == nullptr) return;
    textToHash->OnDinoDataExtractionFinished.Unsubscribe(this, &DinoGameController::OnDinoDataExtractionFinished);
    textToHash->OnMarkerDataExtractionFinished.Subscribe(this, &DinoGameController::OnMarkerDataExtractionFinished);
    textToHash->RequestToConvertMarkerDataFromFile();
}

void DinoGameController::OnMarkerDataExtractionFinished() {
    if (DinoTextToHash* textToHash = DinoTextToHash::Instance.Get()) {
        textToHash->OnMarkerDataExtractionFinished.Unsubscribe(this, &DinoGameController::OnMarkerDataExtractionFinished);
    }
}

// Each pause reports the foreground stretch that just ended, since resuming restarts the watch
// from zero. Three minutes, a pause and five more minutes give events of 3 and 5, not 3 and 8. The
// null checks cover a pause that comes before Start.
void DinoGameController::OnApplicationPause(bool a_bPaused) {
    if (a_bPaused) {
        m_refSessionLengthStopWatch.Stop();
        if (m_refSessionInfoAnalytics != nullptr) {
            m_refSessionInfoAnalytics->TimeSpendInMinutes = static_cast<float>(m_refSessionLengthStopWatch.TotalMinutes());
            Mintaloom::MintaloomAnalyticsManager::Track(m_refSessionInfoAnalytics->EventName(),
                                                        m_refSessionInfoAnalytics->GetData(), false);
        }
        // Comes after Track, so the session event just queued is part of what is flushed before
        // the app sleeps.
        engine::AnalyticsClient::Flush();
    } else {
        engine::AnalyticsClient::Flush();
        m_refSessionLengthStopWatch.Restart();
        if (m_refSessionInfoAnalytics != nullptr) m_refSessionInfoAnalytics->SetSendEvent(true);
    }
}

// Answers None both before the first mode is entered and when the state component has been
// destroyed.
DinoGameStates DinoGameController::CurrentGameState() const {
    const DinoState* state = m_currentState.Get();
    return state != nullptr ? state->GameState : DinoGameStates::None;
}

DinoGameStates DinoGameController::PreviousGameState() const {
    const DinoState* state = m_previousState.Get();
    return state != nullptr ? state->GameState : DinoGameStates::None;
}

// Asking for the current mode logs a warning but still goes through: the state gets OnExit and
// then OnEnter again, and the previous mode becomes equal to the current one.
void DinoGameController::RequestChangeState(DinoGameStates a_eState) {
    if (m_currentState.IsAlive() && CurrentGameState() == a_eState) {
        engine::Debug::LogWarning(
            "WWWWWWWWWWWWWWW ZentorController :: RequestChangeState :: Current State is the same as requested state.");
    }
    ChangeState(a_eState);
}

void DinoGameController::ChangeState(DinoGameStates a_eState) {
    // Looked up before anything is left, so a value without a state keeps the current mode running.
    DinoState* next = nullptr;
    for (const auto& ref : m_lstStates) {
        DinoState* state = ref.Get();
        if (state != nullptr && state->GameState == a_eState) {
            next = state;
            break;
        }
    }
    if (next == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWWWWWWW ZentorController :: ChangeState :: No State with the enum : " +
                                  ToString(a_eState) + " exists in the list. RECHECK");
        return;
    }

    // The old mode is left before the unload request, so what it lets go of in OnExit can be
    // counted as unused, and the new mode loads its assets after that.
    if (DinoState* current = m_currentState.Get()) current->OnExit();
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();

    m_previousState = m_currentState;
    // While OnEnter runs, m_currentState still refers to the mode being left, so
    // CurrentGameState() and PreviousGameState() both return the old mode there. The new value is
    // visible from OnStateChanged on.
    next->OnEnter();
    m_currentState = engine::Ref<DinoState>(next);

    // On the very first change there was no current state, so the states are told None as the
    // previous mode.
    const DinoGameStates previous = PreviousGameState();
    // Looping over a copy keeps the iteration valid if a state changes m_lstStates in its
    // callback. The states just left and just entered are notified too.
    const auto states = m_lstStates;
    for (const auto& ref : states) {
        if (DinoState* state = ref.Get()) state->OnStateChanged(previous, a_eState);
    }
}

void DinoGameController::LoadLockModeForDinoModel(const std::string& a_strMakerName, const std::string& a_strModelKey,
                                                  DinoGameStates a_eGameStateToGoToAfterLockMode) {
    // This and both selections are set before the change is requested, because LockMode is entered
    // inside that call and would otherwise see the values of the previous close-up.
    GameStateToGoToAfterLockMode = a_eGameStateToGoToAfterLockMode;
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayVoiceOverAudio(LanguageManager::GetResourceAudioClip("Dino Detail Click", ""), 1, true);
    }
    DinoModelSelected = a_strModelKey;
    DinoMarkerSelected = a_strMakerName;
    RequestChangeState(DinoGameStates::LockMode);
}

// Uses the return mode once. After a close-up opened with Catalogue, the first call goes to
// Catalogue and clears the value; another call would ask for None, which ChangeState refuses with
// a warning unless a state with that value is listed.
void DinoGameController::OnHomeClickedInLockMode() {
    RequestChangeState(GameStateToGoToAfterLockMode);
    GameStateToGoToAfterLockMode = DinoGameStates::None;
}

// False means the caller goes on at once and no ARWarningFinished follows; that is also the answer
// when the popup cannot be opened. The flag starts as true, so the date matters only where the
// scene switches it off.
bool DinoGameController::CheckAndShowARWarning() {
    if (engine::Time::Now() >= AR_WARNING_CUT_OFF && !showARWarningAlways) {
        engine::Debug::Log("Done with AR Warning");
        return false;
    }
    engine::Debug::Log("Showing AR warning");
    // The open popup still reports its closing to the new caller.
    if (m_refARWarningHandler.IsAlive()) return true;

    Mintaloom::ARWarningHandler* handler = OpenPopup<Mintaloom::ARWarningHandler>(AR_WARNING_TEMPLATE_NAME);
    if (handler == nullptr) return false;
    m_refARWarningHandler = engine::Ref<Mintaloom::ARWarningHandler>(handler);
    handler->OnWarningClosed.Subscribe(this, &DinoGameController::OnARWarningClosed);
    return true;
}

void DinoGameController::OnARWarningClosed() {
    if (Mintaloom::ARWarningHandler* handler = m_refARWarningHandler.Get()) {
        handler->OnWarningClosed.Unsubscribe(this, &DinoGameController::OnARWarningClosed);
        engine::Destroy(handler->GetGameObject());
        m_refARWarningHandler.Reset();
    }
    // Raised last, after the reference is cleared, so a listener that calls CheckAndShowARWarning
    // again gets a new popup and not the one being destroyed.
    ARWarningFinished.Invoke();
}

void DinoGameController::ShowLoginRequiredToPlayPopup(LoginRequiredReason a_eReason) {
    // While one popup is open a further request is dropped, and the popup keeps the reason it was
    // opened with.
    if (m_refLoginRequiredPopupHandler.IsAlive()) return;
    LoginRequiredPopupHandler* handler =
        OpenPopup<LoginRequiredPopupHandler>(DinoMiscConstants::LOGIN_REQUIRED_TEMPLATE_NAME());
    if (handler == nullptr) return;
    m_refLoginRequiredPopupHandler = engine::Ref<LoginRequiredPopupHandler>(handler);
    handler->Init(a_eReason);
    handler->OnCloseClicked.Subscribe(this, &DinoGameController::OnLoginRequiredCloseClicked);
    handler->OnLoginNowClicked.Subscribe(this, &DinoGameController::OnLoginRequiredLoginNowClicked);
}

void DinoGameController::OnLoginRequiredCloseClicked() { RemoveLoginRequiredPopup(); }

void DinoGameController::OnLoginRequiredLoginNowClicked() {
    // The popup goes before the login is shown, and the subscription comes before ShowLogin so
    // that a login finishing within that call is still noticed.
    RemoveLoginRequiredPopup();
    DinoLoginHandler::OnLoginFinished.Subscribe(this, &DinoGameController::OnLoginFinished);
    DinoLoginHandler::ShowLogin(Mintaloom::MintaloomLoginSource::ToPlayGame, true, false);
}

void DinoGameController::RemoveLoginRequiredPopup() {
    if (LoginRequiredPopupHandler* handler = m_refLoginRequiredPopupHandler.Get()) {
        handler->OnCloseClicked.Unsubscribe(this, &DinoGameController::OnLoginRequiredCloseClicked);
        handler->OnLoginNowClicked.Unsubscribe(this, &DinoGameController::OnLoginRequiredLoginNowClicked);
        engine::Destroy(handler->GetGameObject());
    }
    // Reset outside the check, so a reference to a popup destroyed elsewhere is cleared as well.
    m_refLoginRequiredPopupHandler.Reset();
}

// Ends the subscription made for this one login; the result is not used here, and each later
// "login now" click subscribes afresh.
void DinoGameController::OnLoginFinished(bool /*a_bDidLogin*/) {
    DinoLoginHandler::OnLoginFinished.Unsubscribe(this, &DinoGameController::OnLoginFinished);
}

bool DinoGameController::IsCameraPermissionGiven() {
    return engine::Permissions::HasUserAuthorizedPermission(CAMERA_PERMISSION_NAME);
}

void DinoGameController::OnCameraPermissionDenied() {
    // Repeated denials while the popup is open do not stack further popups.
    if (m_refDinoPermissionDeniedUIHandler.IsAlive()) return;
    DinoCameraPermissionDeniedUIHandler* handler =
        OpenPopup<DinoCameraPermissionDeniedUIHandler>(DinoMiscConstants::DINO_CAMERA_PERMISSION_DENIED_TEMPLATE_NAME);
    if (handler == nullptr) return;
    m_refDinoPermissionDeniedUIHandler = engine::Ref<DinoCameraPermissionDeniedUIHandler>(handler);
    handler->OnAllowClicked.Subscribe(this, &DinoGameController::OnCameraPermissionAllowClicked);
    handler->OnNotNowClicked.Subscribe(this, &DinoGameController::OnCameraPermissionNotNowClicked);
}

// Both answers lead to GlobeCheck; this one also asks the system for the permission, after the
// mode change has run.
void DinoGameController::OnCameraPermissionAllowClicked() {
    RemoveCameraPermissionPopup();
    RequestChangeState(DinoGameStates::GlobeCheck);
    engine::Permissions::RequestUserPermission(CAMERA_PERMISSION_NAME);
}

void DinoGameController::OnCameraPermissionNotNowClicked() {
    RemoveCameraPermissionPopup();
    RequestChangeState(DinoGameStates::GlobeCheck);
}

// Unsubscribes before destroying, so a click still in flight on the dying popup cannot trigger
// another mode change.
void DinoGameController::RemoveCameraPermissionPopup() {
    if (DinoCameraPermissionDeniedUIHandler* handler = m_refDinoPermissionDeniedUIHandler.Get()) {
        handler->OnAllowClicked.Unsubscribe(this, &DinoGameController::OnCameraPermissionAllowClicked);
        handler->OnNotNowClicked.Unsubscribe(this, &DinoGameController::OnCameraPermissionNotNowClicked);
        engine::Destroy(handler->GetGameObject());
    }
    m_refDinoPermissionDeniedUIHandler.Reset();
}

void DinoGameController::RegisterAsGlobeUser() { Mintaloom::MintaloomAnalyticsManager::Register("HasGlobe", true); }

// Registered by name in Describe; it logs the text and changes no state.
void DinoGameController::RateUsComplete(const std::string& a_strText) {
    engine::Debug::Log("Rate us complete : " + a_strText);
}

}  // namespace Zentor::Dino
