#pragma once

#include "engine/core/Component.h"

namespace engine {

class TypeRegistry;

// Marks a canvas as taking pointer input, for content that names it. Every drawn canvas is
// hit-tested (see UiRaycaster), so its settings are kept but not consulted.
class GraphicRaycaster : public Component {
public:
    bool IgnoreReversedGraphics() const { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool ignore) { m_ignoreReversedGraphics = ignore; }

private:
    friend void RegisterUiTypes(TypeRegistry&);

    bool m_ignoreReversedGraphics = true;
};

}  // namespace engine
