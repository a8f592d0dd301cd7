#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiComponents.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

template <>
struct EnumNames<ScaleMode> {
    static constexpr std::pair<const char*, ScaleMode> values[] = {
        {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
        {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}};
};

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

template <>
struct EnumNames<ScreenMatchMode> {
    static constexpr std::pair<const char*, ScreenMatchMode> values[] = {
        {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", ScreenMatchMode::Expand},
        {"Shrink", ScreenMatchMode::Shrink}};
};

// Sets the scale factor of the canvas on its object: screen pixels per canvas unit. The
// canvas's root rectangle is the screen divided by it.
class CanvasScaler : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    ScaleMode UiScaleMode() const { return m_uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_uiScaleMode = mode; }
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor) { m_scaleFactor = factor; }
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { m_referenceResolution = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return m_screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; }
    // 0 matches the width, 1 the height, in between a blend (in log space).
    float MatchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { m_matchWidthOrHeight = match; }
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }

    // The factor for a screen of that size (always positive).
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode m_uiScaleMode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1;
    Vector2 m_referenceResolution{800, 600};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_matchWidthOrHeight = 0;
    float m_referencePixelsPerUnit = 100;
    float m_fallbackScreenDpi = 96;
    float m_defaultSpriteDpi = 96;
    UiComponents::Tracker m_tracker;
};

}  // namespace engine
