/*
 * Defers two kinds of work: m_detached tells Compact that marked entries await erasing, and
 * m_numbered tells IndexOf whether the stored indices still match the positions. The fields are
 * mutable so that const readers can catch up.
 */
#include "engine/core/SiblingList.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

const std::vector<Transform*>& SiblingList::Items() const {
    Compact();
    return m_items;
}

void SiblingList::Add(Transform* item) {
    Compact();
    m_items.push_back(item);
    item->m_siblingIndex = static_cast<int>(m_items.size()) - 1;
}

void SiblingList::Remove(Transform* item) {
    Compact();
    // The stored index may be stale, so it serves as a shortcut only when it still points at the
    // item.
    auto it = IsAtIndex(*item) ? m_items.begin() + item->m_siblingIndex
                               : std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end()) return;
    // Removing C from A, B, C leaves 0 and 1 correct; removing A leaves B numbered 1 at position
    // 0.
    if (it + 1 != m_items.end()) m_numbered = false;
    m_items.erase(it);
}

void SiblingList::Insert(Transform* item, int index) {
    Compact();
    int clamped = std::clamp(index, 0, static_cast<int>(m_items.size()));
    m_items.insert(m_items.begin() + clamped, item);
    m_numbered = false;
}

// The pointer stays listed, so the Transform must remain valid until Compact reads its flag or
// Clear drops it.
void SiblingList::Detach(Transform* item) {
    item->m_detached = true;
    ++m_detached;
    m_numbered = false;
}

int SiblingList::IndexOf(const Transform& item) const {
    Compact();
    if (!m_numbered) {
        for (size_t i = 0; i < m_items.size(); ++i) m_items[i]->m_siblingIndex = static_cast<int>(i);
        m_numbered = true;
    }
    return IsAtIndex(item) ? item.m_siblingIndex : static_cast<int>(m_items.size());
}

void SiblingList::Clear() {
    m_items.clear();
    m_detached = 0;
    m_numbered = true;
}

bool SiblingList::IsAtIndex(const Transform& item) const {
    // A negative index becomes a huge unsigned value and fails the bound check.
    auto index = static_cast<size_t>(item.m_siblingIndex);
    return index < m_items.size() && m_items[index] == &item;
}

void SiblingList::Compact() const {
    if (m_detached == 0) return;
    std::erase_if(m_items, [](Transform* item) {
        if (!item->m_detached) return false;
        item->m_detached = false;
        return true;
    });
    m_detached = 0;
    m_numbered = false;
}

}  // namespace engine
