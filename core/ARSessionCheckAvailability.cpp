/*
 * Runs the check as one coroutine: it publishes the stored answer, waits for the session's own
 * check and for an install where one is needed, then derives the answer from the session state and
 * stores it for the next run.
 */
#include "core/ARSessionCheckAvailability.h"

#include "core/GameConfig.h"
#include "engine/log/Debug.h"
#include "engine/planes/PlaneSession.h"
#include "engine/storage/Prefs.h"

#include <fmt/format.h>

using namespace engine;

void ARSessionCheckAvailability::Start() { StartCoroutine(CheckAvailability()); }

void ARSessionCheckAvailability::LogDebugMsg(const std::string& a_strMsg) {
    if (Zentor::Dino::GameConfig::IsDebugBuild()) Debug::Log(a_strMsg);
}

Routine ARSessionCheckAvailability::CheckAvailability() {
    // With nothing stored the default 0 gives false, so on a first run readers see "not ready"
    // until the check ends.
    IsARSessionReady = Prefs::GetInt(AR_AVAILABILITY_PREF_KEY, 0) == 1;

    co_await PlaneSession::CheckAvailability();
    LogDebugMsg(fmt::format("AR availability check finished, sessionState = {0}",
                            PlaneSessionStateName(PlaneSession::State())));

    while (PlaneSession::State() == PlaneSessionState::Installing) co_await NextFrame();
    if (PlaneSession::State() == PlaneSessionState::NeedsInstall) {
        LogDebugMsg("Installing AR provider...");
        co_await PlaneSession::Install();
    }

    // Read once, after any install, so the flag, the log line and the stored value all rest on the
    // same state.
    const PlaneSessionState state = PlaneSession::State();
    IsARSessionReady = state == PlaneSessionState::Ready || state == PlaneSessionState::SessionInitializing ||
                       state == PlaneSessionState::SessionTracking;
    LogDebugMsg(fmt::format("AR is supported on this device = {0}, sessionState = {1}",
                            IsARSessionReady ? "True" : "False", PlaneSessionStateName(state)));
    Prefs::SetInt(AR_AVAILABILITY_PREF_KEY, IsARSessionReady ? 1 : 0);
}
