/*
 * Registers an image's settings for templates and keeps its fill amount in range. Templates write
 * the fields directly, past the setters, so OnEnable repeats the check before the image joins the
 * enabled graphics.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::Describe(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::m_sprite)
        .Field("imageType", &Image::m_type)  // "type" names the component
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillOrigin", &Image::m_fillOrigin)
        .Field("fillClockwise", &Image::m_fillClockwise)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Field("fillCenter", &Image::m_fillCenter)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
    // NaN is caught first because clamp compares, and comparisons with NaN are false, so it would
    // pass through unchanged.
    m_fillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || m_sprite == nullptr) return;
    // The anchors are brought together first: with stretched anchors the size delta would be added
    // to the anchored span instead of being the size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(m_sprite->Size());
}

void Image::OnEnable() {
    SetFillAmount(m_fillAmount);  // a template may have written any number
    Graphic::OnEnable();
}

}  // namespace engine
