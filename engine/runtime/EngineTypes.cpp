#include "engine/runtime/EngineTypes.h"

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

// Each layer's list, lower layers first: a type inherits the surface of its registered base
// (a skeleton's renderer or graphic), which must be there before it.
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
