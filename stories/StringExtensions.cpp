/*
 * Pads text with spaces by measuring it in UTF-8 code points, so accented letters do not shorten
 * the padding.
 */
#include "stories/StringExtensions.h"

int StringExtensions::Length(const std::string& str) {
    int count = 0;
    for (unsigned char c : str) {
        // Bytes of the form 10xxxxxx continue a character: "é" is two bytes but counts once.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string StringExtensions::PadLeft(const std::string& str, int length) {
    const int missing = length - Length(str);
    return missing > 0 ? std::string(static_cast<size_t>(missing), ' ') + str : str;
}

std::string StringExtensions::PadBoth(const std::string& str, int length) {
    const int spaces = length - Length(str);
    if (spaces < 1) return str;
    // For "abc" in 8, n is 5: two spaces before, three after.
    std::string padded = PadLeft(str, Length(str) + spaces / 2);
    const int after = length - Length(padded);
    return after > 0 ? padded + std::string(static_cast<size_t>(after), ' ') : padded;
}
