#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiComponents.h"
#include "engine/math/Vector2.h"

namespace engine {

// Clips the elements below it to its rectangle: headless, only pointer hits are clipped.
class Mask : public Component {
public:
    static void Describe(TypeBuilder<Mask>& type);

    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }

    // Whether a screen point lies inside every enabled mask at or above the object.
    static bool PassesMasks(const GameObject& object, Vector2 screenPoint);

private:
    bool m_showMaskGraphic = true;
    UiComponents::Tracker m_tracker;
};

}  // namespace engine
