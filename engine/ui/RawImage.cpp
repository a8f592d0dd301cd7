/*
 * Describes the shown texture part and can size the element to match it.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Field("uvRect", &RawImage::m_uvRect);
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || m_texture == nullptr) return;
    // With both anchors together the size delta is the whole size: 256 pixels at a UV width of 0.5
    // give 128.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(m_texture->Width()) * m_uvRect.width,
                        static_cast<float>(m_texture->Height()) * m_uvRect.height});
}

}  // namespace engine
