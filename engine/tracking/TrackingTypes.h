#pragma once

namespace engine {

class TypeRegistry;

// ImageTracker and ImageTarget.
void RegisterTrackingTypes(TypeRegistry& registry);

}  // namespace engine
