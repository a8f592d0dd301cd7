/*
 * Enters the render components in the type registry under the names that data uses for them. A new
 * component type needs a line here to be found by name.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<MeshFilter>("MeshFilter");
    registry.Register<Renderer>("Renderer");
    // The second type argument gives the base, tying these four to the Renderer entry, whose
    // Describe holds the material and sorting fields.
    registry.Register<MeshRenderer, Renderer>("MeshRenderer");
    registry.Register<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer");
    registry.Register<SpriteRenderer, Renderer>("SpriteRenderer");
    registry.Register<LineRenderer, Renderer>("LineRenderer");
    registry.Register<Light>("Light");
    registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
