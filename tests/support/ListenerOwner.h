#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <string>

namespace testing_support {

// Every lambda listener has an owner. A test's own listeners get an object of their own, kept
// across scene loads, so they live until the world is reset or the test destroys it.
inline engine::GameObject* NewListenerOwner(const std::string& name = "TestListener") {
    engine::GameObject* owner = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(owner);
    return owner;
}

}  // namespace testing_support
