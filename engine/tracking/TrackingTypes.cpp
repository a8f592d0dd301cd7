#include "engine/tracking/TrackingTypes.h"

#include "engine/scene/FieldSetter.h"
#include "engine/tracking/ImageTarget.h"
#include "engine/tracking/ImageTracker.h"

namespace engine {

void RegisterTrackingTypes(TypeRegistry& registry) {
    registry.Add<ImageTracker>("ImageTracker")
        .Method("StartTracking", &ImageTracker::StartTracking)
        .Method("StopTracking", &ImageTracker::StopTracking);

    registry.Add<ImageTarget>("ImageTarget")
        .Field("tracker", Setter(&ImageTarget::SetTracker))
        .Field("group", Setter(&ImageTarget::SetGroup));
}

}  // namespace engine
