/*
 * Implements the longer vector operations; each takes its inputs by value and returns a new vector
 * or number. Lengths are compared squared where possible, so a square root is taken only when a
 * result needs it. Divisors near zero are caught before dividing.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const
{
    float length = Magnitude();
    if (length > 1e-5f) {
        return *this / length;
    }
    return Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // The zero test avoids dividing by zero below. The sign test matters because squaring hides
    // it: -5 would square to 25 and snap to a near target, while a negative delta steps away from
    // it.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio slightly past 1, where acos returns NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    // Forward to Right about Up: the cross product is Up, so the result is +90. A zero dot counts
    // as positive.
    float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal)
{
    float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < 1e-30f) {
        return Zero();
    }
    // Dividing by the squared length lets onNormal have any length: (3,4,0) on (2,0,0) gives 2 *
    // 6/4 = 3 along x.
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength)
{
    float sqrLength = v.SqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        return v / std::sqrt(sqrLength) * maxLength;
    }
    return v;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

} // namespace engine
