#pragma once

#include "core/DinoGameStates.h"
#include "engine/core/Component.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/TypeRegistry.h"

namespace Zentor::Dino {

// Base of every mode state. It times each visit for analytics and, while it is the current
// mode, reacts to the app going to the background and coming back.
class DinoState : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoState>& type);

    DinoGameStates GameState = DinoGameStates::None;
    engine::Stopwatch StateStopWatch;
    // Minutes of the last finished visit.
    float TimeSpentInThisMode = 0;

    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) = 0;
    virtual void StartCalculatingTimeForAnalytics();
    virtual void StopCalculatingTimeOfAnalyticsAndReset();
    virtual void OnAppPaused(bool a_bPause);
    virtual void SendAnalytics();

    void OnApplicationPause(bool a_bPaused) override { OnAppPaused(a_bPaused); }
};

}  // namespace Zentor::Dino
