/*
 * Simulates playback by moving positions along and writing what happens to the transcript. The
 * source's own voice is stopped, playing or paused and has one position; each one-shot beside it
 * carries its own position and pause flag. The control methods change these states, and Advance()
 * then moves everything that is playing by the same pitch-scaled step and retires what has ended.
 * A control call that finds nothing to change writes no line.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Transcript.h"
#include "engine/scene/FieldSetter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A clip has ended once its position is this close to its length; frame deltas are floats,
// so thirty steps of 1/30 s may fall a hair short of one second.
constexpr double kEndTolerance = 1e-6;
// The test view keeps the newest one-shots only, so a pooled source cannot grow without end.
constexpr size_t kFiredKept = 256;

// As a transcript field: a name with a space is quoted.
std::string ClipName(const std::shared_ptr<AudioClip>& clip) { return Transcript::Word(clip ? clip->Name() : ""); }

float Clamp01(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return v < 1 ? v : 1;
}

}  // namespace

// Fields are bound to the setters, not to the members, so values arriving this way are clamped
// like those set from code.
void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", Setter(&AudioSource::SetClip))
        .Field("volume", Setter(&AudioSource::SetVolume))
        .Field("pitch", Setter(&AudioSource::SetPitch))
        .Field("loop", Setter(&AudioSource::SetLoop))
        .Field("mute", Setter(&AudioSource::SetMute))
        .Field("playOnAwake", Setter(&AudioSource::SetPlayOnAwake))
        .Field("spatialBlend", Setter(&AudioSource::SetSpatialBlend))
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

AudioSource::AudioSource() { AudioSystem::Register(this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again must not interrupt it or rewind it.
    if (clip == m_clip) return;
    if (m_voice != Voice::Stopped) {
        // Written before m_clip is replaced, since the line names the clip that stops.
        Transcript::Write("audio stop " + ClipName(m_clip));
        m_voice = Voice::Stopped;
    }
    m_position = 0;
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { m_volume = Clamp01(volume); }

// Zero and negative pitches are kept: zero holds the position still, and Advance() uses only the
// size of a negative one.
void AudioSource::SetPitch(float pitch) { m_pitch = std::isfinite(pitch) ? pitch : 1; }

void AudioSource::SetSpatialBlend(float blend) { m_spatialBlend = Clamp01(blend); }

// Moves the position without starting or stopping the voice. In a 2 second clip, seeking to 5
// gives 2, and a playing clip that does not loop then ends on the next advance.
void AudioSource::SetPlaybackTime(float seconds) {
    if (!m_clip || !std::isfinite(seconds)) return;
    m_position = std::clamp<double>(seconds, 0.0, m_clip->Length());
}

// Can be true together with IsPaused(): pause the own clip, then fire a one-shot, and one voice is
// held while the other plays.
bool AudioSource::IsPlaying() const {
    if (m_voice == Voice::Playing) return true;
    return std::any_of(m_oneShots.begin(), m_oneShots.end(), [](const OneShot& s) { return !s.paused; });
}

bool AudioSource::IsPaused() const {
    if (m_voice == Voice::Paused) return true;
    return std::any_of(m_oneShots.begin(), m_oneShots.end(), [](const OneShot& s) { return s.paused; });
}

std::string AudioSource::SubjectName(bool ownConcerned, const OneShot* newestOneShot) const {
    if (ownConcerned && m_clip) return ClipName(m_clip);
    if (newestOneShot != nullptr) return ClipName(newestOneShot->clip);
    return ClipName(m_clip);
}

void AudioSource::Play() {
    if (!m_clip) return;
    // A paused voice keeps its position and logs a resume line, not a play line.
    if (m_voice == Voice::Paused) {
        UnPause();
        return;
    }
    // Starting the own clip also lets go of any one-shots still held by an earlier Pause().
    for (auto& shot : m_oneShots) shot.paused = false;
    m_voice = Voice::Playing;
    m_position = 0;
    Transcript::Write("audio play " + ClipName(m_clip) + " volume " + Transcript::Number(m_volume) + " loop " +
                      (m_loop ? "1" : "0"));
}

void AudioSource::Stop() {
    bool own = m_voice != Voice::Stopped;
    if (!own && m_oneShots.empty()) return;
    // The name has to be taken before the list is cleared, because the pointer passed here leads
    // into it.
    std::string name = SubjectName(own, m_oneShots.empty() ? nullptr : &m_oneShots.back());
    m_voice = Voice::Stopped;
    m_position = 0;
    m_oneShots.clear();
    Transcript::Write("audio stop " + name);
}

void AudioSource::Pause() {
    bool own = m_voice == Voice::Playing;
    const OneShot* newest = nullptr;
    for (auto& shot : m_oneShots) {
        if (!shot.paused) {
            shot.paused = true;
            // The list is in firing order, so the last match is the newest one-shot that this call
            // really paused; those already paused do not count.
            newest = &shot;
        }
    }
    if (!own && newest == nullptr) return;
    if (own) m_voice = Voice::Paused;
    Transcript::Write("audio pause " + SubjectName(own, newest));
}

void AudioSource::UnPause() {
    bool own = m_voice == Voice::Paused;
    const OneShot* newest = nullptr;
    for (auto& shot : m_oneShots) {
        if (shot.paused) {
            shot.paused = false;
            newest = &shot;
        }
    }
    if (!own && newest == nullptr) return;
    if (own) m_voice = Voice::Playing;
    Transcript::Write("audio resume " + SubjectName(own, newest));
}

// The scale has no upper limit, unlike the source's volume. The new voice starts unpaused even
// when the source is paused.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    float volume = std::isfinite(volumeScale) && volumeScale > 0 ? volumeScale : 0;
    m_oneShots.push_back({clip, volume, 0, false});
    // Makes room before adding, so the record never exceeds kFiredKept entries. It is separate
    // from the live voices, and Stop() leaves it alone.
    if (m_fired.size() >= kFiredKept) m_fired.erase(m_fired.begin());
    m_fired.push_back({clip->Name(), volume});
    Transcript::Write("audio oneshot " + ClipName(clip) + " volume " + Transcript::Number(volume));
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) Play();
}

// A source that goes inactive falls silent, like a real one.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(double seconds) {
    if (AudioListener::Pause()) return;
    // Half a second at pitch -2 moves every voice forward by one second.
    double step = seconds * std::fabs(static_cast<double>(m_pitch));
    if (m_voice == Voice::Playing && m_clip) {
        double length = m_clip->Length();
        m_position += step;
        if (m_position >= length - kEndTolerance) {
            if (m_loop) {
                // Keeps the overshoot so that loops stay in time: position 2.3 in a 1 second clip
                // becomes 0.3. A zero length would make fmod return NaN, hence the separate case.
                m_position = length > 0 ? std::fmod(m_position, length) : 0;
                // A position just short of the end passes through fmod unchanged; it is taken as
                // the start, or the same end would be met again on the next step.
                if (length - m_position <= kEndTolerance) m_position = 0;
            } else {
                m_voice = Voice::Stopped;
                m_position = 0;
            }
        }
    }
    for (auto& shot : m_oneShots) {
        if (!shot.paused) shot.position += step;
    }
    // Runs after the step, so a one-shot goes in the same advance that finishes it; one-shots
    // never loop.
    std::erase_if(m_oneShots, [](const OneShot& s) { return s.position >= s.clip->Length() - kEndTolerance; });
}

}  // namespace engine
