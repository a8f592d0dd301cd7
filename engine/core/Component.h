#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
// What templates may set and call on a component type T, which it declares beside itself:
//   static void Describe(TypeBuilder<T>& type);
template <class T>
class TypeBuilder;

// Behaviour attached to a GameObject. The lifecycle calls are virtual and empty by default;
// the world calls them in the order of the frame loop.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the routine to its first wait; empty when this component's object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Lifecycle bookkeeping, kept by the world.
    bool IsAwake() const { return m_awake; }
    bool IsStarted() const { return m_started; }
    bool IsEnableDelivered() const { return m_enableDelivered; }

private:
    friend class GameObject;
    friend class World;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_enableDelivered = false;
    bool m_swept = false;  // destroyed on its own and past its callbacks: freed next
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}

}  // namespace engine
