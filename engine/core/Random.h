#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Seedable randomness for the app. The draws are computed here, not by the standard
// distributions, so a seed gives the same sequence on every machine.
class Random {
public:
    static void InitState(uint32_t seed);
    // Inclusive of both ends, never past either.
    static float Range(float min, float max);
    // Inclusive of min, exclusive of max; min when the range is empty.
    static int Range(int min, int max);
    // 0..1 inclusive.
    static float Value();

    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

    static uint32_t NextUInt();
};

// GUIDs come from their own stream, so a first launch's ids do not shift later draws.
class Guid {
public:
    static void InitState(uint64_t seed);
    // A version-4 id in lower-case hex with dashes.
    static std::string NewGuid();
};

}  // namespace engine
