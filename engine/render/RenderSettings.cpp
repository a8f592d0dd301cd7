/*
 * Keeps one set of fog, ambient and sky values for the whole program. The static getters and
 * setters of RenderSettings all go through S() to the same Settings object, so a change is seen by
 * the next read anywhere. Values are neither checked nor matched with each other.
 */
#include "engine/render/RenderSettings.h"

#include "engine/assets/Material.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

// The initializers are the look in force until a setter is called.
struct Settings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    // Distances and density are stored side by side whatever the mode, so changing the mode loses
    // none of them.
    float fogStart = 0;
    float fogEnd = 300;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1};
    float ambientIntensity = 1;
    std::shared_ptr<Material> skybox;
};

// Built on the first call, so it does not depend on the order in which other statics are set up.
Settings& S() {
    static StaticState<Settings> settings;
    return *settings;
}

}  // namespace

bool RenderSettings::Fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
FogMode RenderSettings::GetFogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
Color RenderSettings::FogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { S().fogColor = color; }
float RenderSettings::FogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float density) { S().fogDensity = density; }
float RenderSettings::FogStartDistance() { return S().fogStart; }
void RenderSettings::SetFogStartDistance(float distance) { S().fogStart = distance; }
float RenderSettings::FogEndDistance() { return S().fogEnd; }
void RenderSettings::SetFogEndDistance(float distance) { S().fogEnd = distance; }

AmbientMode RenderSettings::GetAmbientMode() { return S().ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { S().ambientMode = mode; }
Color RenderSettings::AmbientLight() { return S().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& color) { S().ambientLight = color; }
float RenderSettings::AmbientIntensity() { return S().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float intensity) { S().ambientIntensity = intensity; }

// Shares the material itself, not a copy: edits through the pointer change the sky, and the
// caller's pointer stays valid after another is set. Null until one is set.
std::shared_ptr<Material> RenderSettings::Skybox() { return S().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { S().skybox = std::move(material); }

}  // namespace engine
