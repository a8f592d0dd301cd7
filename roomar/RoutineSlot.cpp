/*
 * Holds one routine at a time, so starting a new one stops the one before.
 */
#include "roomar/RoutineSlot.h"

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"

namespace ARKitMode {

void RoutineSlot::Start(engine::Component& owner, engine::Routine routine) {
    Stop();
    m_handle = owner.StartCoroutine(std::move(routine));
}

void RoutineSlot::Stop() {
    if (m_handle) engine::RoutineScheduler::Stop(m_handle);
    // Emptied so that a second Stop does nothing and IsRunning gives false.
    m_handle = {};
}

bool RoutineSlot::IsRunning() const { return m_handle && engine::RoutineScheduler::IsRunning(m_handle); }

}  // namespace ARKitMode
