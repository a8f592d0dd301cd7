#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class BaseRaycaster;

// One object under a pointer.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw order for UI: higher is drawn later, on top
};

// Finds what lies under a screen point. The event system asks the UI first and then every
// enabled raycaster in the order they were enabled; a raycaster reports its hits nearest
// (or topmost) first.
class BaseRaycaster : public Component {
public:
    virtual void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) = 0;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<BaseRaycaster*>& Enabled();
};

}  // namespace engine
