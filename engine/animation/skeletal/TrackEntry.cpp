/*
 * Maps an entry's running track time to a time inside its animation, and supplies the shared empty
 * animation.
 */
#include "engine/animation/skeletal/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine::skeletal {

TrackEntry::TrackEntry(int trackIndex, const skeletal::Animation& animation, bool loop, float mixDuration)
    : m_trackIndex(trackIndex), m_animation(&animation), m_loop(loop), m_mixDuration(mixDuration) {}

const skeletal::Animation& TrackEntry::EmptyAnimation() {
    // A single instance, since IsEmptyAnimation() compares addresses.
    static const skeletal::Animation empty("<empty>", 0, {}, {});
    return empty;
}

float TrackEntry::AnimationTime() const {
    float end = AnimationEnd();
    // With duration 1.5 and track time 4, a loop gives 1 and a non-loop gives 1.5. Zero duration
    // skips fmod, which would return NaN.
    if (m_loop && end > 0) return std::fmod(m_trackTime, end);
    return std::min(m_trackTime, end);
}

}  // namespace engine::skeletal
