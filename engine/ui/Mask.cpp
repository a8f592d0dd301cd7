/*
 * Decides whether a point survives clipping by walking from the object up to the root and stopping
 * at the first enabled mask whose rectangle excludes it.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Field("showMaskGraphic", &Mask::m_showMaskGraphic);
}

bool Mask::PassesMasks(const GameObject& object, Vector2 screenPoint) {
    UiComponents scratch;
    for (const Transform* t = object.GetTransform(); t != nullptr; t = t->Parent()) {
        // A copy: testing the point reads rectangles, which may look their components up again.
        std::vector<Mask*> masks = UiComponents::Of(*t, scratch).masks;
        for (Mask* mask : masks) {
            if (!mask->IsActiveAndEnabled()) continue;
            // The rectangle belongs to the mask's own transform; a mask without one clips nothing.
            auto* rect = RectTransform::Of(t);
            if (rect != nullptr && !rect->ContainsScreenPoint(screenPoint)) return false;
        }
    }
    return true;
}

}  // namespace engine
