#include "engine/ui/RawImage.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Texture2D.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || m_texture == nullptr) return;
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(m_texture->Width()) * m_uvRect.width,
                        static_cast<float>(m_texture->Height()) * m_uvRect.height});
}

}  // namespace engine
