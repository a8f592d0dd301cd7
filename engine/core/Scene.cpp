#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::~Scene() {
    m_roots.Clear();
    // Children before parents, so nothing points at freed memory while it goes.
    while (!m_objects.empty()) m_objects.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (Transform* root : m_roots.Items()) roots.push_back(root->GetGameObject());
    return roots;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    for (auto& o : m_objects) {
        if (!o->IsDestroyed()) all.push_back(o.get());
    }
    return all;
}

}  // namespace engine
