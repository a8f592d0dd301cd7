/*
 * Turns injected recognition events into status changes on image targets. The injecting methods
 * differ in how they pick the target and pose, and all end in Queue, which refuses targets that
 * can't be reported. DeliverEvents empties the queue, checks each target again, works out the pose
 * and hands it to ImageTarget::Apply. Screen poses are computed at delivery, so they use the main
 * camera and distance as they are then, not as they were at injection.
 */
#include "engine/tracking/HeadlessTracking.h"

#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/tracking/ImageTarget.h"

#include <cmath>

namespace engine {
namespace {

Vector2 ScreenCentre() { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }

}  // namespace

bool HeadlessTracking::Queue(ImageTarget* target, Pending pending) {
    // The lookup by name passes on the null that Find returns for no match, so an unknown name is
    // refused here too.
    if (target == nullptr || !target->IsReportable()) return false;
    pending.target = Ref<ImageTarget>(target);
    m_pending.push_back(std::move(pending));
    return true;
}

HeadlessTracking::Pending HeadlessTracking::ScreenEvent(TrackingEvent event, Vector2 point) {
    Pending p;
    p.status = event == TrackingEvent::Found ? TargetStatus::Tracked : TargetStatus::NoPose;
    p.pose = event == TrackingEvent::Found ? PoseKind::Screen : PoseKind::None;
    p.screenPoint = point;
    return p;
}

// The picture lies with its +Y toward the camera.
void HeadlessTracking::PoseInFrontOfCamera(Vector2 screenPoint, Vector3& position, Quaternion& rotation) const {
    Quaternion facing = Quaternion::FromToRotation(Vector3::Up(), Vector3::Back());
    if (Camera* camera = Camera::Main()) {
        // The z given to ScreenToWorldPoint is the depth in front of the camera, while x and y are
        // pixels.
        position = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, m_distance));
        // The facing turn applies first, in camera space, and the camera's rotation then carries
        // it into the world; swapping the factors would tilt the picture under a rotated camera.
        rotation = camera->GetTransform()->Rotation() * facing;
        return;
    }
    Debug::EngineLog("tracking: no main camera; target placed in front of the origin");
    // Without a camera the screen point has no meaning, so it is ignored.
    position = Vector3(0, 0, m_distance);
    rotation = facing;
}

bool HeadlessTracking::Inject(TrackingEvent event, ImageTarget* target) {
    return Queue(target, ScreenEvent(event, ScreenCentre()));
}

bool HeadlessTracking::Inject(TrackingEvent event, ImageTarget* target, Vector2 screenPoint) {
    return Queue(target, ScreenEvent(event, screenPoint));
}

bool HeadlessTracking::InjectPose(ImageTarget* target, Vector3 position, Quaternion rotation) {
    Pending p;
    p.status = TargetStatus::Tracked;
    p.pose = PoseKind::World;
    p.position = position;
    p.rotation = rotation;
    return Queue(target, p);
}

bool HeadlessTracking::InjectStatus(ImageTarget* target, TargetStatus status) {
    Pending p;
    p.status = status;
    p.pose = IsFoundStatus(status) ? PoseKind::Screen : PoseKind::None;
    p.screenPoint = ScreenCentre();
    return Queue(target, p);
}

bool HeadlessTracking::Inject(TrackingEvent event, const std::string& name, const std::string& group,
                              std::optional<Vector2> screenPoint) {
    return Queue(TrackingKit::Find(name, group), ScreenEvent(event, screenPoint.value_or(ScreenCentre())));
}

void HeadlessTracking::SetTargetDistance(float distance) {
    // Zero, negative, infinite and NaN distances leave the old value in place. A new value also
    // affects screen events already queued.
    if (std::isfinite(distance) && distance > 0) m_distance = distance;
}

void HeadlessTracking::Register(ImageTarget* target) { m_targets.emplace_back(target); }

std::vector<ImageTarget*> HeadlessTracking::Targets() {
    // Targets never unregister, so dead entries are dropped here. The erase keeps creation order,
    // which TrackingKit::Find relies on.
    std::erase_if(m_targets, [](const Ref<ImageTarget>& r) { return !r.IsAlive(); });
    std::vector<ImageTarget*> all;
    for (auto& r : m_targets) all.push_back(r.Get());
    return all;
}

void HeadlessTracking::DeliverEvents() {
    // Handlers may inject again; those events wait for the next frame.
    auto pending = std::move(m_pending);
    // A moved-from vector is valid but not guaranteed empty, so it is cleared before handlers can
    // queue into it.
    m_pending.clear();
    for (auto& p : pending) {
        ImageTarget* target = p.target.Get();
        // A handler run by an earlier event in this loop may have destroyed or disabled this
        // target.
        if (target == nullptr || !target->IsReportable()) continue;
        Vector3 position;
        Quaternion rotation;
        bool posed = p.pose != PoseKind::None;
        if (p.pose == PoseKind::Screen) {
            PoseInFrontOfCamera(p.screenPoint, position, rotation);
        } else if (p.pose == PoseKind::World) {
            position = p.position;
            rotation = p.rotation;
        }
        // Null pointers make Apply keep the last pose, so a lost target stays where it was.
        target->Apply(p.status, posed ? &position : nullptr, posed ? &rotation : nullptr);
    }
    // A copy, because handlers may create targets, whose constructor adds to m_targets during the
    // loop.
    auto targets = m_targets;
    for (auto& ref : targets) {
        // Runs after the queue, so a target that a handler just made unreportable is lost in this
        // same delivery.
        if (ImageTarget* t = ref.Get(); t != nullptr && t->IsFound() && !t->IsReportable()) {
            t->Apply(TargetStatus::NoPose, nullptr, nullptr);
        }
    }
}

}  // namespace engine
