#pragma once

#include "engine/core/EnumNames.h"

#include <utility>

namespace Mintaloom::CaptureMemories {

// The maker's products whose overlays a photo can carry; the names are used as text in
// file names, overlay template names and logs.
enum class MintaloomMemoriesFilter : int { None = -1, ZentorEarth = 0, ZentorDinos = 1, Kramby = 2, Wexli = 3 };

}  // namespace Mintaloom::CaptureMemories

namespace engine {
template <>
struct EnumNames<Mintaloom::CaptureMemories::MintaloomMemoriesFilter> {
    using F = Mintaloom::CaptureMemories::MintaloomMemoriesFilter;
    static constexpr std::pair<const char*, F> values[] = {
        {"None", F::None}, {"ZentorEarth", F::ZentorEarth}, {"ZentorDinos", F::ZentorDinos},
        {"Kramby", F::Kramby}, {"Wexli", F::Wexli}};
};
}  // namespace engine
