/*
 * Resizes a rectangle to hold its aspect ratio. The setters, OnEnable and Update all lead to
 * Apply, which starts over from the current rectangle or parent size each time and keeps no state
 * between calls.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/FieldCodec.h"

#include <cmath>

namespace engine {

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Field("aspectMode", &AspectRatioFitter::m_aspectMode)
        .Field("aspectRatio", &AspectRatioFitter::m_aspectRatio);
}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    m_aspectMode = mode;
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    m_aspectRatio = ratio;
    Apply();
}

void AspectRatioFitter::Apply() {
    // A setter called on an inactive fitter only stores its value; OnEnable applies it later.
    if (!IsActiveAndEnabled()) return;
    RectTransform* rect = RectTransform::Of(GetTransform());
    // A ratio that is not a positive number would give an empty or endless rectangle.
    if (rect == nullptr || !(m_aspectRatio > 0) || !std::isfinite(m_aspectRatio)) return;
    switch (m_aspectMode) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        // Height follows width: a width of 200 at ratio 2 gives a height of 100.
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->Size().x / m_aspectRatio);
        return;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->Size().y * m_aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        auto* parent = RectTransform::Of(rect->Parent());
        Rect parentRect = parent != nullptr ? parent->GetRect() : Rect();
        Vector2 parentSize{parentRect.width, parentRect.height};
        // With the anchors on the parent's corners, the size is the parent's size plus the size
        // delta, so delta below holds only the difference.
        rect->SetAnchorMin(Vector2::Zero());
        rect->SetAnchorMax(Vector2::One());
        rect->SetAnchoredPosition(Vector2::Zero(), parentRect);
        Vector2 delta = Vector2::Zero();
        // Too wide a parent: fitting is limited by its height, enveloping by its width.
        bool parentWider = parentSize.y * m_aspectRatio < parentSize.x;
        // A 400 by 200 parent at ratio 1 is wider. Fitting takes the else branch: delta.x is 200 -
        // 400 = -200, giving 200 by 200. Enveloping sets delta.y to 400 - 200 = 200, giving 400 by
        // 400.
        if (parentWider != (m_aspectMode == AspectMode::FitInParent)) {
            delta.y = parentSize.x / m_aspectRatio - parentSize.y;
        } else {
            delta.x = parentSize.y * m_aspectRatio - parentSize.x;
        }
        rect->SetSizeDelta(delta);
        return;
    }
    }
}

}  // namespace engine
