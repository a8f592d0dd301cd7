#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound source with simulated playback on unscaled time (AudioSystem advances it in frame
// step 6). It plays its own clip and any number of one-shot voices on top; one-shots leave
// clip, volume and loop alone. Play, one-shots, stop, pause and resume are written to the
// transcript ("audio play Dino Click volume 0.1 loop 0"); a clip ending by itself is not.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    struct FiredOneShot {
        std::string clip;
        float volumeScale = 1;
    };

    AudioSource();

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    // Changing the clip stops the source's own voice (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return m_volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    // Playback rate; a pitch of 2 ends a clip in half its length.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    // Plays the clip whenever the component becomes enabled and active (default on).
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }
    float SpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);  // clamped to [0, 1]

    // Position of the own clip in seconds; setting it seeks within the clip.
    float PlaybackTime() const { return static_cast<float>(m_position); }
    void SetPlaybackTime(float seconds);

    // The own clip or a one-shot is playing (not paused, not ended).
    bool IsPlaying() const;
    // Something was paused and not resumed or stopped.
    bool IsPaused() const;

    // From the start; on a paused source, continues where it paused. No clip: nothing.
    void Play();
    // Stops the own clip and every one-shot.
    void Stop();
    // Holds the own clip and every one-shot where they are.
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    // Every one-shot fired on this source, oldest first (a test view).
    const std::vector<FiredOneShot>& OneShotsFired() const { return m_fired; }

    void OnEnable() override;
    void OnDisable() override;

    // AudioSystem side: advances playback by unscaled seconds.
    void Advance(double seconds);

private:
    enum class Voice { Stopped, Playing, Paused };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        double position = 0;
        bool paused = false;
    };

    // The clip a stop/pause/resume line names: the own clip when it is concerned, else the
    // newest one-shot concerned.
    std::string SubjectName(bool ownConcerned, const OneShot* newestOneShot) const;

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    float m_spatialBlend = 0;
    Voice m_voice = Voice::Stopped;
    double m_position = 0;
    std::vector<OneShot> m_oneShots;
    std::vector<FiredOneShot> m_fired;
};

}  // namespace engine
