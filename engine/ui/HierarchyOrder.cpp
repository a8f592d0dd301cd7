#include "engine/ui/HierarchyOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

std::vector<int> HierarchyOrder::KeyOf(const GameObject& object) {
    std::vector<int> key;
    const Transform* t = object.GetTransform();
    for (; t != nullptr; t = t->Parent()) key.push_back(t->GetSiblingIndex());
    std::vector<Scene*> scenes = World::LoadedScenes();
    auto it = std::find(scenes.begin(), scenes.end(), object.GetScene());
    key.push_back(static_cast<int>(it - scenes.begin()));  // the kept scene counts as last
    std::reverse(key.begin(), key.end());
    return key;
}

int HierarchyOrder::Compare(const std::vector<int>& a, const std::vector<int>& b) {
    // A parent's key is a prefix of its children's, so it sorts first.
    auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia == a.end() && ib == b.end()) return 0;
    if (ia == a.end()) return -1;
    if (ib == b.end()) return 1;
    return *ia < *ib ? -1 : 1;
}

int HierarchyOrder::Compare(const GameObject& a, const GameObject& b) { return Compare(KeyOf(a), KeyOf(b)); }

}  // namespace engine
