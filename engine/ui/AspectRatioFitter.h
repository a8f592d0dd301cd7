#pragma once

#include "engine/core/Component.h"

namespace engine {

class TypeRegistry;

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

// Keeps its rectangle at an aspect ratio (width over height): one side from the other, or
// fitted inside or around the parent's rectangle. Applied on enable and every frame.
class AspectRatioFitter : public Component {
public:
    AspectMode GetAspectMode() const { return m_aspectMode; }
    void SetAspectMode(AspectMode mode);
    float AspectRatio() const { return m_aspectRatio; }
    void SetAspectRatio(float ratio);

    void Apply();

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    friend void RegisterUiTypes(TypeRegistry&);

    AspectMode m_aspectMode = AspectMode::None;
    float m_aspectRatio = 1;
};

}  // namespace engine
