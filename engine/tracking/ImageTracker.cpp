/*
 * Describes the tracker's start and stop calls so that they can be reached by name.
 */
#include "engine/tracking/ImageTracker.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void ImageTracker::Describe(TypeBuilder<ImageTracker>& type) {
    type.Method("StartTracking", &ImageTracker::StartTracking)
        .Method("StopTracking", &ImageTracker::StopTracking);
}

}  // namespace engine
