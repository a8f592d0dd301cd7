#include "engine/render/RenderTypes.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldSetter.h"

namespace engine {

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<const char*, CameraClearFlags> values[] = {
        {"Skybox", CameraClearFlags::Skybox},
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing},
    };
};

template <>
struct EnumNames<RenderingPath> {
    static constexpr std::pair<const char*, RenderingPath> values[] = {
        {"Default", RenderingPath::Default},
        {"Forward", RenderingPath::Forward},
        {"Deferred", RenderingPath::Deferred},
        {"VertexLit", RenderingPath::VertexLit},
    };
};

template <>
struct EnumNames<LightType> {
    static constexpr std::pair<const char*, LightType> values[] = {
        {"Spot", LightType::Spot},
        {"Directional", LightType::Directional},
        {"Point", LightType::Point},
        {"Area", LightType::Area},
    };
};

namespace {

// { "center": [x, y, z], "size": [x, y, z] }, both optional.
bool ReadBounds(const Json& value, Bounds& out, LoadContext& context) {
    if (!value.is_object()) {
        context.Error("expected { \"center\", \"size\" }");
        return false;
    }
    Vector3 center;
    Vector3 size;
    for (const auto& [key, v] : value.items()) {
        if (key == "center") {
            if (!FieldCodec<Vector3>::Read(v, center, context)) return false;
        } else if (key == "size") {
            if (!FieldCodec<Vector3>::Read(v, size, context)) return false;
        } else {
            context.Error("unexpected member '" + key + "' of bounds");
            return false;
        }
    }
    out = Bounds(center, size);
    return true;
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Camera>("Camera")
        .Field("orthographic", Setter(&Camera::SetOrthographic))
        .Field("fieldOfView", Setter(&Camera::SetFieldOfView))
        .Field("orthographicSize", Setter(&Camera::SetOrthographicSize))
        .Field("nearClipPlane", Setter(&Camera::SetNearClipPlane))
        .Field("farClipPlane", Setter(&Camera::SetFarClipPlane))
        .Field("depth", Setter(&Camera::SetDepth))
        .Field("clearFlags", Setter(&Camera::SetClearFlags))
        .Field("backgroundColor", Setter(&Camera::SetBackgroundColor))
        .Field("cullingMask", Setter(&Camera::SetCullingMask, ReadLayerMask))
        .Field("renderingPath", Setter(&Camera::SetRenderingPath))
        .Field("rect", Setter(&Camera::SetViewportRect));

    registry.Add<MeshFilter>("MeshFilter")
        .Field("mesh", Setter(&MeshFilter::SetMeshName))
        .Field("bounds", Setter(&MeshFilter::SetMeshBounds, ReadBounds));

    registry.Add<Renderer>("Renderer")
        .Field("material", Setter(&Renderer::SetSharedMaterial))
        .Field("materials", Setter(&Renderer::SetSharedMaterials))
        .Field("sortingLayer", Setter(&Renderer::SetSortingLayerId))
        .Field("sortingOrder", Setter(&Renderer::SetSortingOrder));

    registry.Add<MeshRenderer, Renderer>("MeshRenderer");

    registry.Add<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Field("bounds", Setter(&SkinnedMeshRenderer::SetLocalBounds, ReadBounds))
        .Field("updateWhenOffscreen", Setter(&SkinnedMeshRenderer::SetUpdateWhenOffscreen));

    registry.Add<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", Setter(&SpriteRenderer::SetSprite))
        .Field("color", Setter(&SpriteRenderer::SetColor))
        .Field("flipX", Setter(&SpriteRenderer::SetFlipX))
        .Field("flipY", Setter(&SpriteRenderer::SetFlipY));

    registry.Add<LineRenderer, Renderer>("LineRenderer")
        .Field("positions", Setter(&LineRenderer::SetPositions))
        .Field("useWorldSpace", Setter(&LineRenderer::SetUseWorldSpace))
        .Field("loop", Setter(&LineRenderer::SetLoop))
        .Field("width", Setter(&LineRenderer::SetWidth))
        .Field("startWidth", Setter(&LineRenderer::SetStartWidth))
        .Field("endWidth", Setter(&LineRenderer::SetEndWidth))
        .Field("startColor", Setter(&LineRenderer::SetStartColor))
        .Field("endColor", Setter(&LineRenderer::SetEndColor));

    registry.Add<Light>("Light")
        .Field("type", Setter(&Light::SetType))
        .Field("color", Setter(&Light::SetColor))
        .Field("intensity", Setter(&Light::SetIntensity))
        .Field("range", Setter(&Light::SetRange))
        .Field("spotAngle", Setter(&Light::SetSpotAngle));

    registry.Add<ParticleSystem>("ParticleSystem")
        .Field("duration", Setter(&ParticleSystem::SetDuration))
        .Field("loop", Setter(&ParticleSystem::SetLoop))
        .Field("playOnAwake", Setter(&ParticleSystem::SetPlayOnAwake))
        .Field("startColor", Setter(&ParticleSystem::SetStartColor))
        .Field("colorOverLifetime",
               [](ParticleSystem& particles, const Json& value, LoadContext& context) {
                   Color color;
                   if (!FieldCodec<Color>::Read(value, color, context)) return false;
                   particles.SetColorOverLifetime(color);
                   particles.SetColorOverLifetimeEnabled(true);
                   return true;
               })
        .Field("simulationSpeed", Setter(&ParticleSystem::SetSimulationSpeed));
}

}  // namespace engine
