/*
 * Connects a scene component to the global plane session: construction registers it, Reset is
 * forwarded, and enabling it starts the availability check only from state None.
 */
#include "engine/planes/ArSession.h"

#include "engine/core/TypeRegistry.h"
#include "engine/planes/PlaneSession.h"

namespace engine {

void ArSession::Describe(TypeBuilder<ArSession>& type) {
    type.Method("Reset", &ArSession::Reset);
}

ArSession::ArSession() { PlaneSession::Register(this); }

void ArSession::Reset() { PlaneSession::Reset(); }

void ArSession::OnEnable() {
    if (PlaneSession::State() == PlaneSessionState::None) PlaneSession::CheckAvailability();
}

}  // namespace engine
