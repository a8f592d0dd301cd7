#include "engine/planes/ArSession.h"

#include "engine/planes/PlaneSession.h"

namespace engine {

ArSession::ArSession() { PlaneSession::Register(this); }

void ArSession::Reset() { PlaneSession::Reset(); }

void ArSession::OnEnable() {
    if (PlaneSession::State() == PlaneSessionState::None) PlaneSession::CheckAvailability();
}

}  // namespace engine
