/*
 * Runs the camera effects of a frame and logs the blits they make. RenderFrame empties the log,
 * orders the cameras and calls their effects; an effect calls Blit, which appends a record under
 * the camera name RenderFrame left in the shared state. A blit made outside that step gets an
 * empty camera name.
 */
#include "engine/render/Graphics.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPostEffect.h"

#include <algorithm>

namespace engine {
namespace {

struct GraphicsState {
    std::vector<Graphics::BlitRecord> blits;
    std::string camera;
    bool supportsImageEffects = true;
    int nextFrameId = 1;
    int64_t frames = 0;
};

GraphicsState& G() {
    static StaticState<GraphicsState> state;
    return *state;
}

}  // namespace

void Graphics::Blit(const RenderTexture& source, const RenderTexture& destination, Material* material) {
    BlitRecord record;
    record.sourceId = source.Id();
    record.destinationId = destination.Id();
    record.cameraName = G().camera;
    if (material != nullptr) {
        // Set before the copy below, so the record keeps this source's name even when the material
        // is blitted again with another.
        material->SetTextureName("_MainTex", source.Name());
        record.material = *material;
    }
    G().blits.push_back(std::move(record));
}

const std::vector<Graphics::BlitRecord>& Graphics::Blits() { return G().blits; }

bool Graphics::SupportsImageEffects() { return G().supportsImageEffects; }
void Graphics::SetSupportsImageEffects(bool supported) { G().supportsImageEffects = supported; }

void Graphics::RenderFrame() {
    auto& g = G();
    g.blits.clear();
    g.nextFrameId = 1;
    std::vector<Camera*> cameras = Camera::AllCameras();
    // Stable, so cameras of equal depth keep the order AllCameras gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    // Effects run code of their own, so the loop holds handles: a camera destroyed by an earlier
    // camera's effect comes back null.
    std::vector<Ref<Camera>> order(cameras.begin(), cameras.end());
    for (const Ref<Camera>& ref : order) {
        Camera* camera = ref.Get();
        if (camera == nullptr || !camera->IsActiveAndEnabled()) continue;
        std::vector<Ref<CameraPostEffect>> effects;
        for (CameraPostEffect* e : camera->GetComponents<CameraPostEffect>()) effects.emplace_back(e);
        if (effects.empty()) continue;
        const int width = camera->PixelWidth();
        const int height = camera->PixelHeight();
        g.camera = camera->GetGameObject()->Name();
        RenderTexture source(g.nextFrameId++, width, height);
        for (const Ref<CameraPostEffect>& effectRef : effects) {
            // An effect may switch off or destroy another one, or its camera.
            CameraPostEffect* effect = effectRef.Get();
            if (effect == nullptr || !effect->IsActiveAndEnabled()) continue;
            // With two effects the frame goes from 1 to 2, then from 2 to 3, and the next camera
            // with effects starts at 4. A skipped effect uses no id.
            RenderTexture destination(g.nextFrameId++, width, height);
            effect->OnRenderImage(source, destination);
            source = destination;
        }
        g.camera.clear();
    }
    ++g.frames;
}

int64_t Graphics::FramesRendered() { return G().frames; }

}  // namespace engine
