#include "engine/scene/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/skeletal/SkeletalTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/planes/PlanesTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tracking/TrackingTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Render before UI and physics: a canvas names its camera, a raycaster sits on one.
void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterSkeletalTypes(registry);
    RegisterAudioTypes(registry);
    RegisterTrackingTypes(registry);
    RegisterPlanesTypes(registry);
}

}  // namespace engine
