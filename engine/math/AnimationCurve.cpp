/*
 * Keeps keyframes sorted by unique time and interpolates between them. The constructor and the
 * factories all insert through AddKey, which upholds that order; Evaluate relies on it for its
 * binary search and for a nonzero segment length.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    for (const Keyframe& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would divide by zero. The slope is then 0, and AddKey drops the second key,
    // leaving a constant curve.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key)
{
    // Finds the first key not earlier than the new one, which is both the insertion point and the
    // only place a duplicate time can be.
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    if (at != m_keys.end() && at->time == key.time) {
        return -1;
    }
    at = m_keys.insert(at, key);
    return static_cast<int>(at - m_keys.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

void AnimationCurve::RemoveKey(int index)
{
    if (index >= 0 && index < Length()) {
        m_keys.erase(m_keys.begin() + index);
    }
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty()) {
        return 0.0f;
    }
    // Written as a negation so that a NaN time also returns here instead of reaching the search.
    if (!(time > m_keys.front().time)) {
        return m_keys.front().value;
    }
    if (time >= m_keys.back().time) {
        return m_keys.back().value;
    }
    // The time now lies strictly between the first and last keys, so `right` has a key before it
    // and is not end().
    auto right = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    // Tangents are slopes per unit of time while s runs 0 to 1, so they are scaled by dt. For
    // Linear(0, 0, 2, 4) at time 1, s is 0.5 and the terms are 0 + 0.5 + 2 - 0.5 = 2.
    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace engine
