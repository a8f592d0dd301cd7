#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// A full-screen effect on a camera's object. In the render step of every frame, each enabled
// effect of each enabled camera gets the camera's frame (or the previous effect's output) and
// a destination to fill, in component order. The default passes the frame on unchanged.
class CameraPostEffect : public Component {
public:
    virtual void OnRenderImage(const RenderTexture& source, const RenderTexture& destination);
};

}  // namespace engine
