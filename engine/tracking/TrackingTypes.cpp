#include "engine/tracking/TrackingTypes.h"

#include "engine/scene/FieldCodec.h"
#include "engine/tracking/ImageTarget.h"
#include "engine/tracking/ImageTracker.h"

namespace engine {

void RegisterTrackingTypes(TypeRegistry& registry) {
    registry.Add<ImageTracker>("ImageTracker")
        .Method("StartTracking", &ImageTracker::StartTracking)
        .Method("StopTracking", &ImageTracker::StopTracking);

    registry.Add<ImageTarget>("ImageTarget")
        .Field("tracker",
               [](ImageTarget& target, const Json& value, LoadContext& context) {
                   Ref<ImageTracker> tracker;
                   if (!FieldCodec<Ref<ImageTracker>>::Read(value, tracker, context)) return false;
                   target.SetTracker(tracker.Get());
                   return true;
               })
        .Field("group", [](ImageTarget& target, const Json& value, LoadContext& context) {
            std::string group;
            if (!FieldCodec<std::string>::Read(value, group, context)) return false;
            target.SetGroup(std::move(group));
            return true;
        });
}

}  // namespace engine
