#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/planes/PlaneHit.h"
#include "engine/planes/PlaneSessionState.h"

#include <vector>

namespace engine {

class ArSession;
class DetectedPlane;
class DevicePoseDriver;
class PlaneDetector;

// The plane-detecting AR session: the device's availability and install state machine, the
// planes detected around the device, the device pose, and screen-point ray casts against the
// detected planes. Everything it reports happens in frame step 2 (DeliverEvents). Answered by
// HeadlessPlaneSession (a simulated room) unless a test puts a double in its place.
//
// Availability: CheckAvailability goes to CheckingAvailability at once and ends in the next
// step 2 with Ready (supported, or installed), NeedsInstall or Unsupported. Install, from
// NeedsInstall, goes to Installing and ends in the next step 2 with Ready and the service
// package installed (accepted) or NeedsInstall (declined). Both hand back operations that
// are already done when there is nothing to do. Once ready, an active ArSession makes the
// session SessionInitializing, then SessionTracking after some steps.
class PlaneSession {
public:
    // The platform's AR service package: installed with the device where plane AR is
    // supported as is, and by an accepted install.
    static constexpr const char* kServicePackage = "com.google.ar.core";

    class Service {
    public:
        virtual ~Service() = default;
        virtual PlaneSessionState State() = 0;
        virtual AsyncOperationPtr CheckAvailability() = 0;
        virtual AsyncOperationPtr Install() = 0;
        virtual void Reset() = 0;
        virtual Vector3 DevicePosition() = 0;
        virtual Quaternion DeviceRotation() = 0;
        virtual std::vector<DetectedPlane*> Planes() = 0;
        virtual int PlaneCount() = 0;
        virtual bool Raycast(Vector2 screenPoint, std::vector<PlaneHit>& hits, PlaneHitKind kinds) = 0;
        virtual void DeliverEvents() = 0;
        virtual void Register(ArSession* session) = 0;
        virtual void Register(PlaneDetector* detector) = 0;
        virtual void Register(DevicePoseDriver* driver) = 0;
    };

    static PlaneSessionState State();

    static AsyncOperationPtr CheckAvailability();
    static AsyncOperationPtr Install();

    // Every detected plane is removed (reported in the next step 2) and a running session
    // goes back to SessionInitializing; the planes are found again.
    static void Reset();

    static Vector3 DevicePosition();
    static Quaternion DeviceRotation();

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
};

}  // namespace engine
