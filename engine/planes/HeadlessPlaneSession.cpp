/*
 * Simulates AR plane tracking from a scripted room. Calls from outside mostly edit the room or
 * request operations; DeliverEvents then advances everything one frame: it finishes operations,
 * steps the session state, poses the drivers, detects planes and reports changes. A room plane
 * becomes a Detected entry with its own scene object once enough frames have been counted. Ray
 * casts read the Detected copies, so a room edit shows up only after the next detection pass.
 */
#include "engine/planes/HeadlessPlaneSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/HeadlessPackages.h"
#include "engine/planes/ArSession.h"
#include "engine/planes/DetectedPlane.h"
#include "engine/planes/DevicePoseDriver.h"
#include "engine/planes/PlaneDetector.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// A plane that exists in the simulated room, found or not. Instances are built by position in
// braces, so the order of the fields matters.
struct RoomPlane {
    int id = 0;
    Vector3 center;
    Quaternion rotation;
    std::vector<Vector2> boundary;
    // Compared with detectionFrames; the plane appears once that count reaches this value.
    int appearAfter = 0;
    bool detected = false;
    bool changed = false;  // an update not yet reported
};

// What the session has reported about a plane. It keeps its own pose and outline, so moving or
// destroying the scene object does not affect ray casts.
struct Detected {
    int id = 0;
    Vector3 center;
    Quaternion rotation;
    std::vector<Vector2> boundary;
    Ref<DetectedPlane> object;
};

}  // namespace

struct HeadlessPlaneSession::Data {
    PlaneSessionState state = PlaneSessionState::None;
    PlaneSupport support = PlaneSupport::Supported;
    // Set by a successful install and never cleared, so later checks lead to Ready even if support
    // still asks for an install.
    bool installed = false;
    // Non-null only while the operation is pending; the same holds for install.
    AsyncOperationPtr check;
    AsyncOperationPtr install;
    int initFrames = 2;
    int initCounter = 0;
    // Counts only frames that are tracking with an active detector, so appearAfter delays pause
    // otherwise.
    int detectionFrames = 0;
    std::vector<RoomPlane> room;
    // 0 means there is no floor; real ids start at 1.
    int floorId = 0;
    int nextId = 1;
    std::vector<Detected> detected;
    // Objects waiting for the next DeliverEvents, which reports and then destroys them.
    std::vector<Ref<DetectedPlane>> removed;
    Vector3 devicePosition;
    Quaternion deviceRotation;
    std::vector<Ref<ArSession>> sessions;
    std::vector<Ref<PlaneDetector>> detectors;
    std::vector<Ref<DevicePoseDriver>> drivers;
};

namespace {

std::vector<Vector2> Square(float halfExtent) {
    float h = halfExtent;
    return {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
}

bool Running(PlaneSessionState state) {
    return state == PlaneSessionState::SessionInitializing || state == PlaneSessionState::SessionTracking;
}

AsyncOperationPtr Done() {
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& list, bool enabledOnly) {
    std::erase_if(list, [](const Ref<T>& r) { return !r.IsAlive(); });
    std::vector<T*> out;
    for (auto& r : list) {
        T* t = r.Get();
        if (!enabledOnly || t->IsActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

RoomPlane* FindRoomPlane(HeadlessPlaneSession::Data& s, int id) {
    for (auto& p : s.room) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// Leaves the room plane's own flag alone; both callers also delete the room plane. Returning right
// after the erase avoids using the invalidated iterator.
void Undetect(HeadlessPlaneSession::Data& s, int id) {
    auto& detected = s.detected;
    for (auto it = detected.begin(); it != detected.end(); ++it) {
        if (it->id != id) continue;
        s.removed.push_back(it->object);
        detected.erase(it);
        return;
    }
}

// The room itself survives. Clearing the flags and the frame count lets its planes be detected
// again after their full delay, as new objects.
void DropAllPlanes(HeadlessPlaneSession::Data& s) {
    for (auto& d : s.detected) s.removed.push_back(d.object);
    s.detected.clear();
    for (auto& p : s.room) {
        p.detected = false;
        p.changed = false;
    }
    s.detectionFrames = 0;
}

void CompleteOperations(HeadlessPlaneSession::Data& s) {
    // The slot is emptied and the state set before Complete, so code reacting to the completion
    // finds the outcome in place and can request a new check.
    if (auto check = std::move(s.check)) {
        s.check.reset();
        if (s.support == PlaneSupport::Unsupported) {
            s.state = PlaneSessionState::Unsupported;
        } else if (s.support == PlaneSupport::Supported || s.installed) {
            s.state = PlaneSessionState::Ready;
        } else {
            s.state = PlaneSessionState::NeedsInstall;
        }
        check->Complete();
    }
    if (auto install = std::move(s.install)) {
        s.install.reset();
        // Only this support value lets an install succeed; any other returns to NeedsInstall, from
        // where it can be requested again.
        if (s.support == PlaneSupport::NeedsInstallAccept) {
            s.installed = true;
            HeadlessPackages::Device().Install(PlaneSession::kServicePackage);
            s.state = PlaneSessionState::Ready;
        } else {
            s.state = PlaneSessionState::NeedsInstall;
        }
        install->Complete();
    }
}

void StepSession(HeadlessPlaneSession::Data& s) {
    bool running = !Live(s.sessions, true).empty();
    if (!running) {
        // States outside the running pair, such as a pending check or install, are left alone when
        // no session is active.
        if (Running(s.state)) {
            s.state = PlaneSessionState::Ready;
            DropAllPlanes(s);
        }
        return;
    }
    if (s.state == PlaneSessionState::Ready) {
        s.state = PlaneSessionState::SessionInitializing;
        // With initFrames at 2, the first call enters initializing at count 0, the second counts
        // 1, and the third counts 2 and starts tracking. With 0, the first call goes straight to
        // tracking.
        s.initCounter = 0;
    } else if (s.state == PlaneSessionState::SessionInitializing) {
        ++s.initCounter;
    }
    if (s.state == PlaneSessionState::SessionInitializing && s.initCounter >= s.initFrames) {
        s.state = PlaneSessionState::SessionTracking;
    }
}

void Detect(HeadlessPlaneSession::Data& s, const std::vector<PlaneDetector*>& detectors, PlanesChangedArgs& args) {
    if (s.state != PlaneSessionState::SessionTracking || detectors.empty()) return;
    // Counted before the comparison below, so a delay of 0 or 1 appears in the first pass and 30
    // in the thirtieth.
    ++s.detectionFrames;
    // New plane objects become children of the first active detector.
    Transform* parent = detectors.front()->GetTransform();
    for (auto& p : s.room) {
        if (p.detected) {
            if (!p.changed) continue;
            p.changed = false;
            for (auto& d : s.detected) {
                if (d.id != p.id) continue;
                d.center = p.center;
                d.rotation = p.rotation;
                d.boundary = p.boundary;
                // If the object was destroyed, the session's data is still refreshed but no update
                // is reported.
                if (DetectedPlane* plane = d.object.Get()) {
                    plane->Set(p.id, p.center, p.rotation, p.boundary);
                    args.updated.push_back(plane);
                }
            }
            continue;
        }
        if (p.appearAfter > s.detectionFrames) continue;
        p.detected = true;
        p.changed = false;
        GameObject* object = GameObject::Create("plane-" + std::to_string(p.id), parent);
        auto* plane = object->AddComponent<DetectedPlane>();
        plane->Set(p.id, p.center, p.rotation, p.boundary);
        s.detected.push_back({p.id, p.center, p.rotation, p.boundary, Ref<DetectedPlane>(plane)});
        args.added.push_back(plane);
    }
}

// Even-odd rule.
bool InsidePolygon(const std::vector<Vector2>& polygon, Vector2 point) {
    bool inside = false;
    // j starts at the last vertex so the closing edge is included. For an empty polygon the
    // subtraction wraps, but the loop body never runs.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[j];
        // The strict comparison on both ends counts a shared vertex once and skips horizontal
        // edges, which would divide by zero. For the centre of a square from -1 to 1, only the
        // edge at x = 1 toggles, giving inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Tests the axis-aligned box around the outline in plane space, edges included, so it also accepts
// points in the notches of a concave outline.
bool InsideBounds(const std::vector<Vector2>& polygon, Vector2 point) {
    if (polygon.empty()) return false;
    Vector2 lo = polygon.front();
    Vector2 hi = polygon.front();
    for (const auto& v : polygon) {
        lo = Vector2::Min(lo, v);
        hi = Vector2::Max(hi, v);
    }
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
}

}  // namespace

// A new session starts with a floor of 10 x 10 at y = -1.2 that appears on the 30th detection
// frame.
HeadlessPlaneSession::HeadlessPlaneSession() : m_data(std::make_unique<Data>()) {
    m_data->floorId = m_data->nextId++;
    m_data->room.push_back({m_data->floorId, Vector3(0, -1.2f, 0), Quaternion::Identity(), Square(5), 30});
}

HeadlessPlaneSession::~HeadlessPlaneSession() = default;

PlaneSessionState HeadlessPlaneSession::State() { return m_data->state; }
PlaneSupport HeadlessPlaneSession::Support() const { return m_data->support; }
// Changes no state by itself; the value is read when a check or install completes.
void HeadlessPlaneSession::SetSupport(PlaneSupport support) { m_data->support = support; }

bool HeadlessPlaneSession::SetSupport(std::string_view text) {
    PlaneSupport support;
    if (!ParsePlaneSupport(text, support)) return false;
    m_data->support = support;
    return true;
}

// Callers during a pending check share its operation. A new check starts only from None,
// Unsupported or NeedsInstall; other states get an already completed operation and keep their
// state.
AsyncOperationPtr HeadlessPlaneSession::CheckAvailability() {
    auto& s = *m_data;
    if (s.check) return s.check;
    switch (s.state) {
        case PlaneSessionState::None:
        case PlaneSessionState::Unsupported:
        case PlaneSessionState::NeedsInstall:
            s.state = PlaneSessionState::CheckingAvailability;
            s.check = std::make_shared<AsyncOperation>();
            return s.check;
        default:
            return Done();
    }
}

AsyncOperationPtr HeadlessPlaneSession::Install() {
    auto& s = *m_data;
    if (s.install) return s.install;
    if (s.state != PlaneSessionState::NeedsInstall) return Done();
    s.state = PlaneSessionState::Installing;
    s.install = std::make_shared<AsyncOperation>();
    return s.install;
}

// Does not touch a pending check or install; only a running session goes back to initializing.
void HeadlessPlaneSession::Reset() {
    auto& s = *m_data;
    DropAllPlanes(s);
    if (Running(s.state)) {
        s.state = PlaneSessionState::SessionInitializing;
        s.initCounter = 0;
    }
}

int HeadlessPlaneSession::InitializingFrames() const { return m_data->initFrames; }
void HeadlessPlaneSession::SetInitializingFrames(int frames) { m_data->initFrames = std::max(0, frames); }

void HeadlessPlaneSession::SetFloor(float height, float halfExtent, int appearAfterFrames) {
    auto& s = *m_data;
    // Non-finite input and non-positive extents fall back to the default floor's values.
    float half = std::isfinite(halfExtent) && halfExtent > 0 ? halfExtent : 5;
    Vector3 center(0, std::isfinite(height) ? height : -1.2f, 0);
    if (RoomPlane* floor = FindRoomPlane(s, s.floorId)) {
        // The delay matters only while the floor is undetected; a detected one gets its new shape
        // as an update and keeps its id and object.
        floor->appearAfter = std::max(0, appearAfterFrames);
        UpdateRoomPlane(s.floorId, center, Quaternion::Identity(), Square(half));
        return;
    }
    s.floorId = AddRoomPlane(center, Quaternion::Identity(), Square(half), appearAfterFrames);
}

int HeadlessPlaneSession::AddRoomPlane(Vector3 center, Quaternion rotation, std::vector<Vector2> boundary,
                                       int appearAfterFrames) {
    auto& s = *m_data;
    // Ids only count up, so a removed plane's id is not handed out again.
    int id = s.nextId++;
    s.room.push_back({id, center, rotation.Normalized(), std::move(boundary), std::max(0, appearAfterFrames)});
    return id;
}

void HeadlessPlaneSession::UpdateRoomPlane(int id, Vector3 center, Quaternion rotation, std::vector<Vector2> boundary) {
    RoomPlane* plane = FindRoomPlane(*m_data, id);
    if (plane == nullptr) return;
    plane->center = center;
    plane->rotation = rotation.Normalized();
    plane->boundary = std::move(boundary);
    // An undetected plane needs no mark, since it will first appear with the new data. Several
    // edits before the next pass merge into one update.
    if (plane->detected) plane->changed = true;
}

// A plane that was never detected vanishes without an event. Clearing floorId makes the next
// SetFloor add a new floor.
void HeadlessPlaneSession::RemoveRoomPlane(int id) {
    auto& s = *m_data;
    std::erase_if(s.room, [id](const RoomPlane& p) { return p.id == id; });
    Undetect(s, id);
    if (id == s.floorId) s.floorId = 0;
}

void HeadlessPlaneSession::ClearRoom() {
    auto& s = *m_data;
    for (auto& p : s.room) Undetect(s, p.id);
    s.room.clear();
    s.floorId = 0;
}

Vector3 HeadlessPlaneSession::DevicePosition() { return m_data->devicePosition; }
Quaternion HeadlessPlaneSession::DeviceRotation() { return m_data->deviceRotation; }

void HeadlessPlaneSession::SetDevicePose(Vector3 position, Quaternion rotation) {
    m_data->devicePosition = position;
    m_data->deviceRotation = rotation.Normalized();
    // Applied at once so cameras do not wait for the next frame; DeliverEvents applies it again.
    for (DevicePoseDriver* driver : Live(m_data->drivers, true)) driver->ApplyPose();
}

// Skips planes whose object has been destroyed, while PlaneCount still includes them.
std::vector<DetectedPlane*> HeadlessPlaneSession::Planes() {
    std::vector<DetectedPlane*> planes;
    for (auto& d : m_data->detected) {
        if (DetectedPlane* p = d.object.Get()) planes.push_back(p);
    }
    return planes;
}

int HeadlessPlaneSession::PlaneCount() { return static_cast<int>(m_data->detected.size()); }

bool HeadlessPlaneSession::Raycast(Vector2 screenPoint, std::vector<PlaneHit>& hits, PlaneHitKind kinds) {
    hits.clear();
    Camera* camera = Camera::Main();
    if (camera == nullptr) return false;
    Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    Vector3 eye = camera->GetTransform()->Position();
    for (const auto& d : m_data->detected) {
        Vector3 normal = d.rotation * Vector3::Up();
        float facing = Vector3::Dot(normal, ray.direction);
        if (std::fabs(facing) < 1e-6f) continue;
        float distance = Vector3::Dot(d.center - ray.origin, normal) / facing;
        // Written as a negation so that NaN is rejected along with planes behind the ray.
        if (!(distance >= 0)) continue;
        Vector3 point = ray.GetPoint(distance);
        // Undoing the plane's rotation puts the point in the outline's (x, z) space, where local y
        // is about 0.
        Vector3 local = Quaternion::Inverse(d.rotation) * (point - d.center);
        Vector2 flat(local.x, local.z);
        PlaneHitKind kind = PlaneHitKind::None;
        // Tested from narrowest to widest, so a hit reports the tightest requested kind that it
        // satisfies.
        if (HasKind(kinds, PlaneHitKind::WithinPolygon) && InsidePolygon(d.boundary, flat)) {
            kind = PlaneHitKind::WithinPolygon;
        } else if (HasKind(kinds, PlaneHitKind::WithinBounds) && InsideBounds(d.boundary, flat)) {
            kind = PlaneHitKind::WithinBounds;
        } else if (HasKind(kinds, PlaneHitKind::WithinInfinity)) {
            kind = PlaneHitKind::WithinInfinity;
        } else {
            continue;
        }
        // Distance is measured from the camera's position, not from the ray's origin.
        hits.push_back({point, d.rotation, Vector3::Distance(eye, point), d.id, d.object, kind});
    }
    // Stable, so hits at equal distance stay in detection order.
    std::stable_sort(hits.begin(), hits.end(), [](const PlaneHit& a, const PlaneHit& b) { return a.distance < b.distance; });
    return !hits.empty();
}

void HeadlessPlaneSession::DeliverEvents() {
    auto& s = *m_data;
    // Completing operations first lets a check that ends in Ready start an active session within
    // the same call.
    CompleteOperations(s);
    StepSession(s);
    for (DevicePoseDriver* driver : Live(s.drivers, true)) driver->ApplyPose();

    auto detectors = Live(s.detectors, true);
    PlanesChangedArgs args;
    Detect(s, detectors, args);
    // Moved out before listeners run, so planes they remove are queued for the next call and not
    // destroyed unreported in this one.
    auto removed = std::move(s.removed);
    s.removed.clear();
    for (auto& r : removed) {
        if (DetectedPlane* p = r.Get()) args.removed.push_back(p);
    }
    if (!args.added.empty() || !args.updated.empty() || !args.removed.empty()) {
        // Weak references, because one listener may destroy or disable another; each is checked
        // again just before its turn.
        std::vector<Ref<PlaneDetector>> listeners(detectors.begin(), detectors.end());
        for (auto& ref : listeners) {
            if (PlaneDetector* d = ref.Get(); d != nullptr && d->IsActiveAndEnabled()) d->PlanesChanged().Invoke(args);
        }
    }
    // Destroyed only after the event, so listeners can still read the removed planes. This runs
    // even with no detector active, and each reference is read again in case a listener already
    // destroyed the object.
    for (auto& r : removed) {
        if (DetectedPlane* p = r.Get()) Destroy(p->GetGameObject());
    }
}

// Registration stores weak references without checking for duplicates; dead ones are dropped when
// Live next walks the list.
void HeadlessPlaneSession::Register(ArSession* session) { m_data->sessions.emplace_back(session); }
void HeadlessPlaneSession::Register(PlaneDetector* detector) { m_data->detectors.emplace_back(detector); }
void HeadlessPlaneSession::Register(DevicePoseDriver* driver) { m_data->drivers.emplace_back(driver); }

}  // namespace engine
