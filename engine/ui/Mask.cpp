#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

bool Mask::PassesMasks(const GameObject& object, Vector2 screenPoint) {
    for (const GameObject* o = &object; o != nullptr; o = o->ParentObject()) {
        for (Mask* mask : o->GetComponents<Mask>()) {
            if (!mask->IsActiveAndEnabled()) continue;
            RectTransform* rect = o->GetRectTransform();
            if (rect != nullptr && !rect->ContainsScreenPoint(screenPoint)) return false;
        }
    }
    return true;
}

}  // namespace engine
