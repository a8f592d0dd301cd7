#pragma once

#include "engine/core/Component.h"

namespace engine {

class TypeRegistry;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes a rectangle to its content (settings only: headless it does not resize).
class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode mode) { m_horizontalFit = mode; }
    FitMode VerticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode mode) { m_verticalFit = mode; }

private:
    friend void RegisterUiTypes(TypeRegistry&);

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
