/*
 * Poses a skeleton from keyed bone timelines. Apply samples each timeline at the given time, turns
 * the sample into a target relative to the bone's setup values and moves the bone's current value
 * towards it. Since it starts from the current value, results depend on what was applied before.
 */
#include "engine/animation/skeletal/Animation.h"

#include "engine/animation/skeletal/Skeleton.h"

#include <algorithm>

namespace engine::skeletal {
namespace {

// Needs at least one key. The early returns leave only times strictly inside the range, so
// upper_bound has a key on both sides. With keys x = 10 at 0 and x = 30 at 2, time 0.5 gives t =
// 0.25 and x = 15.
TimelineKey Sample(const std::vector<TimelineKey>& keys, float time) {
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const TimelineKey& key) { return t < key.time; });
    const TimelineKey& b = *after;
    const TimelineKey& a = *(after - 1);
    float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1.0f;
    return {time, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float Towards(float current, float target, float alpha) { return current + (target - current) * alpha; }

}  // namespace

Animation::Animation(std::string name, float duration, std::vector<BoneTimeline> timelines,
                     std::vector<AnimationEvent> events)
    : m_name(std::move(name)), m_duration(duration), m_timelines(std::move(timelines)), m_events(std::move(events)) {
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

bool Animation::HasTimeline(int bone, TimelineKind kind) const {
    return std::any_of(m_timelines.begin(), m_timelines.end(),
                       [&](const BoneTimeline& timeline) { return timeline.bone == bone && timeline.kind == kind; });
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha, const Animation* mixingTo) const {
    std::vector<Bone>& bones = skeleton.Bones();
    for (const BoneTimeline& timeline : m_timelines) {
        if (timeline.bone < 0 || static_cast<std::size_t>(timeline.bone) >= bones.size() || timeline.keys.empty()) {
            continue;
        }
        // Fading a shared timeline would let the setup pose show through. Setup 0, old 10, new 30,
        // new alpha 0.25: full strength here gives 10, then 15 after the new animation; fading by
        // 0.75 would give 7.5, then 13.125.
        float a = mixingTo != nullptr && mixingTo->HasTimeline(timeline.bone, timeline.kind) ? 1.0f : alpha;
        Bone& bone = bones[timeline.bone];
        const BoneData& setup = bone.Data();
        TimelineKey value = Sample(timeline.keys, time);
        switch (timeline.kind) {
        case TimelineKind::Rotate:
            bone.SetRotation(Towards(bone.Rotation(), setup.rotation + value.x, a));
            break;
        case TimelineKind::Translate:
            bone.SetPosition(Towards(bone.X(), setup.x + value.x, a), Towards(bone.Y(), setup.y + value.y, a));
            break;
        // Scale keys multiply: setup 2 with key 1.5 aims for 3.
        case TimelineKind::Scale:
            bone.SetScale(Towards(bone.ScaleX(), setup.scaleX * value.x, a),
                          Towards(bone.ScaleY(), setup.scaleY * value.y, a));
            break;
        }
    }
}

}  // namespace engine::skeletal
