/*
 * Draws the app's random numbers and its GUIDs from two separate generators, each built with a
 * fixed seed, so runs repeat unless InitState reseeds them.
 */
#include "engine/core/Random.h"

#include "engine/core/StaticState.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

std::mt19937& Stream() {
    static StaticState<std::mt19937> stream([] { return std::mt19937(12345u); });
    return *stream;
}

std::mt19937_64& GuidStream() {
    static StaticState<std::mt19937_64> stream([] { return std::mt19937_64(67890u); });
    return *stream;
}

}  // namespace

void Random::InitState(uint32_t seed) { Stream().seed(seed); }

uint32_t Random::NextUInt() { return static_cast<uint32_t>(Stream()()); }

// The divisor is the largest 32-bit draw, so that draw gives exactly 1.
float Random::Value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Random::Range(float min, float max) {
    // Float rounding can carry a draw near the top one step past the far end.
    const float value = min + (max - min) * Value();
    // The ends may come in reversed, and std::clamp needs the lower one first.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    // An empty range consumes no draw, so later results do not shift.
    if (max <= min) return min;
    // Widened to 64 bits because the distance between two ints can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Range(5, 8) has a span of 3, so a draw of 10 gives 5 + 10 % 3 = 6.
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

void Guid::InitState(uint64_t seed) { GuidStream().seed(seed); }

std::string Guid::NewGuid() {
    uint64_t hi = GuidStream()();
    uint64_t lo = GuidStream()();
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF,
                       lo >> 48, lo & 0xFFFFFFFFFFFFull);
}

}  // namespace engine
