#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"

#include <string>

// Runs once when its object starts: asks the plane-AR session whether the device supports
// plane AR, installs the platform AR service when asked to, and publishes and stores the
// answer. Until the check ends, readers see the last run's answer.
class ARSessionCheckAvailability : public engine::Component {
public:
    static inline const std::string AR_AVAILABILITY_PREF_KEY = "ar_session_ready_pref";

    static inline engine::StaticState<bool> IsARSessionReady{false};

    void Start() override;

    // Only for a debug tester.
    static void LogDebugMsg(const std::string& a_strMsg);

private:
    engine::Routine CheckAvailability();
};
