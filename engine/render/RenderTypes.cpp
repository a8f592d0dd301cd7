#include "engine/render/RenderTypes.h"

#include "engine/physics/LayerMask.h"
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
#include "engine/scene/FieldCodec.h"

#include <type_traits>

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

// A field written through the component's setter, so its checks apply to content too.
template <class T, class V>
auto Setter(void (T::*set)(V)) {
    return [set](T& target, const Json& value, LoadContext& context) {
        std::decay_t<V> read{};
        if (!FieldCodec<std::decay_t<V>>::Read(value, read, context)) return false;
        (target.*set)(std::move(read));
        return true;
    };
}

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

// A layer mask: an integer, or a list of layer names.
bool ReadLayerMask(const Json& value, int& out, LoadContext& context) {
    if (value.is_array()) {
        int mask = 0;
        for (const Json& name : value) {
            const int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) {
                context.Error("unknown layer " + name.dump());
                return false;
            }
            mask |= LayerMask::ToMask(layer);
        }
        out = mask;
        return true;
    }
    return FieldCodec<int>::Read(value, out, context);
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
        .Field("cullingMask",
               [](Camera& camera, const Json& value, LoadContext& context) {
                   int mask = 0;
                   if (!ReadLayerMask(value, mask, context)) return false;
                   camera.SetCullingMask(mask);
                   return true;
               })
        .Field("renderingPath", Setter(&Camera::SetRenderingPath))
        .Field("rect", Setter(&Camera::SetViewportRect));

    registry.Add<MeshFilter>("MeshFilter")
        .Field("mesh", Setter(&MeshFilter::SetMeshName))
        .Field("bounds", [](MeshFilter& filter, const Json& value, LoadContext& context) {
            Bounds b;
            if (!ReadBounds(value, b, context)) return false;
            filter.SetMeshBounds(b);
            return true;
        });

    registry.Add<Renderer>("Renderer")
        .Field("material", Setter(&Renderer::SetSharedMaterial))
        .Field("materials", Setter(&Renderer::SetSharedMaterials))
        .Field("sortingLayer", Setter(&Renderer::SetSortingLayerId))
        .Field("sortingOrder", Setter(&Renderer::SetSortingOrder));

    registry.Add<MeshRenderer, Renderer>("MeshRenderer");

    registry.Add<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Field("bounds",
               [](SkinnedMeshRenderer& renderer, const Json& value, LoadContext& context) {
                   Bounds b;
                   if (!ReadBounds(value, b, context)) return false;
                   renderer.SetLocalBounds(b);
                   return true;
               })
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
