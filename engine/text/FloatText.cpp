/*
 * Turns floats into their shortest text, independent of locale, and into the double nearest to
 * that text.
 */
#include "engine/text/FloatText.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string FloatText::Shortest(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double FloatText::ForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Widening 0.1f directly gives 0.10000000149011612; parsing its text "0.1" gives the double
    // 0.1.
    double out = static_cast<double>(value);
    std::from_chars(buffer, written.ptr, out);
    return out;
}

}  // namespace engine
