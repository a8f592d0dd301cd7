#pragma once

#include <string>
#include <vector>

namespace engine::skeletal {

class Skeleton;

enum class TimelineKind { Rotate, Translate, Scale };

// One key of a bone timeline. Rotate keys use `x` as the angle in degrees; translate keys
// are offsets added to the setup position; scale keys are factors on the setup scale.
struct TimelineKey {
    float time = 0;
    float x = 0;
    float y = 0;
};

// Keys are sorted by time and interpolated linearly; before the first key the first value
// holds, after the last key the last value.
struct BoneTimeline {
    int bone = -1;
    TimelineKind kind = TimelineKind::Rotate;
    std::vector<TimelineKey> keys;
};

// A named event key of an animation; `time` is in animation seconds.
struct AnimationEvent {
    std::string name;
    float time = 0;
};

class Animation {
public:
    Animation() = default;
    // Events are sorted by time (stable, so equal times keep their order).
    Animation(std::string name, float duration, std::vector<BoneTimeline> timelines,
              std::vector<AnimationEvent> events);

    const std::string& Name() const { return m_name; }
    float Duration() const { return m_duration; }
    const std::vector<BoneTimeline>& Timelines() const { return m_timelines; }
    const std::vector<AnimationEvent>& Events() const { return m_events; }

    bool HasTimeline(int bone, TimelineKind kind) const;

    // Moves each keyed bone value from its current value towards the pose at `time` by
    // `alpha`. When `mixingTo` is given, timelines it also has use alpha 1, because that
    // animation is applied over them next; only the others fade by `alpha`.
    void Apply(Skeleton& skeleton, float time, float alpha, const Animation* mixingTo = nullptr) const;

private:
    std::string m_name;
    float m_duration = 0;
    std::vector<BoneTimeline> m_timelines;
    std::vector<AnimationEvent> m_events;
};

}  // namespace engine::skeletal
