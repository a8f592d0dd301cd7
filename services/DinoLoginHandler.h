#pragma once

#include "engine/core/Event.h"
#include "services/MintaloomLoginSource.h"

#include <string>

namespace Mintaloom {
class MintaloomLoginManager;
class MintaloomUser;
}  // namespace Mintaloom

namespace Zentor::Dino {

// The app's login flow: parental gate, internet check, login screen, registration at the web
// API, and the facts the rest of the app asks about the stored user. Its first use in a run
// loads the user record and sends a registration that is still pending.
class DinoLoginHandler {
public:
    // Raised once at the end of every ShowLogin, with whether the user is logged in.
    static inline engine::Event<DinoLoginHandler, bool> OnLoginFinished;

    static bool IsLoggedIn();
    // The stored e-mail; empty while not logged in.
    static std::string UserEmail();
    static std::string Email() { return UserEmail(); }
    static bool IsUserADebugUser();

    static void ShowLogin(Mintaloom::MintaloomLoginSource source, bool showBackButton, bool canSkipParental);

    // The shared login service, made (and the record loaded) on first use.
    static Mintaloom::MintaloomLoginManager* MLLoginManager();

    // Sets the record of this run in memory only, as a login would have stored it.
    static void SetUserForTests(const std::string& a_strEmail, bool a_bIsDebugUser);

private:
    static void EnsureInitialized();
    static void OnParentalSolved();
    static void OnParentalClosed();
    static void CheckInternetAndShowLoginScreen();
    static void OnConnectedToInternet();
    static void OnInternetPopupCloseClicked();
    static void ShowLoginScreen();
    static void OnLoginProceeded(const Mintaloom::MintaloomUser& a_refUser);
    static void OnLoginSkipped();
    static void UnsubscribeFromLoginScreen();
    static void SendRegistration();
    static void OnLoginAPIFinished(int a_iCall, bool a_bSuccess);
};

}  // namespace Zentor::Dino
