/*
 * Out-of-line Vector4 members; Lerp clamps t, so 1.5 acts like 1.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

} // namespace engine
