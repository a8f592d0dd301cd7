#pragma once

namespace engine {

class TypeRegistry;

// Animation (clip animation) and Animator.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
