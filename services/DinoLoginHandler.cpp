/*
 * Runs the login as a chain of static steps: parental gate, internet check, login screen,
 * registration call. ShowLogin starts it, and each later step is entered from an event of the one
 * before, with LoginFlowState carrying what they share. OnLoginFinished reports whether the user
 * is logged in and can be invoked inside ShowLogin, so listeners have to subscribe first. The
 * registration answer arrives apart from the flow and changes only the user's pending flag.
 */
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
#include "services/ServiceObject.h"

namespace Zentor::Dino {
namespace {

// The source and back button are kept from ShowLogin because the steps that need them run from
// events that carry neither.
struct LoginFlowState {
    bool initialized = false;
    engine::Ref<Mintaloom::MintaloomLoginManager> loginManager;
    engine::Ref<Mintaloom::MintaloomParentalManager> parentalManager;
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
    // The first number handed out is 1, so the 0 in a fresh LoginFlowState matches no call.
    static int counter = 0;
    return ++counter;
}

}  // namespace

// Creates the service when there is none alive and repeats a registration that the user still has
// pending. The flag and the reference are set before SendRegistration, which reads the reference
// directly.
void DinoLoginHandler::EnsureInitialized() {
    LoginFlowState& state = State();
    // The service's object goes only with the world (a new run): then it is made again.
    if (state.initialized && state.loginManager.IsAlive()) return;
    state.initialized = true;
    state.loginManager = Mintaloom::MintaloomLoginManager::Create();
    if (state.loginManager.Get()->User().IsPendingAPICall) SendRegistration();
}

// Ask again instead of keeping the pointer: a new run makes a new object.
Mintaloom::MintaloomLoginManager* DinoLoginHandler::MLLoginManager() {
    EnsureInitialized();
    return State().loginManager.Get();
}

// Even this query can create the service and send a pending registration, through MLLoginManager.
// The two accessors below do the same.
bool DinoLoginHandler::IsLoggedIn() { return MLLoginManager()->User().IsLoggedIn(); }

std::string DinoLoginHandler::UserEmail() { return MLLoginManager()->User().Email; }

bool DinoLoginHandler::IsUserADebugUser() { return MLLoginManager()->User().IsDebugUser; }

// A logged-in user ends the flow at once with true. For AppSetup, a finished initial procedure
// ends it too, so a user who is not logged in then gets false; for other sources the same user is
// asked again.
void DinoLoginHandler::ShowLogin(Mintaloom::MintaloomLoginSource source, bool showBackButton, bool canSkipParental) {
    LoginFlowState& state = State();
    state.loginSource = source;
    state.showBackButton = showBackButton;
    const Mintaloom::MintaloomUser& user = MLLoginManager()->User();
    if (user.IsLoggedIn() ||
        (source == Mintaloom::MintaloomLoginSource::AppSetup && user.IsInitialLogInProcedureDone())) {
        OnLoginFinished.Invoke(user.IsLoggedIn());
        return;
    }
    if (!state.parentalManager.IsAlive()) state.parentalManager = Mintaloom::MintaloomParentalManager::Create();
    // Kept for the call: a skippable gate answers, and is dropped, before ShowParental returns.
    Mintaloom::MintaloomParentalManager* gate = state.parentalManager.Get();
    gate->ParentalSolved.Subscribe(&DinoLoginHandler::OnParentalSolved);
    gate->ParentalClosed.Subscribe(&DinoLoginHandler::OnParentalClosed);
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), showBackButton, canSkipParental, true);
}

void DinoLoginHandler::OnParentalSolved() {
    ServiceObject::Destroy(State().parentalManager);
    CheckInternetAndShowLoginScreen();
}

void DinoLoginHandler::OnParentalClosed() {
    ServiceObject::Destroy(State().parentalManager);
    // ShowLogin opens the gate only for a user who is not logged in, so false is reported without
    // another look.
    OnLoginFinished.Invoke(false);
}

void DinoLoginHandler::CheckInternetAndShowLoginScreen() {
    if (Helper::IsInternetConnected()) {
        ShowLoginScreen();
        return;
    }
    // Offline, the flow waits for the connection or for the popup to be closed. Both handlers
    // remove both subscriptions, because these events do not belong to one popup and a leftover
    // would answer a later one.
    InternetNeededPopupHandler::ConnectedToInternet.Subscribe(&DinoLoginHandler::OnConnectedToInternet);
    InternetNeededPopupHandler::CloseClicked.Subscribe(&DinoLoginHandler::OnInternetPopupCloseClicked);
    InternetNeededPopupHandler::ShowInternetNeededPopup(State().showBackButton);
}

void DinoLoginHandler::OnConnectedToInternet() {
    // Unsubscribed before the popup is removed and the login screen opens, so neither step can
    // lead back into these handlers.
    InternetNeededPopupHandler::ConnectedToInternet.Unsubscribe(&DinoLoginHandler::OnConnectedToInternet);
    InternetNeededPopupHandler::CloseClicked.Unsubscribe(&DinoLoginHandler::OnInternetPopupCloseClicked);
    InternetNeededPopupHandler::RemoveInternetNeededPopupUI();
    ShowLoginScreen();
}

void DinoLoginHandler::OnInternetPopupCloseClicked() {
    InternetNeededPopupHandler::ConnectedToInternet.Unsubscribe(&DinoLoginHandler::OnConnectedToInternet);
    InternetNeededPopupHandler::CloseClicked.Unsubscribe(&DinoLoginHandler::OnInternetPopupCloseClicked);
    InternetNeededPopupHandler::RemoveInternetNeededPopupUI();
    // The login state is read here, not assumed, since time has passed while the popup was open.
    OnLoginFinished.Invoke(IsLoggedIn());
}

// Subscribes before opening, so an answer given during the call is not missed. Then there are
// three cases: a screen opened and its event ends the flow; none opened but one was already up,
// and that one's event ends it; or there is no screen at all, and the flow ends here. Whether one
// was up has to be read before the call, which may change it.
void DinoLoginHandler::ShowLoginScreen() {
    LoginFlowState& state = State();
    Mintaloom::MintaloomLoginManager* manager = MLLoginManager();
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

// Uses the stored reference and not MLLoginManager, so that unsubscribing does not create a
// service or send a registration. With no manager alive there is nothing to undo.
void DinoLoginHandler::UnsubscribeFromLoginScreen() {
    if (Mintaloom::MintaloomLoginManager* manager = State().loginManager.Get()) {
        manager->LoginProceeded.Unsubscribe(&DinoLoginHandler::OnLoginProceeded);
        manager->SkipClicked.Unsubscribe(&DinoLoginHandler::OnLoginSkipped);
    }
}

void DinoLoginHandler::OnLoginProceeded(const Mintaloom::MintaloomUser& /*a_refUser*/) {
    UnsubscribeFromLoginScreen();
    // Marked before the call is made, so a run that ends before the answer sends it again.
    Mintaloom::MintaloomLoginManager* manager = MLLoginManager();
    manager->User().IsPendingAPICall = true;
    manager->SaveUserData();
    SendRegistration();
    // Reported without waiting for the server: the login counts as done, and only the pending flag
    // follows the call.
    OnLoginFinished.Invoke(true);
}

// The user's data is left as it was, and no registration is sent.
void DinoLoginHandler::OnLoginSkipped() {
    UnsubscribeFromLoginScreen();
    OnLoginFinished.Invoke(false);
}

// Needs a live login manager. EnsureInitialized has just created it, and OnLoginProceeded has gone
// through MLLoginManager before calling.
void DinoLoginHandler::SendRegistration() {
    LoginFlowState& state = State();
    const Mintaloom::MintaloomUser& user = state.loginManager.Get()->User();
    const int call = NextRegistrationCall();
    // Stored before the request goes out, so an answer given inside the request already matches.
    // The callback captures just the number and looks up the state when it runs.
    state.latestRegistrationCall = call;
    DinoAPIManager::Instance()->RequestSendLoginAPI(Mintaloom::MintaloomAnalyticsManager::GetUUID(), user.Email,
                                                    engine::DeviceInfo::DeviceName(), engine::DeviceInfo::DeviceModel(),
                                                    user.eLoginType,
                                                    [call](bool a_bSuccess) { OnLoginAPIFinished(call, a_bSuccess); });
}

// Answers to older calls are ignored: with calls 1 and 2 sent, a late failure of 1 does not match
// 2 and cannot set the flag again after 2 succeeded. A failure of the latest call keeps the flag
// saved as pending, so EnsureInitialized sends it again when it next creates the service.
void DinoLoginHandler::OnLoginAPIFinished(int a_iCall, bool a_bSuccess) {
    LoginFlowState& state = State();
    Mintaloom::MintaloomLoginManager* manager = state.loginManager.Get();
    if (manager == nullptr || a_iCall != state.latestRegistrationCall) return;
    manager->User().IsPendingAPICall = !a_bSuccess;
    manager->SaveUserData();
}

// Writes through the reference into the manager's own user, so UserEmail and IsUserADebugUser show
// the values at once. SaveUserData is not called here.
void DinoLoginHandler::SetUserForTests(const std::string& a_strEmail, bool a_bIsDebugUser) {
    Mintaloom::MintaloomUser& user = MLLoginManager()->User();
    user.Email = a_strEmail;
    user.IsDebugUser = a_bIsDebugUser;
}

}  // namespace Zentor::Dino
