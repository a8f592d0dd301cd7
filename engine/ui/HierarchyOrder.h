#pragma once

#include <vector>

namespace engine {

class GameObject;

// Position in the whole hierarchy: loaded scenes in load order (objects kept across loads
// last), then pre-order within a scene. Comparing keys compares draw order of UI elements.
class HierarchyOrder {
public:
    static std::vector<int> KeyOf(const GameObject& object);
    // Negative when a comes first.
    static int Compare(const GameObject& a, const GameObject& b);
    static int Compare(const std::vector<int>& a, const std::vector<int>& b);
};

}  // namespace engine
