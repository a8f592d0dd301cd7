#pragma once

#include "engine/core/HeadlessService.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tracking/TargetStatus.h"
#include "engine/tracking/TrackingKit.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TrackingEvent { Found, Lost };

// The simulated recognition: tests and the driver inject found and lost events, which are
// delivered in frame step 2 in the order injected. Found sets status Tracked, lost NoPose. A
// found target's pose is a point TargetDistance() in front of the main camera at a screen
// point (the screen centre unless given), facing the camera, or a world pose given outright.
// Finding a found target again only moves it.
//
// Only reportable targets count (a picture that exists, a tracker that tracks, the target
// active and enabled): injecting anything else returns false, and events whose target
// stopped being reportable before delivery are dropped. A found target that stops being
// reportable is lost at the next delivery.
class HeadlessTracking : public HeadlessService<TrackingKit::Service, HeadlessTracking> {
public:
    void Register(ImageTarget* target) override;
    std::vector<ImageTarget*> Targets() override;
    void DeliverEvents() override;

    bool Inject(TrackingEvent event, ImageTarget* target);
    bool Inject(TrackingEvent event, ImageTarget* target, Vector2 screenPoint);
    // Found, at this world pose.
    bool InjectPose(ImageTarget* target, Vector3 position, Quaternion rotation);
    // Any status; the pose is kept unless the target becomes found.
    bool InjectStatus(ImageTarget* target, TargetStatus status);
    // The target TrackingKit::Find gives for that name and group.
    bool Inject(TrackingEvent event, const std::string& name, const std::string& group,
                std::optional<Vector2> screenPoint = std::nullopt);

    // Distance along the camera's forward axis of a found target's default pose (1 unit).
    float TargetDistance() const { return m_distance; }
    void SetTargetDistance(float distance);

private:
    enum class PoseKind { None, Screen, World };
    struct Pending {
        Ref<ImageTarget> target;
        TargetStatus status = TargetStatus::NoPose;
        PoseKind pose = PoseKind::None;
        Vector2 screenPoint;
        Vector3 position;
        Quaternion rotation;
    };

    bool Queue(ImageTarget* target, Pending pending);
    static Pending ScreenEvent(TrackingEvent event, Vector2 point);
    void PoseInFrontOfCamera(Vector2 screenPoint, Vector3& position, Quaternion& rotation) const;

    std::vector<Ref<ImageTarget>> m_targets;
    std::vector<Pending> m_pending;
    float m_distance = 1;
};

}  // namespace engine
