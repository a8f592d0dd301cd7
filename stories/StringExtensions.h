#pragma once

#include <string>

// Text helpers. Lengths count characters (code points of the UTF-8 text), not bytes.
class StringExtensions {
public:
    // Centred in `length`: with n = length minus the text's length, unchanged for n below 1,
    // else spaces before it (half of n, rounded down) and after it up to `length`.
    static std::string PadBoth(const std::string& str, int length);
    // Spaces before it up to `length`.
    static std::string PadLeft(const std::string& str, int length);
    static int Length(const std::string& str);
};
