#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tracking/TargetStatus.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class ImageTarget;

enum class TrackingEvent { Found, Lost };

// The simulated recognition side of the tracking kit: tests and the driver inject found and
// lost events, which are delivered in frame step 2 in the order injected. Found sets status
// Tracked, lost NoPose. A found target's pose is a point TargetDistance() in front of the
// main camera at a screen point (the screen centre unless given), facing the camera, or a
// world pose given outright. Finding a found target again only moves it.
//
// Only reportable targets count (a picture that exists, a tracker that tracks, the target
// active and enabled): injecting anything else returns false, and events whose target
// stopped being reportable before delivery are dropped. A found target that stops being reportable is
// lost at the next delivery.
class TrackingKit {
public:
    static bool Inject(TrackingEvent event, ImageTarget* target);
    static bool Inject(TrackingEvent event, ImageTarget* target, Vector2 screenPoint);
    // Found, at this world pose.
    static bool InjectPose(ImageTarget* target, Vector3 position, Quaternion rotation);
    // Any status; the pose is kept unless the target becomes found.
    static bool InjectStatus(ImageTarget* target, TargetStatus status);
    // The first reportable target (in creation order) with that name and group; an empty
    // group matches any.
    static bool Inject(TrackingEvent event, const std::string& name, const std::string& group,
                       std::optional<Vector2> screenPoint = std::nullopt);

    static ImageTarget* Find(const std::string& name, const std::string& group = {});
    // Reportable targets of that name in creation order.
    static std::vector<ImageTarget*> FindAll(const std::string& name);
    // Every live target, reportable or not, in creation order.
    static std::vector<ImageTarget*> Targets();

    // Distance along the camera's forward axis of a found target's default pose (1 unit).
    static float TargetDistance();
    static void SetTargetDistance(float distance);

    // Frame step 2.
    static void DeliverEvents();

    static void Register(ImageTarget* target);
    static void ResetForTests();
};

}  // namespace engine
