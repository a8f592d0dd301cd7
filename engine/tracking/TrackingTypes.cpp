/*
 * Puts the tracking components into a type registry, each under the name it is registered by.
 */
#include "engine/tracking/TrackingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tracking/ImageTarget.h"
#include "engine/tracking/ImageTracker.h"

namespace engine {

void RegisterTrackingTypes(TypeRegistry& registry) {
    registry.Register<ImageTracker>("ImageTracker");
    registry.Register<ImageTarget>("ImageTarget");
}

}  // namespace engine
