#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks a canvas as taking pointer input, for content that names it. Every drawn canvas is
// hit-tested (see UiRaycaster), so its settings are kept but not consulted.
class GraphicRaycaster : public Component {
public:
    static void Describe(TypeBuilder<GraphicRaycaster>& type);

    bool IgnoreReversedGraphics() const { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool ignore) { m_ignoreReversedGraphics = ignore; }

private:
    bool m_ignoreReversedGraphics = true;
};

}  // namespace engine
