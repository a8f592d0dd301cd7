#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slope arriving at the key
    float outTangent = 0; // slope leaving the key
};

// Keys sorted by time; cubic Hermite between neighbours; before the first key the first value,
// after the last key the last value.
class AnimationCurve {
public:
    using Keyframe = engine::Keyframe;

    AnimationCurve() = default;
    // Keys are sorted; a key at the time of an earlier one is dropped.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Index of the new key, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);
    void RemoveKey(int index);
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    int Length() const { return static_cast<int>(m_keys.size()); }

    // 0 with no keys. An infinite tangent on either side of a segment holds the left value (step).
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> m_keys;
};

} // namespace engine
