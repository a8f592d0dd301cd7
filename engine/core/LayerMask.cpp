/*
 * Translates between layer numbers and names by a linear search of one small constant table, and
 * builds bit masks from names on top of that lookup.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

struct NamedLayer {
    int layer;
    std::string_view name;
};

// Fixed once: content files name these layers, so the numbers never move.
constexpr std::array<NamedLayer, 7> kLayers = {{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "ARPlane"},
    {9, "food_item"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const NamedLayer& l : kLayers) {
        if (l.name == name) return l.layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const NamedLayer& l : kLayers) {
        if (l.layer == layer) return std::string(l.name);
    }
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name gives -1, which ToMask turns into 0, so the mask stays as it was. "Water"
    // and "UI" give 16 | 32 = 48.
    for (std::string_view name : names) mask |= ToMask(NameToLayer(name));
    return mask;
}

}  // namespace engine
