#include "engine/ui/HierarchyOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->Parent() != nullptr; t = t->Parent()) ++depth;
    return depth;
}

template <class T>
int Order(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// Climbs both to the children of their nearest common ancestor and compares those, so a
// sort costs no more than the depth per comparison.
int HierarchyOrder::Compare(const GameObject& a, const GameObject& b) {
    const Transform* x = a.GetTransform();
    const Transform* y = b.GetTransform();
    int dx = Depth(x);
    int dy = Depth(y);
    // An ancestor comes before everything below it.
    int ifAncestor = Order(dx, dy);
    for (; dx > dy; --dx) x = x->Parent();
    for (; dy > dx; --dy) y = y->Parent();
    if (x == y) return ifAncestor;
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    if (x->Parent() == nullptr) {
        Scene* sx = x->GetGameObject()->GetScene();
        Scene* sy = y->GetGameObject()->GetScene();
        if (sx != sy) return Order(World::LoadOrder(sx), World::LoadOrder(sy));
    }
    return Order(x->GetSiblingIndex(), y->GetSiblingIndex());
}

}  // namespace engine
