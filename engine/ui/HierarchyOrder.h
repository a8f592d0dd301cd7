#pragma once

namespace engine {

class GameObject;

// Position in the whole hierarchy: loaded scenes in load order (objects kept across loads
// last), then pre-order within a scene. Comparing positions compares draw order of UI
// elements.
class HierarchyOrder {
public:
    // Negative when a comes first, zero for the same position.
    static int Compare(const GameObject& a, const GameObject& b);
};

}  // namespace engine
