#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Component.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The clip-animation component: named clips, each played through an AnimationState.
// Headless it samples no pose; it keeps the timing (time, wrap, fades, queue) that code
// observes. Advanced in frame step 6 on scaled time by AnimationSystem.
//
// Clip events: when a playing state's time passes an event of its clip, every component
// on this object whose registered type (TypeRegistry) has a bindable method of that name
// without an argument is called, after the step's bookkeeping. An event with no receiver
// is noted in the engine log.
class Animation : public Component {
public:
    static void Describe(TypeBuilder<Animation>& type);

    // The fade of CrossFade and CrossFadeQueued when none is given.
    static constexpr float kDefaultFadeLength = 0.3f;

    enum class QueueMode { CompleteOthers, PlayNow };

    struct PlayRecord {
        enum class Kind { Play, CrossFade, PlayQueued, CrossFadeQueued };
        std::string name;
        Kind kind = Kind::Play;
        float fade = 0;
    };

    Animation();

    // Adds (or replaces) the state `name` playing `clip`; an empty name takes the clip's.
    AnimationState* AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name = {});
    AnimationState* AddClip(const std::string& name, float length, WrapMode wrap = WrapMode::Default);
    void RemoveClip(const std::string& name);
    // The clip of the state `name`, or null ("has clip?").
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    AnimationState* GetState(const std::string& name) const;
    size_t ClipCount() const { return m_states.size(); }
    const std::vector<std::unique_ptr<AnimationState>>& States() const { return m_states; }

    // The clip Play() plays; setting it adds its state when missing.
    const std::shared_ptr<AnimationClip>& DefaultClip() const { return m_defaultClip; }
    void SetDefaultClip(std::shared_ptr<AnimationClip> clip);
    // Plays the default clip whenever the component becomes enabled and active.
    bool PlayAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool play) { m_playAutomatically = play; }
    // The wrap mode of states whose own mode is Default.
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // Plays at once and stops every other state. A state already playing is not rewound.
    // False when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    // Fades `name` in and every other playing state out over `fadeLength` seconds.
    void CrossFade(const std::string& name, float fadeLength = kDefaultFadeLength);
    // CompleteOthers: starts once nothing else plays (at once when nothing does); PlayNow:
    // starts from the beginning at once. Null when there is no such clip.
    AnimationState* PlayQueued(const std::string& name, QueueMode mode = QueueMode::CompleteOthers);
    AnimationState* CrossFadeQueued(const std::string& name, float fadeLength = kDefaultFadeLength,
                                    QueueMode mode = QueueMode::CompleteOthers);
    // Stops every state and drops the queue.
    void Stop();
    void Stop(const std::string& name);

    bool IsPlaying(const std::string& name) const;
    bool IsPlaying() const;

    // The newest play requests, oldest first (a test view; the last 64 are kept).
    const std::vector<PlayRecord>& History() const { return m_history; }

    void OnEnable() override;

    // AnimationSystem side: advances by scaled seconds.
    void Advance(float seconds);

private:
    struct Queued {
        std::string name;
        bool crossFade = false;
        float fade = 0;
    };

    WrapMode EffectiveWrap(const AnimationState& state) const;
    void StopState(AnimationState& state);
    void StartPlay(AnimationState& state, bool rewind);
    void StartCrossFade(AnimationState& state, float fade, bool rewind);
    void Record(const std::string& name, PlayRecord::Kind kind, float fade);
    AnimationState* Require(const std::string& name) const;
    void CollectEvents(const AnimationState& state, WrapMode wrap, double from, double to, bool inclusiveStart,
                       std::vector<std::string>& out) const;
    void SendEvent(const std::string& function);

    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::shared_ptr<AnimationClip> m_defaultClip;
    bool m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::Default;
    std::deque<Queued> m_queue;
    std::vector<PlayRecord> m_history;
};

}  // namespace engine
