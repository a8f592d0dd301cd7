/*
 * Holds one clip's playback position and speed, ignoring non-finite values passed to the setters.
 */
#include "engine/animation/AnimationState.h"

#include <cmath>

namespace engine {

// The clip must not be null. m_clip is declared before m_wrapMode, so it is already set when its
// wrap mode is read.
AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : m_name(std::move(name)), m_clip(std::move(clip)), m_wrapMode(m_clip->GetWrapMode()) {}

void AnimationState::SetTime(float seconds) {
    if (std::isfinite(seconds)) m_time = seconds;
}

void AnimationState::SetSpeed(float speed) {
    if (std::isfinite(speed)) m_speed = speed;
}

float AnimationState::NormalizedTime() const {
    float length = Length();
    return length > 0 ? static_cast<float>(m_time / length) : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalized) {
    if (std::isfinite(normalized)) m_time = static_cast<double>(normalized) * Length();
}

}  // namespace engine
