#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Transform;
class RectTransform;
class Scene;

// A node of a scene: a name, an active flag, a layer and tag, a Transform (or RectTransform)
// and its components. Scenes own their objects; objects own their components.
class GameObject : public Object {
public:
    // A new root object in the active scene, or a child of `parent` (in its scene).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr, bool rectTransform = false);
    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    // Once destroyed, reads as it was when Destroy was called.
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform* GetTransform() const { return m_transform; }
    // Null unless the object was made with a rect transform.
    RectTransform* GetRectTransform() const { return m_rectTransform; }
    Scene* GetScene() const { return m_scene; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Adds an already built component (the type registry's factories use this).
    Component* Attach(std::unique_ptr<Component> component);

    // Remembered per type until a component is added or destroyed.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : m_lookups) {
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        }
        T* found = nullptr;
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !IsGone(c.get())) {
                found = t;
                break;
            }
        }
        m_lookups.push_back({type, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !IsGone(c.get())) found.push_back(t);
        }
        return found;
    }
    // Pre-order over this object and its descendants; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        for (const GameObject* o : PreOrder(includeInactive)) {
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const GameObject* o : PreOrder(includeInactive)) {
            for (T* t : o->GetComponents<T>()) found.push_back(t);
        }
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->ParentObject()) {
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    GameObject* ParentObject() const;
    // This object and its live descendants in pre-order.
    std::vector<const GameObject*> PreOrder(bool includeInactive) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class World;
    friend class Scene;
    friend class Transform;

    struct Lookup {
        const std::type_info* type;
        void* found;
    };

    GameObject(std::string name, bool rectTransform);
    static bool IsGone(const Component* c);
    // Brings the cached active-in-hierarchy of this object and its subtree in line with the
    // active flags; a destroyed object keeps what it had.
    void RefreshActiveInHierarchy();
    void ForgetLookups() const { m_lookups.clear(); }

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_freeing = false;  // in the batch the world is about to free
    bool m_moving = false;   // in the subtree the world is moving to another scene
    Transform* m_transform = nullptr;
    RectTransform* m_rectTransform = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    mutable std::vector<Lookup> m_lookups;
};

}  // namespace engine

// Components are what objects are made of: users of GameObject get both.
#include "engine/core/Component.h"
