#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zentor::Dino {

// A map that iterates in the order keys were first added, as the app's tables and stored
// records are written and read in that order. Replacing a value keeps the key's place.
// Keys must not be changed through the iterators.
template <class K, class V, class Hash = std::hash<K>>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    bool ContainsKey(const K& key) const { return m_index.find(key) != m_index.end(); }

    V* Find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }

    // Adds at the end, or replaces the value in place.
    V& Set(const K& key, V value) {
        auto [it, added] = m_index.try_emplace(key, m_entries.size());
        if (!added) {
            V& existing = m_entries[it->second].second;
            existing = std::move(value);
            return existing;
        }
        m_entries.emplace_back(key, std::move(value));
        return m_entries.back().second;
    }
    // Room for `count` keys in all, so that adding them moves nothing.
    void Reserve(size_t count) {
        m_entries.reserve(count);
        m_index.reserve(count);
    }
    // The value of the key, added with a default value at the end when absent.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        return Set(key, V{});
    }

    bool Remove(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    void Clear() {
        m_entries.clear();
        m_index.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(m_entries.size());
        for (const Entry& entry : m_entries) keys.push_back(entry.first);
        return keys;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    void Reindex() {
        m_index.clear();
        for (size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
    }

    std::vector<Entry> m_entries;
    std::unordered_map<K, size_t, Hash> m_index;
};

}  // namespace Zentor::Dino
