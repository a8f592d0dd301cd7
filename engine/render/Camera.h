#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<const char*, CameraClearFlags> values[] = {
        {"Skybox", CameraClearFlags::Skybox},
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing},
    };
};

enum class RenderingPath { Default, Forward, Deferred, VertexLit };

template <>
struct EnumNames<RenderingPath> {
    static constexpr std::pair<const char*, RenderingPath> values[] = {
        {"Default", RenderingPath::Default},
        {"Forward", RenderingPath::Forward},
        {"Deferred", RenderingPath::Deferred},
        {"VertexLit", RenderingPath::VertexLit},
    };
};

// A view of the world. Camera space looks along the object's +Z with +X to the right and +Y
// up (scale is ignored). Screen points are pixels from the bottom-left of the screen, viewport
// points 0..1 across the camera's viewport rect; the z of either is the depth along the
// camera's forward axis in world units.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    // Half the view's height in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }
    // Cameras draw in increasing depth.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }
    int CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    RenderingPath GetRenderingPath() const { return m_renderingPath; }
    void SetRenderingPath(RenderingPath path) { m_renderingPath = path; }
    // The part of the screen it draws to, normalized (0, 0, 1, 1 = whole screen).
    engine::Rect ViewportRect() const { return m_viewportRect; }
    void SetViewportRect(const engine::Rect& rect) { m_viewportRect = rect; }

    // The viewport rect in screen pixels, clamped to the screen.
    engine::Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the pixel rect.
    float Aspect() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    // Camera space to clip space (x, y in -1..1 across the view, z from near..far to -1..1).
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point; unit direction.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // An immediate render; headless it is counted.
    void Render() { ++m_renderCount; }
    int64_t RenderCount() const { return m_renderCount; }

    void OnEnable() override;
    void OnDisable() override;

    // The first camera in creation order that is enabled, on an active object, and tagged
    // "MainCamera"; null when there is none.
    static Camera* Main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> AllCameras();

private:
    bool m_orthographic = false;
    float m_fieldOfView = 60;
    float m_orthographicSize = 5;
    float m_near = 0.3f;
    float m_far = 1000;
    float m_depth = 0;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.19f, 0.30f, 0.47f, 0};
    int m_cullingMask = -1;
    RenderingPath m_renderingPath = RenderingPath::Default;
    engine::Rect m_viewportRect{0, 0, 1, 1};
    int64_t m_renderCount = 0;
};

}  // namespace engine
