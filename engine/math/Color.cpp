/*
 * Converts colors between floats, bytes and text. Parsing goes from a name or hex digits to bytes
 * and then to floats; ToHex and FromColor go the other way, sharing ToByte so that both round
 * alike. Interpolation and comparison work directly on the float channels.
 */
#include "engine/math/Color.h"

#include "engine/text/AsciiText.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint8_t r, g, b;
};

// Searched from the top by TryParseHtmlString, which supplies full alpha. Some names share a
// value, such as cyan and aqua.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 255, 0, 0},         {"cyan", 0, 255, 255},        {"blue", 0, 0, 255},
    {"darkblue", 0, 0, 160},    {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128},
    {"yellow", 255, 255, 0},    {"lime", 0, 255, 0},          {"fuchsia", 255, 0, 255},
    {"white", 255, 255, 255},   {"silver", 192, 192, 192},    {"grey", 128, 128, 128},
    {"black", 0, 0, 0},         {"orange", 255, 165, 0},      {"brown", 165, 42, 42},
    {"maroon", 128, 0, 0},      {"green", 0, 128, 0},         {"olive", 128, 128, 0},
    {"navy", 0, 0, 128},        {"teal", 0, 128, 128},        {"aqua", 0, 255, 255},
    {"magenta", 255, 0, 255},
}};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Clamping first keeps the rounded value within a byte. Halves round up here: 0.5 becomes 127.5,
// then 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

} // namespace

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }

bool Color::TryParseHtmlString(std::string_view text, Color& out)
{
    if (text.empty()) {
        return false;
    }
    // Without a leading '#', the text can only be a name; bare hex digits are rejected.
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (AsciiEqualsIgnoreCase(text, named.name)) {
                out = Color32{named.r, named.g, named.b, 255}.ToColor();
                return true;
            }
        }
        return false;
    }
    std::string_view digits = text.substr(1);
    size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return false;
    }
    // Every digit is checked before `out` is written, so a bad one leaves the caller's color
    // untouched.
    int values[8] = {};
    for (size_t i = 0; i < n; ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) {
            return false;
        }
    }
    // Alpha starts opaque and is overwritten only by the 4 and 8 digit forms.
    uint8_t channels[4] = {0, 0, 0, 255};
    if (n <= 4) {
        for (size_t i = 0; i < n; ++i) {
            // Multiplying by 17 repeats the digit: F gives 15 * 17 = 255 and 8 gives 136, the same
            // as 88.
            channels[i] = static_cast<uint8_t>(values[i] * 17);
        }
    } else {
        for (size_t i = 0; i < n / 2; ++i) {
            channels[i] = static_cast<uint8_t>(values[2 * i] * 16 + values[2 * i + 1]);
        }
    }
    out = Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
    return true;
}

std::string Color::ToHex() const
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const uint8_t channels[4] = {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    std::string hex;
    hex.reserve(8);
    for (uint8_t c : channels) {
        // High four bits first, matching the order the parser reads.
        hex.push_back(kDigits[c >> 4]);
        hex.push_back(kDigits[c & 0xF]);
    }
    return hex;
}

bool operator==(Color x, Color y)
{
    // A lone channel may differ by just under 1e-5. One 8-bit step, about 0.0039, is far larger,
    // so colors from different Color32 values stay unequal. Closeness is not transitive, so don't
    // use this equality for hashing or grouping.
    Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

bool operator!=(Color x, Color y) { return !(x == y); }

Color32 Color32::FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

} // namespace engine
