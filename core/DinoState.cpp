/*
 * Times a visit to a mode with a stopwatch that OnEnter starts and OnExit stops. Going to the
 * background ends the timing early and triggers SendAnalytics, and coming back starts a new one,
 * so time in the background is not counted.
 */
#include "core/DinoState.h"

#include "core/DinoGameController.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void DinoState::Describe(engine::TypeBuilder<DinoState>& type) {
    type.Field("GameState", &DinoState::GameState)
        .Method("OnEnter", &DinoState::OnEnter)
        .Method("OnExit", &DinoState::OnExit);
}

void DinoState::OnEnter() { StartCalculatingTimeForAnalytics(); }

void DinoState::OnExit() { StopCalculatingTimeOfAnalyticsAndReset(); }

void DinoState::StartCalculatingTimeForAnalytics() {
    // A new stopwatch drops whatever an earlier timing left behind.
    StateStopWatch = engine::Stopwatch();
    StateStopWatch.Start();
}

void DinoState::StopCalculatingTimeOfAnalyticsAndReset() {
    // Read before the reset, which would clear the elapsed time.
    TimeSpentInThisMode = static_cast<float>(StateStopWatch.TotalMinutes());
    StateStopWatch.Stop();
    StateStopWatch.Reset();
}

void DinoState::OnAppPaused(bool a_bPause) {
    DinoGameController* controller = DinoGameController::Instance.Get();
    // Only the state of the current mode reacts, so the others neither send nor start timing.
    if (controller == nullptr || controller->CurrentGameState() != GameState) return;
    engine::Debug::Log("DinoGameController.Instance.CurrentGameState : " + ToString(controller->CurrentGameState()) +
                       " :: GameState : " + ToString(GameState) + " :: pause : " + (a_bPause ? "True" : "False"));
    if (a_bPause) {
        StopCalculatingTimeOfAnalyticsAndReset();
        SendAnalytics();
    } else {
        StartCalculatingTimeForAnalytics();
    }
}

// The base version only logs; a derived state overrides it to send its data.
void DinoState::SendAnalytics() { engine::Debug::Log("GameState :: " + ToString(GameState) + " :: Sending analytics"); }

}  // namespace Zentor::Dino
