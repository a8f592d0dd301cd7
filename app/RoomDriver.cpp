/*
 * Turns script commands about the simulated room into calls on the headless plane session, and
 * reads positions back from the loaded scenes and the main camera. NamedPlanes maps a script's
 * plane names to the ids the session gave; SetPlane, RemovePlane and ClearRoom keep that map in
 * step with the session. Look goes from an object to a device pose, ScreenPointOf from a point in
 * the room to a pixel. Calls that can fail return false or no value and fill the error text.
 */
#include "app/RoomDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/planes/HeadlessPlaneSession.h"
#include "engine/planes/PlaneSession.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UiQuery.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace {

// How many names a failed lookup lists.
constexpr size_t kSuggestions = 8;

// The planes a script named, by their ids in the room.
std::map<std::string, int>& NamedPlanes() {
    // One map for the whole process, made at the first call, since RoomDriver's methods are static
    // and have no object to hold it.
    static std::map<std::string, int> planes;
    return planes;
}

// Corners in order around the edge, centred on the origin: side 2 gives (-1,-1), (-1,1), (1,1),
// (1,-1).
std::vector<engine::Vector2> Square(float side) {
    const float h = side / 2;
    return {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
}

// Rounded to the nearest frame: at 60 frames a second, 0.5 s is 30 frames. 0 is allowed and means
// no delay.
int DetectionFrames(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * engine::Application::TargetFrameRate())));
}

// A 3D object the device can look at: its middle, or none.
std::optional<engine::Vector3> Middle(const engine::GameObject& object) {
    // The collider goes first; a disabled one is passed over for the renderer.
    if (auto* collider = object.GetComponent<engine::Collider>(); collider != nullptr && collider->Enabled()) {
        return collider->GetBounds().center;
    }
    if (auto* renderer = object.GetComponent<engine::Renderer>(); renderer != nullptr && renderer->Enabled()) {
        return renderer->GetBounds().center;
    }
    return std::nullopt;
}

// The colliders' and renderers' objects of the loaded scenes, active ones only, in hierarchy order.
std::vector<engine::GameObject*> RoomObjects() {
    std::vector<engine::GameObject*> found;
    for (engine::Scene* scene : engine::World::LoadedScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (const engine::GameObject* o : root->PreOrder(false)) {
                if (Middle(*o)) found.push_back(const_cast<engine::GameObject*>(o));
            }
        }
    }
    return found;
}

}  // namespace

// Pitch turns about the x axis and heading about the vertical y axis; the device has no roll.
void RoomDriver::SetDevice(const engine::Vector3& position, float heading, float pitch) {
    engine::HeadlessPlaneSession::Device().SetDevicePose(position, engine::Quaternion::Euler(pitch, heading, 0));
}

bool RoomDriver::Look(const std::string& selector, std::string& error) {
    std::string name = selector;
    int index = 0;
    // The last '#' starts the number, so Egg#2 is name Egg, index 2. A '#' at the very front stays
    // part of the name. Index 0 is left to mean that no number was given.
    if (size_t hash = selector.rfind('#'); hash != std::string::npos && hash > 0) {
        auto parsed = std::from_chars(selector.data() + hash + 1, selector.data() + selector.size(), index);
        if (parsed.ec != std::errc() || parsed.ptr != selector.data() + selector.size() || index < 1) {
            error = "'" + selector + "': '#' is followed by the number of the match, from 1 (as in NAME#2)";
            return false;
        }
        name = selector.substr(0, hash);
    }
    std::vector<engine::GameObject*> all = RoomObjects();
    std::vector<engine::GameObject*> matches;
    for (engine::GameObject* o : all) {
        if (engine::UiQuery::Matches(*o, name)) matches.push_back(o);
    }
    if (matches.empty()) {
        // A set, so repeated names are listed once and in sorted order; the list stops after
        // kSuggestions.
        std::set<std::string> names;
        for (engine::GameObject* o : all) names.insert(o->Name());
        std::string listed;
        size_t shown = 0;
        for (const std::string& n : names) {
            if (shown++ == kSuggestions) break;
            listed += (listed.empty() ? "" : ", ") + n;
        }
        error = "no 3D object named '" + name + "' in the room" +
                (listed.empty() ? std::string("; there is none") : "; there are " + listed);
        return false;
    }
    // With three matches, NAME alone is refused as ambiguous, NAME#3 takes matches[2] and NAME#4
    // is refused. A sole match needs no number.
    if (index > static_cast<int>(matches.size()) || (index == 0 && matches.size() > 1)) {
        error = fmt::format("there are {} 3D objects named '{}'; pick one with {}#N", matches.size(), name, name);
        return false;
    }
    engine::GameObject* target = matches[static_cast<size_t>(std::max(index, 1) - 1)];
    const engine::Vector3 from = engine::PlaneSession::DevicePosition();
    // RoomObjects keeps just the objects that have a middle, so the optional holds a value here.
    const engine::Vector3 towards = *Middle(*target) - from;
    // This is a squared length: nearer than 0.1 mm there is no usable direction to turn to.
    if (towards.SqrMagnitude() < 1e-8f) {
        error = "the device is at '" + engine::UiQuery::PathOf(*target) + "' itself";
        return false;
    }
    engine::HeadlessPlaneSession::Device().SetDevicePose(from, engine::Quaternion::LookRotation(towards));
    return true;
}

std::optional<engine::Vector2> RoomDriver::ScreenPointOf(const engine::Vector3& point, std::string& error) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        error = "there is no camera to see the room through";
        return std::nullopt;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(point);
    const bool inside = screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(engine::Screen::Width()) &&
                        screen.y <= static_cast<float>(engine::Screen::Height());
    // A point behind the camera can still project inside the screen's edges, so the depth is
    // tested too.
    if (screen.z <= 0 || !inside) {
        error = fmt::format("({}, {}, {}) is not on the screen: turn the device towards it", point.x, point.y, point.z);
        return std::nullopt;
    }
    return engine::Vector2{screen.x, screen.y};
}

// The name decides between moving and adding. For a plane already there `seconds` has no effect,
// and the id in the map stays the same.
void RoomDriver::SetPlane(const std::string& name, const engine::Vector3& centre, float side, double seconds) {
    auto& planes = NamedPlanes();
    if (auto it = planes.find(name); it != planes.end()) {
        engine::HeadlessPlaneSession::Device().UpdateRoomPlane(it->second, centre, engine::Quaternion::Identity(), Square(side));
        return;
    }
    planes[name] = engine::HeadlessPlaneSession::Device().AddRoomPlane(centre, engine::Quaternion::Identity(), Square(side),
                                                      DetectionFrames(seconds));
}

bool RoomDriver::RemovePlane(const std::string& name, std::string& error) {
    auto& planes = NamedPlanes();
    auto it = planes.find(name);
    if (it == planes.end()) {
        error = "no plane named '" + name + "' was added";
        return false;
    }
    engine::HeadlessPlaneSession::Device().RemoveRoomPlane(it->second);
    planes.erase(it);
    return true;
}

// The names go with the planes: a kept id would send a later SetPlane down the update path for a
// plane that is gone.
void RoomDriver::ClearRoom() {
    engine::HeadlessPlaneSession::Device().ClearRoom();
    NamedPlanes().clear();
}

void RoomDriver::SetFloor(float height, float side, double seconds) {
    engine::HeadlessPlaneSession::Device().SetFloor(height, side / 2, DetectionFrames(seconds));
}
