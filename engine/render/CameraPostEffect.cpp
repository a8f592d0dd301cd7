/*
 * Passes the frame on through a plain blit, which Graphics also records.
 */
#include "engine/render/CameraPostEffect.h"

#include "engine/render/Graphics.h"

namespace engine {

void CameraPostEffect::OnRenderImage(const RenderTexture& source, const RenderTexture& destination) {
    Graphics::Blit(source, destination);
}

}  // namespace engine
