#pragma once

#include "engine/core/HeadlessService.h"
#include "engine/planes/PlaneSession.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The simulated plane AR: how the device answers the availability check and the install (a
// setting), a simulated room whose planes are detected some frames after detection turns on,
// and the device pose. By default the room holds one floor: a square plane at height -1.2
// with half side 5 around (0, h, 0), detected 30 detection frames after detection turns on;
// a running session tracks InitializingFrames() steps after it starts initializing.
class HeadlessPlaneSession : public HeadlessService<PlaneSession::Service, HeadlessPlaneSession> {
public:
    HeadlessPlaneSession();
    ~HeadlessPlaneSession() override;

    PlaneSessionState State() override;
    AsyncOperationPtr CheckAvailability() override;
    AsyncOperationPtr Install() override;
    void Reset() override;
    Vector3 DevicePosition() override;
    Quaternion DeviceRotation() override;
    std::vector<DetectedPlane*> Planes() override;
    int PlaneCount() override;
    bool Raycast(Vector2 screenPoint, std::vector<PlaneHit>& hits, PlaneHitKind kinds) override;
    void DeliverEvents() override;
    void Register(ArSession* session) override;
    void Register(PlaneDetector* detector) override;
    void Register(DevicePoseDriver* driver) override;

    PlaneSupport Support() const;
    void SetSupport(PlaneSupport support);
    // The driver's setting text; false (nothing changed) for an unknown value.
    bool SetSupport(std::string_view text);

    int InitializingFrames() const;
    void SetInitializingFrames(int frames);

    void SetFloor(float height, float halfExtent = 5, int appearAfterFrames = 30);
    // A plane of the room, detected `appearAfterFrames` detection frames after detection
    // turns on (0: in the next step 2 of detection). Boundary in plane space (x, z).
    // Returns its id, which its detected plane carries.
    int AddRoomPlane(Vector3 center, Quaternion rotation, std::vector<Vector2> boundary, int appearAfterFrames = 0);
    // A room plane changes shape or place: a detected one is reported updated.
    void UpdateRoomPlane(int id, Vector3 center, Quaternion rotation, std::vector<Vector2> boundary);
    // Takes a plane out of the room: a detected one is reported removed.
    void RemoveRoomPlane(int id);
    // An empty room (the floor too).
    void ClearRoom();

    void SetDevicePose(Vector3 position, Quaternion rotation);

    struct Data;

private:
    std::unique_ptr<Data> m_data;
};

}  // namespace engine
