#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiComponents.h"
#include "engine/math/Vector2.h"

namespace engine {

class TypeRegistry;

// Clips the elements below it to its rectangle: headless, only pointer hits are clipped.
class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }

    // Whether a screen point lies inside every enabled mask at or above the object.
    static bool PassesMasks(const GameObject& object, Vector2 screenPoint);

private:
    friend void RegisterUiTypes(TypeRegistry&);

    bool m_showMaskGraphic = true;
    UiComponents::Tracker m_tracker;
};

}  // namespace engine
