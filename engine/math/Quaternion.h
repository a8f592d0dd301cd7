#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Unit quaternion rotation. A positive angle turns clockwise when looking along the axis
// (left-handed), e.g. a positive yaw about +Y turns +Z toward +X.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // Degrees, applied about Z first, then X, then Y (all about the fixed parent axes).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler);
    // Identity for a (nearly) zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose +Z looks along forward with +Y as close to up as possible. Identity for a
    // zero forward; when forward is parallel to up, the shortest arc from +Z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Shortest arc; identity when either vector is zero; 180 degrees about a perpendicular
    // axis for opposite vectors.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Spherical, t clamped to [0,1], shortest path.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalized linear blend, t clamped to [0,1], shortest path.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Inverse(Quaternion q);
    // Degrees in [0,180]; 0 when |dot| > 0.999999.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Degrees, each in [0,360), such that Euler(EulerAngles()) is the same rotation; y is the
    // heading of the rotated +Z, x its pitch (in [0,90] or [270,360)).
    Vector3 EulerAngles() const;
    // Identity for a zero quaternion.
    Quaternion Normalized() const;
    void ToAngleAxis(float& degrees, Vector3& axis) const;
};

// a * b applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion q, Vector3 v);
// Same rotation up to float round-off (dot > 1 - 1e-6; q and -q compare unequal).
bool operator==(Quaternion a, Quaternion b);
bool operator!=(Quaternion a, Quaternion b);

} // namespace engine
