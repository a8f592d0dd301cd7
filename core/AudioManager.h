#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentor {

// The app's sound service, kept across scene loads: looping music, a looping background
// effect, one voice-over at a time, and short effects on a pool of sources that grows when
// every pooled source is busy.
class AudioManager : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static inline engine::Ref<AudioManager> Instance;
    static void Describe(engine::TypeBuilder<AudioManager>& type);

    void Awake() override;
    void Start() override;

    void PlayBGMusic(const Clip& clip, float volume);
    bool IsBGMusicPlaying() const;
    void StopBGAudio();
    void ChangeBGMusicVolume(float volume);

    void PlayBGSFX(const Clip& clip, float volume);
    void StopBGSFX();
    void PauseBGSFX(bool pause);

    void PlayVoiceOverAudio(const Clip& clip, float volume, bool playNormal);
    void PauseVoiceOverAudio();
    void ResumeVoiceOverAudio();
    bool IsVoiceOverPlaying() const;
    Clip GetRefVoiceOverClip() const;
    void StopVoiceOverAudio();

    // Starts one frame later on the first pooled source that is free.
    void PlaySFXAudio(const Clip& clip, float volume, bool isLoop, bool isOneShot);
    void StopSFXAudio(bool all, const std::string& sfxFileName);
    void PauseSFXAudio();
    void ResumeSFXAudio();
    void PlayGenericButtonClickAudio();

    // Voice-over, effects and background effect; the music is left alone.
    void PauseAudio();
    void ResumeAudio();
    void PauseAudioForTreasureHunt();
    void ResumeAudioForTreasureHunt();

    // Scene settings.
    engine::Ref<engine::AudioSource> m_bgAudioSource;
    engine::Ref<engine::AudioSource> m_voiceOverAudioSource;
    engine::Ref<engine::AudioSource> m_bgSFXSource;
    engine::Ref<engine::GameObject> m_sfxAudioSourceObject;
    Clip m_refGenericButtonClickSound;

    // The effect pool in order of creation, and what each was doing at the last effect pause.
    std::vector<engine::Ref<engine::AudioSource>> m_SFXAudioSources;
    std::vector<bool> wasSFXPlayingList;
    bool m_wasBGSFXPlaying = false;
    bool m_bVoiceOverWasPlaying = false;

private:
    engine::Routine PlaySFX(Clip clip, float volume, bool isLoop, bool isOneShot);
    engine::AudioSource* TakeFreeSFXSource();
};

}  // namespace Zentor
