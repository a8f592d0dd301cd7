#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace engine {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

template <>
struct EnumNames<AspectMode> {
    static constexpr std::pair<const char*, AspectMode> values[] = {
        {"None", AspectMode::None},
        {"WidthControlsHeight", AspectMode::WidthControlsHeight},
        {"HeightControlsWidth", AspectMode::HeightControlsWidth},
        {"FitInParent", AspectMode::FitInParent},
        {"EnvelopeParent", AspectMode::EnvelopeParent}};
};

// Keeps its rectangle at an aspect ratio (width over height): one side from the other, or
// fitted inside or around the parent's rectangle. Applied on enable and every frame.
class AspectRatioFitter : public Component {
public:
    static void Describe(TypeBuilder<AspectRatioFitter>& type);

    AspectMode GetAspectMode() const { return m_aspectMode; }
    void SetAspectMode(AspectMode mode);
    float AspectRatio() const { return m_aspectRatio; }
    void SetAspectRatio(float ratio);

    void Apply();

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    AspectMode m_aspectMode = AspectMode::None;
    float m_aspectRatio = 1;
};

}  // namespace engine
