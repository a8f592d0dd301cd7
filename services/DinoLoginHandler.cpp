#include "services/DinoLoginHandler.h"

#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StaticState.h"
#include "engine/device/DeviceInfo.h"
#include "services/DinoAPIManager.h"
#include "services/InternetNeededPopupHandler.h"
#include "services/MintaloomLoginManager.h"
#include "services/MintaloomParentalManager.h"

namespace Zentor::Dino {
namespace {

struct LoginFlowState {
    bool initialized = false;
    std::shared_ptr<Mintaloom::MintaloomLoginManager> loginManager;
    std::shared_ptr<Mintaloom::MintaloomParentalManager> parentalManager;
    Mintaloom::MintaloomLoginSource loginSource = Mintaloom::MintaloomLoginSource::None;
    bool showBackButton = false;
    // Only the latest registration call decides whether one is still pending.
    int latestRegistrationCall = 0;
};

LoginFlowState& State() {
    static engine::StaticState<LoginFlowState> state;
    return *state;
}

const engine::StaticReset kOnLoginFinished(DinoLoginHandler::OnLoginFinished);

// Never reset, so an answer to a call made before a reset matches no later call.
int NextRegistrationCall() {
    static int counter = 0;
    return ++counter;
}

}  // namespace

void DinoLoginHandler::EnsureInitialized() {
    LoginFlowState& state = State();
    if (state.initialized) return;
    state.initialized = true;
    state.loginManager = std::make_shared<Mintaloom::MintaloomLoginManager>();
    if (state.loginManager->User().IsPendingAPICall) SendRegistration();
}

std::shared_ptr<Mintaloom::MintaloomLoginManager> DinoLoginHandler::MLLoginManager() {
    EnsureInitialized();
    return State().loginManager;
}

bool DinoLoginHandler::IsLoggedIn() { return MLLoginManager()->User().IsLoggedIn(); }

std::string DinoLoginHandler::UserEmail() { return MLLoginManager()->User().Email; }

bool DinoLoginHandler::IsUserADebugUser() { return MLLoginManager()->User().IsDebugUser; }

void DinoLoginHandler::ShowLogin(Mintaloom::MintaloomLoginSource source, bool showBackButton, bool canSkipParental) {
    EnsureInitialized();
    LoginFlowState& state = State();
    state.loginSource = source;
    state.showBackButton = showBackButton;
    const Mintaloom::MintaloomUser& user = state.loginManager->User();
    if (user.IsLoggedIn() ||
        (source == Mintaloom::MintaloomLoginSource::AppSetup && user.IsInitialLogInProcedureDone())) {
        OnLoginFinished.Invoke(user.IsLoggedIn());
        return;
    }
    if (state.parentalManager == nullptr) state.parentalManager = std::make_shared<Mintaloom::MintaloomParentalManager>();
    // Kept for the call: a skippable gate answers before ShowParental returns.
    std::shared_ptr<Mintaloom::MintaloomParentalManager> gate = state.parentalManager;
    gate->ParentalSolved.Subscribe(&DinoLoginHandler::OnParentalSolved);
    gate->ParentalClosed.Subscribe(&DinoLoginHandler::OnParentalClosed);
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), showBackButton, canSkipParental, true);
}

void DinoLoginHandler::OnParentalSolved() {
    LoginFlowState& state = State();
    if (state.parentalManager != nullptr) {
        state.parentalManager->ParentalSolved.Unsubscribe(&DinoLoginHandler::OnParentalSolved);
        state.parentalManager->ParentalClosed.Unsubscribe(&DinoLoginHandler::OnParentalClosed);
        state.parentalManager.reset();
    }
    CheckInternetAndShowLoginScreen();
}

void DinoLoginHandler::OnParentalClosed() {
    LoginFlowState& state = State();
    if (state.parentalManager != nullptr) {
        state.parentalManager->ParentalSolved.Unsubscribe(&DinoLoginHandler::OnParentalSolved);
        state.parentalManager->ParentalClosed.Unsubscribe(&DinoLoginHandler::OnParentalClosed);
        state.parentalManager.reset();
    }
    OnLoginFinished.Invoke(false);
}

void DinoLoginHandler::CheckInternetAndShowLoginScreen() {
    if (Helper::IsInternetConnected()) {
        ShowLoginScreen();
        return;
    }
    InternetNeededPopupHandler::ConnectedToInternet.Subscribe(&DinoLoginHandler::OnConnectedToInternet);
    InternetNeededPopupHandler::CloseClicked.Subscribe(&DinoLoginHandler::OnInternetPopupCloseClicked);
    InternetNeededPopupHandler::ShowInternetNeededPopup(State().showBackButton);
}

void DinoLoginHandler::OnConnectedToInternet() {
    InternetNeededPopupHandler::ConnectedToInternet.Unsubscribe(&DinoLoginHandler::OnConnectedToInternet);
    InternetNeededPopupHandler::CloseClicked.Unsubscribe(&DinoLoginHandler::OnInternetPopupCloseClicked);
    InternetNeededPopupHandler::RemoveInternetNeededPopupUI();
    ShowLoginScreen();
}

void DinoLoginHandler::OnInternetPopupCloseClicked() {
    InternetNeededPopupHandler::ConnectedToInternet.Unsubscribe(&DinoLoginHandler::OnConnectedToInternet);
    InternetNeededPopupHandler::CloseClicked.Unsubscribe(&DinoLoginHandler::OnInternetPopupCloseClicked);
    InternetNeededPopupHandler::RemoveInternetNeededPopupUI();
    OnLoginFinished.Invoke(IsLoggedIn());
}

void DinoLoginHandler::ShowLoginScreen() {
    LoginFlowState& state = State();
    std::shared_ptr<Mintaloom::MintaloomLoginManager> manager = state.loginManager;
    manager->LoginProceeded.Subscribe(&DinoLoginHandler::OnLoginProceeded);
    manager->SkipClicked.Subscribe(&DinoLoginHandler::OnLoginSkipped);
    // A screen already open answers the flow that opened it (the manager warns).
    const bool alreadyOpen = manager->IsLoginUIShown();
    if (!manager->ShowLoginScreen(DinoMiscConstants::DINO_LOGIN_TEMPLATE_NAME(), manager->User().Email,
                                  state.showBackButton, state.loginSource) &&
        !alreadyOpen) {
        // No screen could be opened: the flow still ends once.
        UnsubscribeFromLoginScreen();
        OnLoginFinished.Invoke(manager->User().IsLoggedIn());
    }
}

void DinoLoginHandler::UnsubscribeFromLoginScreen() {
    if (Mintaloom::MintaloomLoginManager* manager = State().loginManager.get()) {
        manager->LoginProceeded.Unsubscribe(&DinoLoginHandler::OnLoginProceeded);
        manager->SkipClicked.Unsubscribe(&DinoLoginHandler::OnLoginSkipped);
    }
}

void DinoLoginHandler::OnLoginProceeded(const Mintaloom::MintaloomUser& /*a_refUser*/) {
    UnsubscribeFromLoginScreen();
    // Marked before the call is made, so a run that ends before the answer sends it again.
    Mintaloom::MintaloomLoginManager* manager = State().loginManager.get();
    manager->User().IsPendingAPICall = true;
    manager->SaveUserData();
    SendRegistration();
    OnLoginFinished.Invoke(true);
}

void DinoLoginHandler::OnLoginSkipped() {
    UnsubscribeFromLoginScreen();
    OnLoginFinished.Invoke(false);
}

void DinoLoginHandler::SendRegistration() {
    LoginFlowState& state = State();
    const Mintaloom::MintaloomUser& user = state.loginManager->User();
    const int call = NextRegistrationCall();
    state.latestRegistrationCall = call;
    DinoAPIManager::Instance()->RequestSendLoginAPI(Mintaloom::MintaloomAnalyticsManager::GetUUID(), user.Email,
                                                    engine::DeviceInfo::DeviceName(), engine::DeviceInfo::DeviceModel(),
                                                    user.eLoginType,
                                                    [call](bool a_bSuccess) { OnLoginAPIFinished(call, a_bSuccess); });
}

void DinoLoginHandler::OnLoginAPIFinished(int a_iCall, bool a_bSuccess) {
    LoginFlowState& state = State();
    if (!state.initialized || a_iCall != state.latestRegistrationCall) return;
    state.loginManager->User().IsPendingAPICall = !a_bSuccess;
    state.loginManager->SaveUserData();
}

void DinoLoginHandler::SetUserForTests(const std::string& a_strEmail, bool a_bIsDebugUser) {
    EnsureInitialized();
    Mintaloom::MintaloomUser& user = State().loginManager->User();
    user.Email = a_strEmail;
    user.IsDebugUser = a_bIsDebugUser;
}

}  // namespace Zentor::Dino
