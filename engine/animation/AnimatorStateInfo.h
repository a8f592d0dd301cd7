#pragma once

#include <string>

namespace engine {

// A layer's current state as an Animator reports it.
struct AnimatorStateInfo {
    std::string name;         // empty when the animator runs no controller
    std::string layerName;
    int shortNameHash = 0;    // Animator::StringToHash(name)
    int fullPathHash = 0;     // Animator::StringToHash(layerName + "." + name)
    float length = 0;         // seconds one pass takes: the state's length over its speed
    float speed = 1;
    bool loop = false;
    float normalizedTime = 0; // passes so far; keeps growing past 1

    // The state's name or its "Layer.State" path.
    bool IsName(const std::string& nameOrPath) const {
        return !name.empty() && (nameOrPath == name || nameOrPath == layerName + "." + name);
    }
};

}  // namespace engine
