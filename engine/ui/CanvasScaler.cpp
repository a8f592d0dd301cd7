/*
 * Turns a screen size and the scaler's settings into one scale factor, by fixed value, by screen
 * size against a reference, or by pixel density.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/device/Screen.h"
#include "engine/scene/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("uiScaleMode", &CanvasScaler::m_uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::m_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::m_referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::m_screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::m_fallbackScreenDpi)
        .Field("defaultSpriteDPI", &CanvasScaler::m_defaultSpriteDpi);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    float factor = 1;
    switch (m_uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        factor = m_scaleFactor;
        break;
    case ScaleMode::ScaleWithScreenSize: {
        // A missing size keeps the factor at 1; it would otherwise divide by zero or take the
        // logarithm of a non-positive ratio.
        if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) break;
        float byWidth = screen.x / m_referenceResolution.x;
        float byHeight = screen.y / m_referenceResolution.y;
        switch (m_screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float match = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
            // With reference 800x600, screen 1600x600 and match 0.5, the ratios 2 and 1 have
            // logarithms 1 and 0, which blend to 0.5 and a factor of about 1.41.
            float log = std::log2(byWidth) * (1 - match) + std::log2(byHeight) * match;
            factor = std::exp2(log);
            break;
        }
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the canvas at least as large as the reference on both axes:
            // 1600x600 gives 1.
            factor = std::min(byWidth, byHeight);
            break;
        case ScreenMatchMode::Shrink:
            // The larger ratio keeps it no larger than the reference: 1600x600 gives 2, a canvas
            // of 800x300.
            factor = std::max(byWidth, byHeight);
            break;
        }
        break;
    }
    case ScaleMode::ConstantPhysicalSize: {
        float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : m_fallbackScreenDpi;
        factor = m_defaultSpriteDpi > 0 ? dpi / m_defaultSpriteDpi : 1;
        break;
    }
    }
    // A zero or negative factor would collapse or mirror the whole canvas.
    return factor > 0 && std::isfinite(factor) ? factor : 1;
}

}  // namespace engine
