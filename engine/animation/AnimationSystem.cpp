/*
 * Keeps references to the registered animation components and advances the live, enabled ones each
 * step. Register appends to one of two lists, and Advance walks the Animation list before the
 * Animator list.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

#include <vector>

namespace engine {
namespace {

struct Registry {
    std::vector<Ref<Animation>> animations;
    std::vector<Ref<Animator>> animators;
};

Registry& R() {
    static StaticState<Registry> registry;
    return *registry;
}

template <class T>
void AdvanceAll(std::vector<Ref<T>>& list, float dt) {
    std::erase_if(list, [](const Ref<T>& r) { return !r.IsAlive(); });
    // Iterating over a copy keeps the loop valid if a component's Advance registers another one,
    // which then waits for the next step.
    auto snapshot = list;
    for (auto& ref : snapshot) {
        T* component = ref.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) component->Advance(dt);
    }
}

}  // namespace

void AnimationSystem::Advance(float scaledDt) {
    // Negative and NaN steps become 0.
    float dt = scaledDt > 0 ? scaledDt : 0;
    AdvanceAll(R().animations, dt);
    AdvanceAll(R().animators, dt);
}

void AnimationSystem::Register(Animation* animation) { R().animations.emplace_back(animation); }
void AnimationSystem::Register(Animator* animator) { R().animators.emplace_back(animator); }

}  // namespace engine
