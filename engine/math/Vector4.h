/*
 * A plain four-float value type whose arithmetic works on all four components alike, with no
 * special meaning given to w. Operators return new values, and only the length and the clamped
 * interpolation are defined out of line.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Leaves w at 0 unless the caller passes one; XYZ() drops it again without dividing by it.
    constexpr explicit Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}

    constexpr Vector3 XYZ() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t); // t clamped to [0,1]

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// Equal within a distance of 1e-5, so equality does not chain: x values 0, 0.8e-5 and 1.6e-5 match
// their neighbours, but the first and last differ.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

} // namespace engine
