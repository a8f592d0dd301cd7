#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Transform;

// The children of a transform, or the roots of a scene, in sibling order. Destroying an
// entry only marks it: every reader compacts first, so it is gone for them at once, while
// destroying many siblings costs one pass instead of one shift each. Sibling indices are
// numbered once after a change rather than searched for on every ask.
class SiblingList {
public:
    // The entries not destroyed on their own, in order.
    const std::vector<Transform*>& Items() const;
    size_t Size() const { return Items().size(); }
    void Add(Transform* item);
    void Remove(Transform* item);
    // At `index` (clamped to the list).
    void Insert(Transform* item, int index);
    // A destroyed entry: it leaves the list at the next read.
    void Detach(Transform* item);
    // The list's size for an entry that is no longer in it.
    int IndexOf(const Transform& item) const;
    // Drops the destroyed entries now (before they are freed).
    void Compact() const;
    void Clear();

private:
    // The entry's remembered index still points at it.
    bool IsAtIndex(const Transform& item) const;

    mutable std::vector<Transform*> m_items;
    mutable size_t m_detached = 0;
    mutable bool m_numbered = true;
};

}  // namespace engine
