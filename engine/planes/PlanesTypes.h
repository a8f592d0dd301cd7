#pragma once

namespace engine {

class TypeRegistry;

// ArSession, PlaneDetector, PlaneRaycaster, DetectedPlane and DevicePoseDriver.
void RegisterPlanesTypes(TypeRegistry& registry);

}  // namespace engine
