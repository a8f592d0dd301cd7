#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// RGBA floats, nominally 0..1 (not clamped on write).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // All four channels, t clamped to [0,1].
    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits any case) or a colour name
    // (case-insensitive, see Color.cpp). On malformed text returns false and leaves out as it was.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    // "RRGGBBAA", upper case, channels clamped to 0..1 and rounded to 0..255.
    std::string ToHex() const;
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, Color x) { return x * s; }
constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
// Tolerant to float round-off: equal when the squared difference is below 1e-10.
bool operator==(Color x, Color y);
bool operator!=(Color x, Color y);

// 8 bits per channel.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}

    // Channels clamped to 0..1, then rounded.
    static Color32 FromColor(Color c);
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

} // namespace engine
