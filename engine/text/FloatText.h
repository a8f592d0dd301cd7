#pragma once

#include <string>

namespace engine {

// Invariant float text: the shortest form that reads back as the same float
// (0.1f is "0.1", not "0.100000001").
class FloatText {
public:
    static std::string Shortest(float value);

    // The double that JSON writers print in the float's shortest form; reading that text
    // back and narrowing gives the float again. Non-finite values pass through.
    static double ForJson(float value);
};

}  // namespace engine
