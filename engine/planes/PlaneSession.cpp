/*
 * Forwards each static call to whichever service HeadlessPlaneSession::Current() returns. The
 * lookup is repeated on every call and nothing is cached, so replacing the service takes effect
 * from the next call. Components reach it early: constructing a PlaneDetector already calls
 * Register.
 */
#include "engine/planes/PlaneSession.h"

#include "engine/planes/HeadlessPlaneSession.h"

namespace engine {

PlaneSessionState PlaneSession::State() { return HeadlessPlaneSession::Current().State(); }
AsyncOperationPtr PlaneSession::CheckAvailability() { return HeadlessPlaneSession::Current().CheckAvailability(); }
AsyncOperationPtr PlaneSession::Install() { return HeadlessPlaneSession::Current().Install(); }
void PlaneSession::Reset() { HeadlessPlaneSession::Current().Reset(); }
Vector3 PlaneSession::DevicePosition() { return HeadlessPlaneSession::Current().DevicePosition(); }
Quaternion PlaneSession::DeviceRotation() { return HeadlessPlaneSession::Current().DeviceRotation(); }
std::vector<DetectedPlane*> PlaneSession::Planes() { return HeadlessPlaneSession::Current().Planes(); }
int PlaneSession::PlaneCount() { return HeadlessPlaneSession::Current().PlaneCount(); }

// Hits and result come straight from the service; the default for kinds exists only in the
// declaration, so here it is already filled in.
bool PlaneSession::Raycast(Vector2 screenPoint, std::vector<PlaneHit>& hits, PlaneHitKind kinds) {
    return HeadlessPlaneSession::Current().Raycast(screenPoint, hits, kinds);
}

void PlaneSession::DeliverEvents() { HeadlessPlaneSession::Current().DeliverEvents(); }
void PlaneSession::Register(ArSession* session) { HeadlessPlaneSession::Current().Register(session); }
void PlaneSession::Register(PlaneDetector* detector) { HeadlessPlaneSession::Current().Register(detector); }
void PlaneSession::Register(DevicePoseDriver* driver) { HeadlessPlaneSession::Current().Register(driver); }

}  // namespace engine
