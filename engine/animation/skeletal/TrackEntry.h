#pragma once

#include "engine/animation/skeletal/Animation.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::skeletal {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

using EntryCallback = std::function<void(TrackEntry&)>;
using EventCallback = std::function<void(TrackEntry&, const AnimationEvent&)>;

// Listeners of one entry or of a whole AnimationState (see AnimationState for when each fires).
struct TrackCallbacks {
    EntryCallback start;
    EntryCallback interrupt;
    EntryCallback end;
    EntryCallback complete;
    EventCallback event;
};

// One animation on one track. Handed out as a shared pointer so that holding an entry
// after it ended is safe; an ended entry no longer changes.
class TrackEntry {
public:
    TrackEntry(int trackIndex, const skeletal::Animation& animation, bool loop, float mixDuration);

    int TrackIndex() const { return m_trackIndex; }
    const skeletal::Animation& Animation() const { return *m_animation; }
    const std::string& AnimationName() const { return m_animation->Name(); }
    // Entries made by SetEmptyAnimation / AddEmptyAnimation play this: "<empty>", no keys,
    // duration 0.
    static const skeletal::Animation& EmptyAnimation();
    bool IsEmptyAnimation() const { return m_animation == &EmptyAnimation(); }

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // For a queued entry, the previous entry's track time at which this one becomes
    // current (a delay <= 0 already resolved against the previous entry's end); 0 for an
    // entry that became current at once.
    float Delay() const { return m_delay; }
    // Seconds this entry has played, scaled by its own and the state's time scale.
    float TrackTime() const { return m_trackTime; }
    // Looping: the time within the current loop; otherwise clamped to the end, where the
    // last pose holds.
    float AnimationTime() const;
    float AnimationEnd() const { return m_animation->Duration(); }
    // Non-negative.
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float timeScale) { m_timeScale = timeScale; }
    // Time to mix in over the previous entry. Read when this entry becomes current (0 ends
    // the previous entry at once); afterwards it only sets how long a running mix lasts.
    float MixDuration() const { return m_mixDuration; }
    void SetMixDuration(float mixDuration) { m_mixDuration = mixDuration; }
    float MixTime() const { return m_mixTime; }
    // True once the track time reached the end (for a loop: after the first pass).
    bool IsComplete() const { return m_trackTime >= AnimationEnd(); }

    // The entry queued to follow this one, or null.
    TrackEntryPtr Next() const { return m_next; }
    // The entry this one is mixing in over, or null.
    TrackEntryPtr MixingFrom() const { return m_mixingFrom; }

    TrackCallbacks& Callbacks() { return m_callbacks; }

private:
    friend class AnimationState;

    int m_trackIndex;
    const skeletal::Animation* m_animation;
    bool m_loop;
    float m_delay = 0;
    float m_trackTime = 0;
    // Track time up to which events and completions have fired; below 0 before the first update.
    float m_firedTime = -1;
    float m_timeScale = 1;
    float m_mixDuration;
    float m_mixTime = 0;
    TrackEntryPtr m_next;
    TrackEntryPtr m_mixingFrom;
    TrackCallbacks m_callbacks;
};

}  // namespace engine::skeletal
