#pragma once

#include "engine/assets/Material.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Drawing headless: the render step of the frame and a record of the blits effects made.
class Graphics {
public:
    struct BlitRecord {
        int sourceId = 0;
        int destinationId = 0;
        std::string cameraName;  // the camera whose effects made it
        // The material as it was at the blit (its "_MainTex" names the source).
        std::optional<Material> material;
    };

    // Copies source to destination, through the material when given; the material's
    // "_MainTex" is set to the source first.
    static void Blit(const RenderTexture& source, const RenderTexture& destination, Material* material = nullptr);
    // Blits of the last render step (and any made since).
    static const std::vector<BlitRecord>& Blits();

    // Whether full-screen effects can run (true unless a test says otherwise).
    static bool SupportsImageEffects();
    static void SetSupportsImageEffects(bool supported);

    // Frame step 7b, first part: camera post-effects (cameras by increasing depth, then
    // creation order). Screenshots are composed after it.
    static void RenderFrame();
    static int64_t FramesRendered();
};

}  // namespace engine
