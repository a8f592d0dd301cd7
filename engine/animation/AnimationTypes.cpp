/*
 * Registers both animation component types under the names by which the type registry is to know
 * them.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Register<Animation>("Animation");
    registry.Register<Animator>("Animator");
}

}  // namespace engine
