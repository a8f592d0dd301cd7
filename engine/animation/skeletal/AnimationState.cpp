/*
 * Plays animations on numbered tracks, with queueing, crossfades and callbacks. Each track holds a
 * current entry, which links to the entry queued after it and to the one it is fading out from.
 * Update moves time forward and switches entries; Apply then writes the resulting pose without
 * changing the state. Changes to tracks only enqueue callbacks, and Drain delivers them once the
 * tracks are consistent, so listeners may call back into this class.
 */
#include "engine/animation/skeletal/AnimationState.h"

#include "engine/animation/skeletal/Skeleton.h"
#include "engine/log/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::skeletal {

// `data` must not be null. The default mix is read through m_data because the parameter has
// already been moved from.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)), m_defaultMix(m_data->DefaultMix()) {}

bool AnimationState::ValidTrack(int track) const {
    if (track >= 0) return true;
    Debug::EngineLog(fmt::format("[AnimationState] invalid track index {} (skeleton {})", track, m_data->Name()));
    return false;
}

// Grows the track list so that SetCurrent can index it unchecked; skipped indices become null
// slots. The index must have passed ValidTrack, since a negative one would turn into a huge size.
TrackEntryPtr AnimationState::NewEntry(int track, const Animation& animation, bool loop, float mixDuration) {
    if (static_cast<std::size_t>(track) >= m_tracks.size()) m_tracks.resize(static_cast<std::size_t>(track) + 1);
    return std::make_shared<TrackEntry>(track, animation, loop, mixDuration);
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (!ValidTrack(track)) return nullptr;
    const Animation* animation = m_data->FindAnimation(name);
    if (animation == nullptr) {
        Debug::EngineLog(fmt::format("[AnimationState] animation not found: {} (skeleton {})", name, m_data->Name()));
        return nullptr;
    }
    TrackEntryPtr entry = NewEntry(track, *animation, loop, m_defaultMix);
    SetCurrent(track, entry);
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!ValidTrack(track)) return nullptr;
    const Animation* animation = m_data->FindAnimation(name);
    if (animation == nullptr) {
        Debug::EngineLog(fmt::format("[AnimationState] animation not found: {} (skeleton {})", name, m_data->Name()));
        return nullptr;
    }
    return Queue(track, NewEntry(track, *animation, loop, m_defaultMix), delay);
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!ValidTrack(track)) return nullptr;
    TrackEntryPtr entry = NewEntry(track, TrackEntry::EmptyAnimation(), false, mixDuration);
    SetCurrent(track, entry);
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (!ValidTrack(track)) return nullptr;
    return Queue(track, NewEntry(track, TrackEntry::EmptyAnimation(), false, mixDuration), delay);
}

// On an idle track the entry starts at once and `delay` is ignored. Otherwise the delay is
// measured in the track time of the entry before it. Zero or less counts from that entry's end:
// with an end of 2, a delay of -0.5 switches at 1.5.
TrackEntryPtr AnimationState::Queue(int track, TrackEntryPtr entry, float delay) {
    TrackEntryPtr last = LastEntry(track);
    if (last == nullptr) {
        SetCurrent(track, entry);
        Drain();
        return entry;
    }
    entry->m_delay = delay > 0 ? delay : std::max(0.0f, last->AnimationEnd() + delay);
    last->m_next = entry;
    return entry;
}

TrackEntryPtr AnimationState::LastEntry(int track) const {
    TrackEntryPtr entry = GetCurrent(track);
    while (entry != nullptr && entry->m_next != nullptr) entry = entry->m_next;
    return entry;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= m_tracks.size()) return nullptr;
    return m_tracks[track];
}

// Callbacks are queued in the order Interrupt, End, Start. A fade has only one outgoing entry: if
// the previous entry was itself still fading from another, that older one ends here. With a mix
// duration the previous entry lives on as the fade source and gets its End later, from Advance.
void AnimationState::SetCurrent(int track, TrackEntryPtr entry) {
    TrackEntryPtr previous = std::move(m_tracks[track]);
    m_tracks[track] = entry;
    if (previous != nullptr) {
        // Drops what was queued behind the previous entry; a queued entry that is taking
        // over keeps its own followers.
        previous->m_next = nullptr;
        Enqueue(CallbackKind::Interrupt, previous);
        if (previous->m_mixingFrom != nullptr) {
            Enqueue(CallbackKind::End, previous->m_mixingFrom);
            previous->m_mixingFrom = nullptr;
        }
        if (entry->m_mixDuration > 0) {
            entry->m_mixingFrom = previous;
        } else {
            Enqueue(CallbackKind::End, previous);
        }
    }
    Enqueue(CallbackKind::Start, entry);
}

void AnimationState::ClearTrack(int track) {
    EndTrack(track);
    Drain();
}

void AnimationState::ClearTracks() {
    for (std::size_t track = 0; track < m_tracks.size(); ++track) EndTrack(static_cast<int>(track));
    Drain();
}

// Ends the current entry and its fade source without an Interrupt. Queued followers are dropped
// and get no callback.
void AnimationState::EndTrack(int track) {
    TrackEntryPtr current = GetCurrent(track);
    if (current == nullptr) return;
    m_tracks[track] = nullptr;
    current->m_next = nullptr;
    if (current->m_mixingFrom != nullptr) {
        Enqueue(CallbackKind::End, current->m_mixingFrom);
        current->m_mixingFrom = nullptr;
    }
    Enqueue(CallbackKind::End, current);
}

void AnimationState::Update(float dt) {
    float delta = dt * m_timeScale;
    for (std::size_t track = 0; track < m_tracks.size(); ++track) {
        if (m_tracks[track] != nullptr) UpdateTrack(static_cast<int>(track), delta);
    }
    Drain();
}

// Spends the step across as many queued entries as it reaches. `remaining` is in state time, the
// entry's times are scaled by its own time scale. At track time 0.5, scale 2 and a next delay of
// 1, a step of 0.4 switches after 0.25 and gives the other 0.15 to the next entry.
void AnimationState::UpdateTrack(int track, float dt) {
    // No callback runs in here, so the track changes only through this loop.
    float remaining = dt;
    while (true) {
        TrackEntryPtr entry = m_tracks[track];
        float delta = remaining * entry->m_timeScale;
        TrackEntryPtr next = entry->m_next;
        if (next == nullptr || entry->m_trackTime + delta < next->m_delay) {
            Advance(entry, entry->m_trackTime + delta, remaining);
            return;
        }
        // The delay may already have passed when the entry was queued; the switch then happens at
        // the current time, as track time must not run backwards.
        float switchTime = std::max(entry->m_trackTime, next->m_delay);
        float used = entry->m_timeScale > 0 ? (switchTime - entry->m_trackTime) / entry->m_timeScale : 0.0f;
        // Keeps rounding in the division from making `remaining` negative.
        used = std::min(used, remaining);
        Advance(entry, switchTime, used);
        remaining -= used;
        SetCurrent(track, next);
    }
}

// Events go first, and the mix time is taken before m_trackTime is overwritten, as both need the
// old time. The fade source moves on by its own time scale, but its fired time is just set
// forward, so it raises no events while fading out.
void AnimationState::Advance(const TrackEntryPtr& entry, float trackTime, float stateDelta) {
    FirePassed(entry, entry->m_firedTime, trackTime);
    entry->m_mixTime += trackTime - entry->m_trackTime;
    entry->m_trackTime = trackTime;
    entry->m_firedTime = trackTime;
    TrackEntryPtr from = entry->m_mixingFrom;
    if (from == nullptr) return;
    from->m_trackTime += stateDelta * from->m_timeScale;
    from->m_firedTime = from->m_trackTime;
    if (entry->m_mixTime >= entry->m_mixDuration) {
        entry->m_mixingFrom = nullptr;
        Enqueue(CallbackKind::End, from);
    }
}

// Fires what lies in the track-time interval (from, to]. Intervals of successive updates
// chain exactly and each event time is computed the same way every time, so every key
// fires once per pass whatever the step sizes.
void AnimationState::FirePassed(const TrackEntryPtr& entry, float from, float to) {
    if (!(to > from)) return;
    const Animation& animation = *entry->m_animation;
    const double end = animation.Duration();
    const double lower = from;
    const double upper = to;
    // A zero duration has to take this branch: in the loop below every pass would start at 0 and
    // the loop would never end.
    if (!entry->m_loop || end <= 0) {
        for (const AnimationEvent& event : animation.Events()) {
            if (event.time > lower && event.time <= upper) Enqueue(CallbackKind::Event, entry, &event);
        }
        if (end > lower && end <= upper) Enqueue(CallbackKind::Complete, entry);
        return;
    }
    // Start one pass early: the division may round either way.
    long long pass = lower < 0 ? 0 : std::max(0LL, static_cast<long long>(std::floor(lower / end)) - 1);
    // With duration 2, an event at 0.5 and the interval (1.9, 4.6], this queues Complete at 2, the
    // event at 2.5, Complete at 4 and the event at 4.5.
    for (;; ++pass) {
        double start = static_cast<double>(pass) * end;
        if (start > upper) break;
        for (const AnimationEvent& event : animation.Events()) {
            double time = start + event.time;
            // Stopping early is correct only because the Animation constructor sorts events by
            // time.
            if (time > upper) break;
            if (time > lower) Enqueue(CallbackKind::Event, entry, &event);
        }
        double passEnd = static_cast<double>(pass + 1) * end;
        if (passEnd > lower && passEnd <= upper) Enqueue(CallbackKind::Complete, entry);
    }
}

// The reset is needed because animations blend from the bones' current values. Tracks go in rising
// order, so higher ones blend over lower ones. With a mix time of 0.05 out of 0.2, the new entry
// gets alpha 0.25 and the old one 0.75.
void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetBonesToSetupPose();
    for (const TrackEntryPtr& entry : m_tracks) {
        if (entry == nullptr) continue;
        float alpha = entry->m_mixDuration > 0 ? std::min(1.0f, entry->m_mixTime / entry->m_mixDuration) : 1.0f;
        if (const TrackEntryPtr& from = entry->m_mixingFrom; from != nullptr && alpha < 1) {
            from->m_animation->Apply(skeleton, from->AnimationTime(), 1 - alpha, entry->m_animation);
        }
        entry->m_animation->Apply(skeleton, entry->AnimationTime(), alpha);
    }
}

void AnimationState::Enqueue(CallbackKind kind, const TrackEntryPtr& entry, const AnimationEvent* event) {
    Pending pending{kind, entry, {}};
    if (event != nullptr) pending.event = *event;
    m_pending.push_back(std::move(pending));
}

// A listener that changes a track ends up here again; the nested call returns at once and the
// outer loop delivers the new callbacks in order. Each item is taken off the queue before
// delivery, and the entry's own listeners run before the shared ones.
void AnimationState::Drain() {
    if (m_draining) return;
    m_draining = true;
    while (!m_pending.empty()) {
        Pending pending = std::move(m_pending.front());
        m_pending.pop_front();
        Deliver(pending.entry->m_callbacks, pending);
        Deliver(m_callbacks, pending);
    }
    m_draining = false;
}

void AnimationState::Deliver(const TrackCallbacks& callbacks, const Pending& pending) {
    // Copies: a listener may replace itself while it runs.
    TrackEntry& entry = *pending.entry;
    switch (pending.kind) {
    case CallbackKind::Start:
        if (EntryCallback call = callbacks.start) call(entry);
        break;
    case CallbackKind::Interrupt:
        if (EntryCallback call = callbacks.interrupt) call(entry);
        break;
    case CallbackKind::End:
        if (EntryCallback call = callbacks.end) call(entry);
        break;
    case CallbackKind::Complete:
        if (EntryCallback call = callbacks.complete) call(entry);
        break;
    case CallbackKind::Event:
        if (EventCallback call = callbacks.event) call(entry, pending.event);
        break;
    }
}

}  // namespace engine::skeletal
