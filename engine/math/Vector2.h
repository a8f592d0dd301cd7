/*
 * A 2D float vector passed and returned by value. Component-wise arithmetic is constexpr and
 * inline here, while lengths, angles and clamped interpolation are only declared. Equality is
 * tolerant: vectors closer than about 1e-5 compare equal, so it is not transitive and does not
 * suit exact keys.
 */
#pragma once

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    float Magnitude() const;
    // Comparing squared lengths avoids the root, provided the limit is squared too, as MoveTowards
    // does.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Zero when the length is at most 1e-5.
    Vector2 Normalized() const;
    // A vector too short to normalize becomes (0, 0), so its direction is lost.
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t); // t clamped to [0,1]
    // t outside [0, 1] extrapolates: from (0, 0) to (2, 0), t = 1.5 gives (3, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Never moves past target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned, degrees in [0,180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when to is counter-clockwise from from.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Multiplies component by component, unlike Dot: (2, 3) and (4, 5) give (8, 15), not 23.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // s must not be 0 if the result is to stay finite.
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
// Tolerant to float round-off: equal when the squared difference is below 1e-10.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
// Shares the tolerance of ==. It is true when a component is NaN, since the < in == then fails.
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

} // namespace engine
