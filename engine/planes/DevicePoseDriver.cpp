/*
 * Copies the session's device pose onto its own transform. Registering at construction lets the
 * session find the driver and call ApplyPose later.
 */
#include "engine/planes/DevicePoseDriver.h"

#include "engine/core/Transform.h"
#include "engine/planes/PlaneSession.h"

namespace engine {

DevicePoseDriver::DevicePoseDriver() { PlaneSession::Register(this); }

void DevicePoseDriver::OnEnable() { ApplyPose(); }

void DevicePoseDriver::ApplyPose() {
    if (Transform* t = GetTransform()) {
        t->SetPosition(PlaneSession::DevicePosition());
        t->SetRotation(PlaneSession::DeviceRotation());
    }
}

}  // namespace engine
