#pragma once

#include "engine/core/Routine.h"

namespace engine {
class Component;
}

namespace ARKitMode {

// The running routine of one purpose: starting one stops the one before it, and a stopped
// routine never resumes (so whatever it would have called at its end never runs).
class RoutineSlot {
public:
    void Start(engine::Component& owner, engine::Routine routine);
    // Nothing when none runs (a routine that ended by itself counts as none).
    void Stop();
    bool IsRunning() const;

private:
    engine::RoutineHandle m_handle;
};

}  // namespace ARKitMode
