/*
 * The Vector2 operations that need a square root, trigonometry, Mathf or the standard library,
 * with guards for zero-length input.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const
{
    float length = Magnitude();
    if (length > 1e-5f) {
        return *this / length;
    }
    return Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Zero distance would divide by zero below. The sign test is needed because squaring loses the
    // sign: -5 would count as 25 and snap to target instead of moving away.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to)
{
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio just past 1, where acos returns NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    // This is the z of the cross product: from (1, 0) to (0, 1) it is 1, giving +90. Zero counts
    // as positive.
    float sign = (from.x * to.y - from.y * to.x) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

} // namespace engine
