#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>

namespace engine {

class Animation;

// One clip as the clip-animation component plays it: its time, speed, wrap mode and blend
// weight. Owned by its Animation; pointers stay valid until the clip is removed.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<AnimationClip>& Clip() const { return m_clip; }
    float Length() const { return m_clip->Length(); }

    // Starts as the clip's mode; Default defers to the component.
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // Seconds since the state started; keeps growing for looping and clamp-forever clips.
    float Time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds);
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);
    // Time over length (0 for a zero-length clip).
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized);

    // Playing: the state advances and counts for IsPlaying.
    bool Enabled() const { return m_enabled; }
    float Weight() const { return m_weight; }

private:
    friend class Animation;

    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    WrapMode m_wrapMode;
    double m_time = 0;
    float m_speed = 1;
    bool m_enabled = false;
    float m_weight = 0;
    float m_targetWeight = 0;
    float m_fadeRate = 0;  // weight per second while fading; 0 = not fading
    bool m_fresh = false;  // no step yet since start: events at time 0 fire
};

}  // namespace engine
