#include "engine/planes/PlanesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/planes/ArSession.h"
#include "engine/planes/DetectedPlane.h"
#include "engine/planes/DevicePoseDriver.h"
#include "engine/planes/PlaneDetector.h"
#include "engine/planes/PlaneRaycaster.h"

namespace engine {

void RegisterPlanesTypes(TypeRegistry& registry) {
    registry.Add<ArSession>("ArSession").Method("Reset", &ArSession::Reset);
    registry.Add<PlaneDetector>("PlaneDetector");
    registry.Add<PlaneRaycaster>("PlaneRaycaster");
    registry.Add<DetectedPlane>("DetectedPlane");
    registry.Add<DevicePoseDriver>("DevicePoseDriver");
}

}  // namespace engine
