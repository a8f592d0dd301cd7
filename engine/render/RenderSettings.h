/*
 * Gives static access to one shared set of look settings, so callers need no object. Each value
 * has its own getter and setter, and setting one leaves the others as they are.
 */
#pragma once

#include "engine/math/Color.h"

#include <memory>

namespace engine {

// A forward declaration is enough, as only shared pointers to it appear here.
class Material;

// The mode does not switch fog on; that is the separate SetFog flag.
enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class AmbientMode { Skybox, Trilight, Flat, Custom };

// The scene-wide look: fog, ambient light and sky. Values are kept as set.
class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool on);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    static float FogDensity();
    static void SetFogDensity(float density);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);

    static AmbientMode GetAmbientMode();
    static void SetAmbientMode(AmbientMode mode);
    static Color AmbientLight();
    static void SetAmbientLight(const Color& color);
    static float AmbientIntensity();
    static void SetAmbientIntensity(float intensity);

    static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
};

}  // namespace engine
