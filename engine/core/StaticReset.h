#pragma once

#include "engine/core/StaticResets.h"

namespace engine {

// Registers the reset of a static that cannot be a StaticState because its users reach it as
// it is (a class's static event or handle), when the program loads: a reset assigns it a
// value-initialised T. Written once, beside the static's definition:
//
//   const StaticReset kSceneLoaded(SceneManager::sceneLoaded);
class StaticReset {
public:
    template <class T>
    explicit StaticReset(T& target) {
        StaticResets::Register([](void* value) { *static_cast<T*>(value) = T{}; }, &target);
    }
    StaticReset(const StaticReset&) = delete;
    StaticReset& operator=(const StaticReset&) = delete;
};

}  // namespace engine
