#pragma once

#include "engine/core/CanvasSpace.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiComponents.h"

#include <vector>

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

template <>
struct EnumNames<RenderMode> {
    static constexpr std::pair<const char*, RenderMode> values[] = {
        {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
        {"WorldSpace", RenderMode::WorldSpace}};
};

// The root of a tree of UI elements. A root canvas in screen space covers the screen: its
// rectangle is the screen divided by the scale factor and one canvas unit is that many screen
// pixels. An overlay canvas sits in screen pixels (world position = screen position); a
// camera canvas stands at the plane distance in front of its camera, filling the view (without
// a camera it behaves as an overlay); a world-space canvas is placed by its transform and seen
// through its event camera (the main camera when none is set).
//
// Draw order: canvases that render through a camera (camera and world space) first, overlay
// canvases above them; within each, by sorting order, then by hierarchy order (scenes in load
// order, then objects in pre-order). A nested canvas draws as part of its parent unless it
// overrides sorting. Within a canvas, elements draw in pre-order: children above parents,
// later siblings above earlier ones.
class Canvas : public CanvasSpace {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { m_overrideSorting = overrideSorting; }
    // The UI camera of a camera canvas; the event camera of a world-space one.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) { m_planeDistance = distance; }

    // Screen pixels per canvas unit: the scaler's on a root canvas in screen space, the
    // root's for a nested canvas, 1 in world space.
    float ScaleFactor() const;
    // Used when the object has no enabled scaler.
    void SetScaleFactor(float factor) { m_scaleFactor = factor > 0 ? factor : 1; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The nearest canvas at or above an element.
    static Canvas* Enclosing(const Transform& element);
    // The canvas whose sorting places this canvas's elements: itself when root or overriding.
    Canvas* SortingCanvas() const;
    // Whether it maps to the screen like an overlay (overlay, or camera mode).
    bool IsScreenSpace() const override;
    // The camera that sees a world-space canvas (its own or the main one); null otherwise.
    Camera* EventCamera() const;
    // Drawn: enabled, active, and every canvas above it enabled.
    bool IsDrawn() const;

    // A root canvas in screen space lays its rectangle over the screen and places itself;
    // cheap when nothing changed. Done every frame in step 2 and before rectangles are read,
    // but not before the build that makes the canvas has read its fields.
    void UpdateRootLayout() override;
    // Root canvas only: a point of its local space on screen, and a screen point as a ray in
    // its local space. False when it cannot be mapped (world space without a camera, behind it).
    bool CanvasToScreen(const Vector3& canvasPoint, Vector2& screenPoint) const override;
    bool ScreenToCanvasRay(Vector2 screenPoint, Vector3& origin, Vector3& direction) const override;

    // Orders sorting canvases for drawing: negative when a draws below b.
    static int CompareDrawOrder(const Canvas& a, const Canvas& b);
    // Enabled canvases on active objects, in the order they were enabled.
    static std::vector<Canvas*> AllEnabled();
    // Frame step 2: lays out every root canvas for the current screen and brings the
    // transforms below it in line with their rectangles.
    static void UpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    // 0 for canvases drawn by a camera, 1 for overlays.
    int DrawLayer() const;
    // ScaleFactor when this is the root.
    float OwnScaleFactor() const;

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100;
    float m_scaleFactor = 1;
    bool m_pixelPerfect = false;
    bool m_inLayout = false;
    UiComponents::Tracker m_tracker;
};

}  // namespace engine
