/*
 * Converts points between world, camera, viewport and screen space, and keeps the list of enabled
 * cameras. Going out, a world point is moved into camera space, projected to the viewport and then
 * scaled into the pixel rect; the way back undoes those steps, and rays are built on it. Nothing
 * derived is cached: the pixel rect, aspect and matrices are worked out on each call from the
 * fields, the transform and the screen size, so a change to any of them shows at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/EnabledList.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldSetter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Function-local, so the list is built on first use and does not depend on the order in which
// files initialize their statics.
EnabledList<Camera>& Registry() {
    static StaticState<EnabledList<Camera>> list;
    return *list;
}

// Keeps the divide finite for points on the camera plane.
float SafeDepth(float z) {
    constexpr float kMin = 1e-7f;
    // The sign is kept, so a point just behind the camera stays mirrored: -1e-9 becomes -1e-7, and
    // 0 becomes 1e-7.
    if (std::fabs(z) >= kMin) return z;
    return z < 0 ? -kMin : kMin;
}

}  // namespace

// The strings are the field names for setting by name and differ from the members: "nearClipPlane"
// ends up in m_near. Only cullingMask passes its own reader.
void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographic", Setter(&Camera::SetOrthographic))
        .Field("fieldOfView", Setter(&Camera::SetFieldOfView))
        .Field("orthographicSize", Setter(&Camera::SetOrthographicSize))
        .Field("nearClipPlane", Setter(&Camera::SetNearClipPlane))
        .Field("farClipPlane", Setter(&Camera::SetFarClipPlane))
        .Field("depth", Setter(&Camera::SetDepth))
        .Field("clearFlags", Setter(&Camera::SetClearFlags))
        .Field("backgroundColor", Setter(&Camera::SetBackgroundColor))
        .Field("cullingMask", Setter(&Camera::SetCullingMask, ReadLayerMask))
        .Field("renderingPath", Setter(&Camera::SetRenderingPath))
        .Field("rect", Setter(&Camera::SetViewportRect));
}

// Clamps the edges rather than the size, so a rect from 0.5 to 1.5 on a 1000 pixel wide screen
// covers 500 to 1000. The max calls turn an inverted rect into an empty one instead of a negative
// size.
Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    const float x0 = std::clamp(m_viewportRect.XMin(), 0.0f, 1.0f);
    const float y0 = std::clamp(m_viewportRect.YMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(m_viewportRect.XMax(), 0.0f, 1.0f);
    const float y1 = std::clamp(m_viewportRect.YMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

// Rounds the size, not the edges, so neighbours may not add up to the screen: two halves of 101
// pixels are 50.5 each and both report 51.
int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // An empty height gives 1 instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform* t = GetTransform();
    // Unit scale keeps camera-space depth in world units even when the object is scaled.
    return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One());
}

Matrix4x4 Camera::WorldToCameraMatrix() const { return CameraToWorldMatrix().Inverse(); }

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (m_orthographic) {
        const float s = m_orthographicSize;
        return Matrix4x4::Ortho(-s * aspect, s * aspect, -s, s, m_near, m_far);
    }
    return Matrix4x4::Perspective(m_fieldOfView, aspect, m_near, m_far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 v = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const float aspect = Aspect();
    float nx = 0;
    float ny = 0;
    if (m_orthographic) {
        const float s = m_orthographicSize != 0 ? m_orthographicSize : 1.0f;
        nx = v.x / (s * aspect);
        ny = v.y / s;
    } else {
        const float tanHalf = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
        const float z = SafeDepth(v.z);
        nx = v.x / (z * tanHalf * aspect);
        ny = v.y / (z * tanHalf);
    }
    // Returns the true depth, not the adjusted divisor, so callers can recognize a point behind
    // the camera by its negative z.
    return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, v.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = PixelRect();
    // An empty pixel rect divides by 1, which keeps the result finite.
    const float w = r.width > 0 ? r.width : 1.0f;
    const float h = r.height > 0 ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Inverse of WorldToViewportPoint, with z choosing the depth: in the example there, (0.75, 0.5, 2)
// leads back to camera-space (1, 0, 2). In perspective, z = 0 puts every point at the camera's
// position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float nx = viewport.x * 2 - 1;
    const float ny = viewport.y * 2 - 1;
    const float z = viewport.z;
    const float aspect = Aspect();
    Vector3 local;
    if (m_orthographic) {
        local = {nx * m_orthographicSize * aspect, ny * m_orthographicSize, z};
    } else {
        const float tanHalf = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
        local = {nx * z * tanHalf * aspect, ny * z * tanHalf, z};
    }
    return CameraToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, m_near});
    // Orthographic rays are parallel; only their origins differ across the view.
    if (m_orthographic) return Ray(origin, GetTransform()->Forward());
    const Vector3 direction = origin - GetTransform()->Position();
    // A zero near plane puts every origin on the camera; the far plane still gives the direction.
    if (direction.SqrMagnitude() < 1e-12f) {
        // Taken at depth 1; in perspective any positive depth lies on the same line from the
        // camera. The test above applies when the origin is within about 1e-6 units of the camera.
        return Ray(origin, ViewportToWorldPoint({viewport.x, viewport.y, 1}) - GetTransform()->Position());
    }
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::OnEnable() { Registry().Add(this); }

void Camera::OnDisable() { Registry().Remove(this); }

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy by instance id, so disabling and enabling a camera again does not change its
    // place.
    std::vector<Camera*> out = Registry().Live();
    std::sort(out.begin(), out.end(),
              [](const Camera* a, const Camera* b) { return a->InstanceId() < b->InstanceId(); });
    return out;
}

// Builds and sorts the list on every call and reads tags afresh; among several tagged cameras the
// lowest instance id wins.
Camera* Camera::Main() {
    for (Camera* c : AllCameras()) {
        if (c->GetGameObject()->Tag() == "MainCamera") return c;
    }
    return nullptr;
}

}  // namespace engine
