#pragma once

#include "engine/core/SiblingList.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its objects (all of them, in creation order) and keeps its roots
// in sibling order. The kept-across-loads pseudo-scene is one of these too.
class Scene {
public:
    Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}
    ~Scene();

    const std::string& Name() const { return m_name; }
    int Handle() const { return m_handle; }
    bool IsLoaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }

    // Live root objects in order.
    std::vector<GameObject*> GetRootGameObjects() const;
    // Every live object, in creation order.
    std::vector<GameObject*> AllObjects() const;
    size_t ObjectCount() const { return m_objects.size(); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    std::string m_name;
    int m_handle = 0;
    bool m_loaded = false;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    SiblingList m_roots;
    bool m_sealed = false;  // torn down past the round limit: new objects are born destroyed
};

}  // namespace engine
