#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layers 0..31 with a fixed table of names. A mask has bit n set for layer n.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;
    static constexpr int kNothing = 0;

    // -1 for a name not in the table.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names not in the table add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int ToMask(int layer) { return layer >= 0 && layer < kLayerCount ? int(1u << layer) : 0; }
    static constexpr bool Contains(int mask, int layer) { return (mask & ToMask(layer)) != 0; }
};

}  // namespace engine
