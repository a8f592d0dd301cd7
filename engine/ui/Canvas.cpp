/*
 * Places root canvases on the screen or before a camera, converts points between canvas and
 * screen, and decides the order canvases draw in. Enabled canvases sit in a shared list that
 * OnEnable and OnDisable maintain; UpdateCanvases walks it and lays out the roots. Nested canvases
 * take their scale, camera and draw layer from the root, found by walking up the parents. Layout
 * and both point conversions measure from the rectangle's pivot, so they must change together.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/UiComponents.h"

#include <cmath>

namespace engine {
namespace {

EnabledList<Canvas>& Registered() {
    static StaticState<EnabledList<Canvas>> list;
    return *list;
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::m_renderMode)
        .Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("overrideSorting", &Canvas::m_overrideSorting)
        .Field("worldCamera", &Canvas::m_worldCamera)
        .Field("planeDistance", &Canvas::m_planeDistance)
        .Field("scaleFactor", &Canvas::m_scaleFactor)
        .Field("pixelPerfect", &Canvas::m_pixelPerfect);
}

Camera* Canvas::WorldCamera() const { return m_worldCamera.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { m_worldCamera = Ref<Camera>(camera); }

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on to the top instead of stopping at the first hit, so the outermost canvas
    // wins. With no canvas above, this one is the root.
    for (const Transform* t = GetTransform()->Parent(); t != nullptr; t = t->Parent()) {
        if (Canvas* canvas = UiComponents::CanvasOn(*t)) root = canvas;
    }
    return root;
}

Canvas* Canvas::Enclosing(const Transform& element) {
    // Starts at the element itself, so an element carrying a canvas gets its own.
    for (const Transform* t = &element; t != nullptr; t = t->Parent()) {
        if (Canvas* canvas = UiComponents::CanvasOn(*t)) return canvas;
    }
    return nullptr;
}

Canvas* Canvas::SortingCanvas() const {
    for (const Transform* t = GetTransform(); t != nullptr; t = t->Parent()) {
        Canvas* canvas = UiComponents::CanvasOn(*t);
        // A nested canvas that doesn't override sorting is passed over and sorts with the nearest
        // ancestor that does, or with the root.
        if (canvas != nullptr && (canvas->m_overrideSorting || canvas->IsRootCanvas())) return canvas;
    }
    return const_cast<Canvas*>(this);
}

// The root's mode decides; a mode set on a nested canvas has no effect here.
bool Canvas::IsScreenSpace() const { return RootCanvas()->m_renderMode != RenderMode::WorldSpace; }

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->m_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        // Null when no camera is set: unlike world space, this mode doesn't fall back to the main
        // camera.
        return root->WorldCamera();
    case RenderMode::WorldSpace:
        if (Camera* camera = root->WorldCamera()) return camera;
        return Camera::Main();
    }
    return nullptr;
}

bool Canvas::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    UiComponents scratch;
    for (const Transform* t = GetTransform()->Parent(); t != nullptr; t = t->Parent()) {
        for (Canvas* canvas : UiComponents::Of(*t, scratch).canvases) {
            // One disabled canvas on an ancestor hides this one, even if this one is enabled.
            if (!canvas->Enabled()) return false;
        }
    }
    return true;
}

float Canvas::ScaleFactor() const { return RootCanvas()->OwnScaleFactor(); }

float Canvas::OwnScaleFactor() const {
    // World-space canvases ignore both the scaler and the scaleFactor field.
    if (m_renderMode == RenderMode::WorldSpace) return 1;
    UiComponents scratch;
    for (CanvasScaler* scaler : UiComponents::Of(*GetTransform(), scratch).scalers) {
        // The first enabled scaler overrides the canvas's own factor, which counts only when there
        // is none.
        if (scaler->Enabled()) return scaler->ComputeScaleFactor(ScreenSize());
    }
    return m_scaleFactor;
}

int Canvas::DrawLayer() const {
    const Canvas* root = RootCanvas();
    if (root->m_renderMode == RenderMode::WorldSpace) return 0;
    // A camera-mode canvas without a camera falls through to layer 1 and is treated like an
    // overlay, matching its placement in UpdateRootLayout.
    if (root->m_renderMode == RenderMode::ScreenSpaceCamera && root->WorldCamera() != nullptr) return 0;
    return 1;
}

void Canvas::UpdateRootLayout() {
    if (m_inLayout || IsDestroyed() || !IsRootCanvas() || m_renderMode == RenderMode::WorldSpace) return;
    // A canvas still being built has not had its fields read: laying it out now, as the
    // children's rectangles are read, would overwrite the rectangle of a world-space canvas.
    // Its OnEnable at the end of the build lays it out in its final mode.
    if (!IsAwake() && World::IsBuilding()) return;
    RectTransform* rect = RectTransform::Of(GetTransform());
    if (rect == nullptr) return;
    // Laying out reads the rectangle, which asks for this layout again.
    m_inLayout = true;
    // Clears the flag on every way out, an exception included; a flag left set would block all
    // later layouts of this canvas.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_inLayout};
    Vector2 screen = ScreenSize();
    float scale = OwnScaleFactor();
    // With both anchors at zero the size delta is the whole size. A 1920 by 1080 screen at scale 2
    // gives a canvas of 960 by 540 units, which the local scale of 2 brings back to full pixels.
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::Zero());
    rect->SetSizeDelta(screen / scale);
    Vector2 pivot = rect->Pivot();
    Vector2 pivotOnScreen = Vector2::Scale(pivot, screen);

    // The overlay placement, where one world unit is one pixel. It also stands for camera mode
    // when no camera is set.
    Vector3 position{pivotOnScreen.x, pivotOnScreen.y, 0};
    Quaternion rotation = Quaternion::Identity();
    float worldScale = scale;
    if (m_renderMode == RenderMode::ScreenSpaceCamera) {
        if (Camera* camera = WorldCamera()) {
            const Transform* view = camera->GetTransform();
            // World height the camera sees at the plane. In perspective, a 60 degree field of view
            // at distance 100 gives 2 * 100 * tan(30°), about 115.5 units, or about 0.107 per
            // pixel on a screen 1080 high.
            float height = camera->Orthographic()
                               ? 2 * camera->OrthographicSize()
                               : 2 * m_planeDistance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
            // A screen of zero height would otherwise divide by zero.
            float perPixel = screen.y > 0 ? height / screen.y : 0;
            // The camera's forward axis meets the screen centre, so the pivot is measured from
            // there; a centred pivot gives no offset.
            Vector2 offset = pivotOnScreen - screen * 0.5f;
            position = view->Position() + view->Forward() * m_planeDistance + view->Right() * (offset.x * perPixel) +
                       view->Up() * (offset.y * perPixel);
            rotation = view->Rotation();
            // One canvas unit covers scale pixels, and each pixel covers perPixel world units.
            worldScale = scale * perPixel;
        }
    }
    // Position, rotation and scale are written only when they differ, so a canvas at rest isn't
    // changed by each layout.
    if (rect->Position() != position) rect->SetPosition(position);
    if (rect->Rotation() != rotation) rect->SetRotation(rotation);
    Vector3 localScale{worldScale, worldScale, worldScale};
    if (rect->LocalScale() != localScale) rect->SetLocalScale(localScale);
}

bool Canvas::CanvasToScreen(const Vector3& canvasPoint, Vector2& screenPoint) const {
    const RectTransform* rect = RectTransform::Of(GetTransform());
    if (m_renderMode != RenderMode::WorldSpace) {
        Vector2 pivot = rect != nullptr ? rect->Pivot() : Vector2{0.5f, 0.5f};
        // Canvas points count from the pivot in canvas units. With a centred pivot, a 1920 by 1080
        // screen and scale 2, (100, -50) lands on pixel (1160, 440).
        screenPoint = Vector2::Scale(pivot, ScreenSize()) + canvasPoint.XY() * ScaleFactor();
        return true;
    }
    Camera* camera = EventCamera();
    if (camera == nullptr) return false;
    Vector3 world = GetTransform()->LocalToWorldMatrix().MultiplyPoint3x4(canvasPoint);
    Vector3 screen = camera->WorldToScreenPoint(world);
    // A point level with or behind the camera has no place on the screen; screenPoint is left as
    // it was.
    if (screen.z <= 0) return false;
    screenPoint = screen.XY();
    return true;
}

bool Canvas::ScreenToCanvasRay(Vector2 screenPoint, Vector3& origin, Vector3& direction) const {
    const RectTransform* rect = RectTransform::Of(GetTransform());
    if (m_renderMode != RenderMode::WorldSpace) {
        Vector2 pivot = rect != nullptr ? rect->Pivot() : Vector2{0.5f, 0.5f};
        // The inverse of CanvasToScreen: pixel (1160, 440) in its example comes back as (100,
        // -50). The ray then starts on the canvas plane.
        Vector2 local = (screenPoint - Vector2::Scale(pivot, ScreenSize())) / ScaleFactor();
        origin = {local.x, local.y, 0};
        direction = Vector3::Forward();
        return true;
    }
    Camera* camera = EventCamera();
    if (camera == nullptr) return false;
    Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    Matrix4x4 toLocal = GetTransform()->WorldToLocalMatrix();
    origin = toLocal.MultiplyPoint3x4(ray.origin);
    // The direction isn't normalised again, so its length follows the canvas's scale.
    direction = toLocal.MultiplyVector(ray.direction);
    return true;
}

int Canvas::CompareDrawOrder(const Canvas& a, const Canvas& b) {
    // The layer comes first, so no sorting order lifts a canvas of layer 0 over one of layer 1. A
    // negative result means a draws before b; hierarchy order settles ties.
    if (a.DrawLayer() != b.DrawLayer()) return a.DrawLayer() < b.DrawLayer() ? -1 : 1;
    if (a.m_sortingOrder != b.m_sortingOrder) return a.m_sortingOrder < b.m_sortingOrder ? -1 : 1;
    return HierarchyOrder::Compare(*a.GetGameObject(), *b.GetGameObject());
}

std::vector<Canvas*> Canvas::AllEnabled() { return Registered().Live(); }

void Canvas::UpdateCanvases() {
    std::vector<Ref<Canvas>> canvases;
    // Held as Refs, so a canvas destroyed while an earlier one is laid out comes back null and is
    // skipped.
    for (Canvas* canvas : AllEnabled()) canvases.push_back(Ref<Canvas>(canvas));
    for (auto& ref : canvases) {
        Canvas* canvas = ref.Get();
        if (canvas == nullptr || !canvas->IsRootCanvas()) continue;
        canvas->UpdateRootLayout();
        // Follows the root's own layout, so the refresh starts from its new size. World-space
        // roots, which UpdateRootLayout leaves alone, are refreshed too.
        if (RectTransform* rect = RectTransform::Of(canvas->GetTransform())) rect->RefreshLayout();
    }
}

void Canvas::OnEnable() {
    Registered().Add(this);
    // Lays the canvas out at once, without waiting for the next UpdateCanvases.
    UpdateRootLayout();
}

void Canvas::OnDisable() { Registered().Remove(this); }

}  // namespace engine
