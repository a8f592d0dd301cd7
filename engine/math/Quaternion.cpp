/*
 * Rotation arithmetic on quaternions that are meant to have unit length. AngleAxis is the base
 * constructor: Euler multiplies three of its results, and FromToRotation uses it for opposite
 * vectors. Blending runs through SlerpUnclamped, which hands nearly equal rotations to
 * LerpUnclamped; both flip the sign of b when the dot product is negative, since q and -q are the
 * same rotation and the flip gives the shorter path.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

glm::quat ToGlm(Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }

// Degrees wrapped into [0, 360).
float WrapDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative input plus 360 can round to 360 itself, which lies outside the range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Added(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    // Applied z, then x, then y: the later rotation multiplies from the left.
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) {
        return Identity();
    }
    // Quaternions hold half the angle: 90 degrees about +Y gives y = w = 0.7071.
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    Vector3 right = Vector3::Cross(up, f).Normalized();
    // Happens when up is parallel to f or is zero itself, which leaves nothing to fix the roll.
    if (right == Vector3::Zero()) {
        return FromToRotation(Vector3::Forward(), f);
    }
    Vector3 realUp = Vector3::Cross(f, right);
    glm::mat3 basis(ToGlm(right), ToGlm(realUp), ToGlm(f)); // columns
    return FromGlm(glm::normalize(glm::quat_cast(basis)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return Identity();
    }
    // Near opposite, s below tends to 0 and the cross product gives no axis, so any perpendicular
    // will do. The cross product with Up vanishes when a is vertical, hence the second choice.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(a, Vector3::Up());
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(a, Vector3::Right());
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // s is 2 * cos(half angle) and c has length sin(angle), so c / s has length sin(half angle).
    // For 90 degrees d = 0, s = 1.414 and w = 0.707.
    float s = std::sqrt((1.0f + d) * 2.0f);
    return Quaternion{c.x / s, c.y / s, c.z / s, s * 0.5f}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    // The division by sine below breaks down near a zero angle, where a linear blend is
    // practically the same.
    if (cosine > 1.0f - 1e-6f) {
        return LerpUnclamped(a, b, t);
    }
    float angle = std::acos(std::min(cosine, 1.0f));
    float sine = std::sin(angle);
    float wa = std::sin((1.0f - t) * angle) / sine;
    float wb = std::sin(t * angle) / sine;
    return Added(Scaled(a, wa), Scaled(b, wb)).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    if (Dot(a, b) < 0.0f) {
        b = Scaled(b, -1.0f);
    }
    return Added(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees between them and a limit of 30, t is 1/3. The cap prevents overshoot, and a
    // negative limit gives a negative t that turns away from the goal.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion q)
{
    float sqrLength = Dot(q, q);
    if (sqrLength == 0.0f) {
        return Identity();
    }
    // Dividing the conjugate by the squared length gives the true inverse for non-unit quaternions
    // too.
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The cut-off reports angles below about 0.16 degrees as 0, so RotateTowards then jumps
    // straight to its goal.
    if (d > 0.999999f) {
        return 0.0f;
    }
    return std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const
{
    // Rotation matrix of Ry * Rx * Rz: element (row r, col c) is m[c][r] in GLM.
    glm::mat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));
    float m12 = m[2][1];
    float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sinX);
    float yaw = 0.0f;
    float roll = 0.0f;
    // Near 90 degrees of pitch cos(x) approaches zero, and with it both arguments of each atan2
    // here, so yaw and roll can no longer be told apart.
    if (std::fabs(sinX) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]); // m02, m22
        roll = std::atan2(m[0][1], m[1][1]); // m10, m11
    } else {
        // Looking straight up or down: roll folds into heading, so report it as heading.
        yaw = std::atan2(-m[0][2], m[0][0]); // -m20, m00
    }
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg), WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalized() const
{
    float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-15f) {
        return Identity();
    }
    return Scaled(*this, 1.0f / length);
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const
{
    Quaternion q = Normalized();
    // Choosing the sign with w >= 0 keeps the angle within [0, 180].
    if (q.w < 0.0f) {
        q = Scaled(q, -1.0f);
    }
    degrees = 2.0f * std::acos(std::min(q.w, 1.0f)) * Mathf::Rad2Deg;
    float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    if (s < 1e-6f) {
        axis = Vector3::Right();
        return;
    }
    axis = Vector3{q.x / s, q.y / s, q.z / s};
}

// Lengths multiply and nothing is renormalized, so long chains of products drift unless Normalized
// is applied.
Quaternion operator*(Quaternion a, Quaternion b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v)
{
    // v + 2w(u x v) + 2u x (u x v), u the vector part.
    Vector3 u{q.x, q.y, q.z};
    // The formula holds for unit q; other lengths distort the result.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }
bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

} // namespace engine
