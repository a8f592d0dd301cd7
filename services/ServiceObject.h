#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <string>

// A service that no scene owns (a parental gate, the login service, the feedback popups): a
// component on an object of its own, kept across loads. Its users hold it through a Ref and
// end it by destroying its object, which drops every subscription it owns.
class ServiceObject {
public:
    template <class T>
    static T* Create(const std::string& a_strName) {
        engine::GameObject* holder = engine::GameObject::Create(a_strName);
        engine::DontDestroyOnLoad(holder);
        return holder->AddComponent<T>();
    }

    // Nothing when the service is gone already. Its memory stays until the frame's destroy
    // sweep, so a service may be ended from inside one of its own calls.
    template <class T>
    static void Destroy(engine::Ref<T>& a_refService) {
        if (T* service = a_refService.Get()) engine::Destroy(service->GetGameObject());
        a_refService.Reset();
    }
};
