#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/planes/PlaneHit.h"
#include "engine/planes/PlaneSessionState.h"

#include <string_view>
#include <vector>

namespace engine {

class ArSession;
class DetectedPlane;
class DevicePoseDriver;
class PlaneDetector;

// The simulated plane-detecting AR session: the device's availability and install state
// machine, a simulated room whose planes are detected some frames after detection turns
// on, the device pose, and screen-point ray casts against the detected planes. Everything
// it reports happens in frame step 2 (DeliverEvents).
//
// Availability: CheckAvailability goes to CheckingAvailability at once and ends in the next
// step 2 with Ready (supported, or installed), NeedsInstall or Unsupported. Install, from
// NeedsInstall, goes to Installing and ends in the next step 2 with Ready and the service
// package installed (accepted) or NeedsInstall (declined). Both hand back operations that
// are already done when there is nothing to do. Once ready, an active ArSession makes the
// session SessionInitializing, then SessionTracking after InitializingFrames() steps.
class PlaneSession {
public:
    // The platform's AR service package: installed with the device where plane AR is
    // supported as is, and by an accepted install.
    static constexpr const char* kServicePackage = "com.google.ar.core";

    static PlaneSessionState State();
    static PlaneSupport Support();
    static void SetSupport(PlaneSupport support);
    // The driver's setting text; false (nothing changed) for an unknown value.
    static bool SetSupport(std::string_view text);

    static AsyncOperationPtr CheckAvailability();
    static AsyncOperationPtr Install();

    // Every detected plane is removed (reported in the next step 2) and a running session
    // goes back to SessionInitializing; the room's planes are found again after their delays.
    static void Reset();

    static int InitializingFrames();
    static void SetInitializingFrames(int frames);

    // The room. By default it holds one floor: a square plane at height -1.2 with half side 5
    // around (0, h, 0), detected 30 detection frames after detection turns on.
    static void SetFloor(float height, float halfExtent = 5, int appearAfterFrames = 30);
    // A plane of the room, detected `appearAfterFrames` detection frames after detection
    // turns on (0: in the next step 2 of detection). Boundary in plane space (x, z).
    // Returns its id, which its detected plane carries.
    static int AddRoomPlane(Vector3 center, Quaternion rotation, std::vector<Vector2> boundary,
                            int appearAfterFrames = 0);
    // A room plane changes shape or place: a detected one is reported updated.
    static void UpdateRoomPlane(int id, Vector3 center, Quaternion rotation, std::vector<Vector2> boundary);
    // Takes a plane out of the room: a detected one is reported removed.
    static void RemoveRoomPlane(int id);
    // An empty room (the floor too).
    static void ClearRoom();

    static Vector3 DevicePosition();
    static Quaternion DeviceRotation();
    static void SetDevicePose(Vector3 position, Quaternion rotation);

    // The detected planes' objects, in detection order (an object the app destroyed is left out).
    static std::vector<DetectedPlane*> Planes();
    static int PlaneCount();

    // From the main camera through the screen point against every detected plane, whatever
    // its object's state; hits of the given kinds, nearest first. False when none (or no
    // main camera).
    static bool Raycast(Vector2 screenPoint, std::vector<PlaneHit>& hits,
                        PlaneHitKind kinds = PlaneHitKind::WithinPolygon);

    // Frame step 2.
    static void DeliverEvents();

    static void Register(ArSession* session);
    static void Register(PlaneDetector* detector);
    static void Register(DevicePoseDriver* driver);
    static void ResetForTests();
};

}  // namespace engine
