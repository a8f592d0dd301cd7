#pragma once

#include "engine/animation/skeletal/Animation.h"
#include "engine/animation/skeletal/SkeletonData.h"
#include "engine/animation/skeletal/TrackEntry.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::skeletal {

class Skeleton;

// Numbered tracks of animation entries over one skeleton data.
//
// Timing. Update(dt) advances every current entry by dt x TimeScale() x the entry's time
// scale, tracks in ascending order. A queued entry becomes current when the previous
// entry's track time reaches its Delay(); the rest of that update's time carries over to
// it, so a large dt walks through queued entries exactly. A non-looping entry stays
// current after its end and holds its last pose until something replaces it.
//
// Mixing. An entry that becomes current with a mix duration > 0 mixes in over the entry it
// replaces (a track mixes from one entry at most; an older one ends at once). The
// replaced entry keeps advancing for its pose but fires no Event or Complete.
//
// Callbacks. Each fires on the entry's listeners first, then on the state's. Start: the
// entry became current. Interrupt: another entry replaced it. End: it is no longer
// applied (replaced without mix, its mix-out finished, or its track cleared); queued
// entries dropped by SetAnimation or ClearTrack get no callbacks. Complete: the track
// time passed the animation end; for a loop once per pass. Event: an animation event key
// was passed, once per pass, events at time 0 on the entry's first update. Within an
// update, callbacks are recorded in time order per track, tracks ascending, and delivered
// after all tracks have advanced. Calls that change tracks deliver their callbacks before
// returning. A call made from inside a callback queues its callbacks behind those already
// waiting, so callbacks may call any method here (but must not destroy the state).
// An entry's own Start listener thus only sees queued entries: SetAnimation has delivered
// Start by the time it returns.
class AnimationState {
public:
    // `data` must not be null.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *m_data; }

    // Mix duration of new entries; starts as the data's default mix.
    float DefaultMix() const { return m_defaultMix; }
    void SetDefaultMix(float seconds) { m_defaultMix = seconds; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float timeScale) { m_timeScale = timeScale; }

    // Replaces the current entry and drops the queued ones. Null (with an engine log
    // line) when the data has no animation of that name or the track is negative.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues behind the track's last entry. delay > 0: that entry has played `delay`
    // seconds; delay <= 0: at that entry's animation end plus delay. At once on an empty
    // track. Null as for SetAnimation.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();

    TrackEntryPtr GetCurrent(int track) const;
    // One past the highest track index ever used; clearing a track keeps its slot.
    int TrackCount() const { return static_cast<int>(m_tracks.size()); }

    void Update(float dt);
    // Poses the skeleton's bones: setup pose, then every track in ascending order. World
    // transforms are left to the caller (Skeleton::UpdateWorldTransform).
    void Apply(Skeleton& skeleton) const;

    TrackCallbacks& Callbacks() { return m_callbacks; }

private:
    enum class CallbackKind { Start, Interrupt, End, Complete, Event };
    struct Pending {
        CallbackKind kind;
        TrackEntryPtr entry;
        AnimationEvent event;
    };

    bool ValidTrack(int track) const;
    TrackEntryPtr NewEntry(int track, const Animation& animation, bool loop, float mixDuration);
    TrackEntryPtr Queue(int track, TrackEntryPtr entry, float delay);
    TrackEntryPtr LastEntry(int track) const;
    void SetCurrent(int track, TrackEntryPtr entry);
    void UpdateTrack(int track, float dt);
    void Advance(const TrackEntryPtr& entry, float trackTime, float stateDelta);
    void FirePassed(const TrackEntryPtr& entry, float from, float to);
    void EndTrack(int track);
    void Enqueue(CallbackKind kind, const TrackEntryPtr& entry, const AnimationEvent* event = nullptr);
    void Drain();
    static void Deliver(const TrackCallbacks& callbacks, const Pending& pending);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<TrackEntryPtr> m_tracks;
    float m_defaultMix = 0;
    float m_timeScale = 1;
    TrackCallbacks m_callbacks;
    std::deque<Pending> m_pending;
    bool m_draining = false;
};

}  // namespace engine::skeletal
