#include "engine/tracking/TrackingKit.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/tracking/ImageTarget.h"

#include <cmath>

namespace engine {
namespace {

enum class PoseKind { None, Screen, World };

struct Pending {
    Ref<ImageTarget> target;
    TargetStatus status = TargetStatus::NoPose;
    PoseKind pose = PoseKind::None;
    Vector2 screenPoint;
    Vector3 position;
    Quaternion rotation;
};

struct KitState {
    std::vector<Ref<ImageTarget>> targets;
    std::vector<Pending> pending;
    float distance = 1;
};

KitState& K() {
    static KitState state;
    return state;
}

bool Queue(ImageTarget* target, Pending pending) {
    if (target == nullptr || !target->IsReportable()) return false;
    pending.target = Ref<ImageTarget>(target);
    K().pending.push_back(std::move(pending));
    return true;
}

Pending ScreenEvent(TrackingEvent event, Vector2 point) {
    Pending p;
    p.status = event == TrackingEvent::Found ? TargetStatus::Tracked : TargetStatus::NoPose;
    p.pose = event == TrackingEvent::Found ? PoseKind::Screen : PoseKind::None;
    p.screenPoint = point;
    return p;
}

Vector2 ScreenCentre() { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }

// The picture lies with its +Y toward the camera.
void PoseInFrontOfCamera(Vector2 screenPoint, Vector3& position, Quaternion& rotation) {
    Quaternion facing = Quaternion::FromToRotation(Vector3::Up(), Vector3::Back());
    if (Camera* camera = Camera::Main()) {
        position = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, K().distance));
        rotation = camera->GetTransform()->Rotation() * facing;
        return;
    }
    Debug::EngineLog("tracking: no main camera; target placed in front of the origin");
    position = Vector3(0, 0, K().distance);
    rotation = facing;
}

}  // namespace

bool TrackingKit::Inject(TrackingEvent event, ImageTarget* target) {
    return Queue(target, ScreenEvent(event, ScreenCentre()));
}

bool TrackingKit::Inject(TrackingEvent event, ImageTarget* target, Vector2 screenPoint) {
    return Queue(target, ScreenEvent(event, screenPoint));
}

bool TrackingKit::InjectPose(ImageTarget* target, Vector3 position, Quaternion rotation) {
    Pending p;
    p.status = TargetStatus::Tracked;
    p.pose = PoseKind::World;
    p.position = position;
    p.rotation = rotation;
    return Queue(target, p);
}

bool TrackingKit::InjectStatus(ImageTarget* target, TargetStatus status) {
    Pending p;
    p.status = status;
    p.pose = IsFoundStatus(status) ? PoseKind::Screen : PoseKind::None;
    p.screenPoint = ScreenCentre();
    return Queue(target, p);
}

bool TrackingKit::Inject(TrackingEvent event, const std::string& name, const std::string& group,
                         std::optional<Vector2> screenPoint) {
    return Queue(Find(name, group), ScreenEvent(event, screenPoint.value_or(ScreenCentre())));
}

ImageTarget* TrackingKit::Find(const std::string& name, const std::string& group) {
    for (ImageTarget* t : FindAll(name)) {
        if (group.empty() || t->Group() == group) return t;
    }
    return nullptr;
}

std::vector<ImageTarget*> TrackingKit::FindAll(const std::string& name) {
    std::vector<ImageTarget*> found;
    for (ImageTarget* t : Targets()) {
        if (t->TargetName() == name && t->IsReportable()) found.push_back(t);
    }
    return found;
}

std::vector<ImageTarget*> TrackingKit::Targets() {
    std::erase_if(K().targets, [](const Ref<ImageTarget>& r) { return !r.IsAlive(); });
    std::vector<ImageTarget*> all;
    for (auto& r : K().targets) all.push_back(r.Get());
    return all;
}

float TrackingKit::TargetDistance() { return K().distance; }

void TrackingKit::SetTargetDistance(float distance) {
    if (std::isfinite(distance) && distance > 0) K().distance = distance;
}

void TrackingKit::DeliverEvents() {
    // Handlers may inject again; those events wait for the next frame.
    auto pending = std::move(K().pending);
    K().pending.clear();
    for (auto& p : pending) {
        ImageTarget* target = p.target.Get();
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
        target->Apply(p.status, posed ? &position : nullptr, posed ? &rotation : nullptr);
    }
    auto targets = K().targets;
    for (auto& ref : targets) {
        if (ImageTarget* t = ref.Get(); t != nullptr && t->IsFound() && !t->IsReportable()) {
            t->Apply(TargetStatus::NoPose, nullptr, nullptr);
        }
    }
}

void TrackingKit::Register(ImageTarget* target) { K().targets.emplace_back(target); }

void TrackingKit::ResetForTests() { K() = KitState{}; }

}  // namespace engine
