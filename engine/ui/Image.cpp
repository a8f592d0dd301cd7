#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || m_sprite == nullptr) return;
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(m_sprite->Size());
}

void Image::OnEnable() {
    SetFillAmount(m_fillAmount);  // a template may have written any number
    Graphic::OnEnable();
}

}  // namespace engine
