/*
 * Registers the plane AR classes with a type registry under fixed names. Each name is a separate
 * string spelled like its class, so renaming a class does not change its registered name.
 */
#include "engine/planes/PlanesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/planes/ArSession.h"
#include "engine/planes/DetectedPlane.h"
#include "engine/planes/DevicePoseDriver.h"
#include "engine/planes/PlaneDetector.h"
#include "engine/planes/PlaneRaycaster.h"

namespace engine {

void RegisterPlanesTypes(TypeRegistry& registry) {
    registry.Register<ArSession>("ArSession");
    registry.Register<PlaneDetector>("PlaneDetector");
    registry.Register<PlaneRaycaster>("PlaneRaycaster");
    registry.Register<DetectedPlane>("DetectedPlane");
    registry.Register<DevicePoseDriver>("DevicePoseDriver");
}

}  // namespace engine
