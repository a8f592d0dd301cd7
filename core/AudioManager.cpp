/*
 * Plays sound through four channels: music, background effect and voice-over each have one source,
 * while short effects share a pool that is filled on demand. Effects go through a coroutine that
 * picks a source one frame after the request. Pausing records what was playing in per-channel
 * flags, and resuming continues only what those flags name. The stop and play calls for the
 * voice-over, and the stop call for the background effect, clear their flag so that a stale resume
 * does nothing.
 */
#include "core/AudioManager.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"

using namespace engine;

namespace Zentor {

// Only methods with at most one argument are registered; the calls that take a clip are reached
// from code through Instance.
void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Field("m_bgAudioSource", &AudioManager::m_bgAudioSource)
        .Field("m_voiceOverAudioSource", &AudioManager::m_voiceOverAudioSource)
        .Field("m_bgSFXSource", &AudioManager::m_bgSFXSource)
        .Field("m_sfxAudioSourceObject", &AudioManager::m_sfxAudioSourceObject)
        .Field("m_refGenericButtonClickSound", &AudioManager::m_refGenericButtonClickSound)
        .Method("PlayGenericButtonClickAudio", &AudioManager::PlayGenericButtonClickAudio)
        .Method("StopBGAudio", &AudioManager::StopBGAudio)
        .Method("StopBGSFX", &AudioManager::StopBGSFX)
        .Method("StopVoiceOverAudio", &AudioManager::StopVoiceOverAudio)
        .Method("PauseVoiceOverAudio", &AudioManager::PauseVoiceOverAudio)
        .Method("ResumeVoiceOverAudio", &AudioManager::ResumeVoiceOverAudio)
        .Method("PauseSFXAudio", &AudioManager::PauseSFXAudio)
        .Method("ResumeSFXAudio", &AudioManager::ResumeSFXAudio)
        .Method("PauseAudio", &AudioManager::PauseAudio)
        .Method("ResumeAudio", &AudioManager::ResumeAudio)
        .Method("ChangeBGMusicVolume", &AudioManager::ChangeBGMusicVolume)
        .Method("PauseBGSFX", &AudioManager::PauseBGSFX);
}

void AudioManager::Awake() {
    if (!Instance.IsAlive()) {
        Instance = Ref<AudioManager>(this);
        DontDestroyOnLoad(GetGameObject());
    } else {
        Destroy(GetGameObject());
    }
    // The holder and the background source are created only when the scene supplies none, as
    // children of this object, so they persist with it.
    if (!m_sfxAudioSourceObject.IsAlive()) {
        m_sfxAudioSourceObject = Ref<GameObject>(GameObject::Create("SFXsParent", GetTransform()));
    }
    if (!m_bgSFXSource.IsAlive()) {
        GameObject* holder = GameObject::Create("BGSFX", GetTransform());
        m_bgSFXSource = Ref<AudioSource>(holder->AddComponent<AudioSource>());
    }
    // The pool starts empty and is filled by TakeFreeSFXSource as effects are asked for.
    m_SFXAudioSources.clear();
}

// A click sound set in the scene wins; the resource is only the fallback.
void AudioManager::Start() {
    if (!m_refGenericButtonClickSound) m_refGenericButtonClickSound = Resources::Load<AudioClip>("button-click");
}

// The volume is applied before a start, so the start already plays at the asked volume.
void AudioManager::PlayBGMusic(const Clip& clip, float volume) {
    AudioSource* source = m_bgAudioSource.Get();
    if (source == nullptr) return;
    source->SetVolume(volume);
    // Asking for the clip that is already playing changes just the volume, so the music does not
    // jump back to its start when a screen asks for it again.
    if (source->Clip() != clip || !source->IsPlaying()) {
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
    }
}

bool AudioManager::IsBGMusicPlaying() const {
    const AudioSource* source = m_bgAudioSource.Get();
    return source != nullptr && source->IsPlaying();
}

void AudioManager::StopBGAudio() {
    if (AudioSource* source = m_bgAudioSource.Get()) source->Stop();
}

void AudioManager::ChangeBGMusicVolume(float volume) {
    if (AudioSource* source = m_bgAudioSource.Get()) source->SetVolume(volume);
}

void AudioManager::PlayBGSFX(const Clip& clip, float volume) {
    AudioSource* source = m_bgSFXSource.Get();
    if (source == nullptr) return;
    source->SetVolume(volume);
    // As with the music, a repeated request for the playing clip leaves its position alone.
    if (source->Clip() != clip || !source->IsPlaying()) {
        source->Stop();
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
    }
}

void AudioManager::StopBGSFX() {
    if (AudioSource* source = m_bgSFXSource.Get()) source->Stop();
    // Without this, a PauseBGSFX(false) after a stop would still try to continue the stopped
    // source.
    m_wasBGSFXPlaying = false;
}

void AudioManager::PauseBGSFX(bool pause) {
    AudioSource* source = m_bgSFXSource.Get();
    if (source == nullptr) return;
    if (pause) {
        // A pause that finds nothing playing leaves the flag as it was, so pausing twice does not
        // lose the pending resume.
        if (source->IsPlaying()) {
            source->Pause();
            m_wasBGSFXPlaying = true;
        }
    } else if (m_wasBGSFXPlaying) {
        source->UnPause();
        m_wasBGSFXPlaying = false;
    }
}

void AudioManager::PlayVoiceOverAudio(const Clip& clip, float volume, bool /*playNormal*/) {
    // Cleared before anything else, so a resume meant for the previous voice-over does not act on
    // the new one.
    m_bVoiceOverWasPlaying = false;
    AudioSource* source = m_voiceOverAudioSource.Get();
    if (source == nullptr) return;
    // A held voice-over is dropped, not continued, even when the same clip comes again.
    if (source->IsPaused()) source->Stop();
    source->SetClip(clip);
    source->SetLoop(false);
    source->SetVolume(volume);
    source->Play();
}

void AudioManager::PauseVoiceOverAudio() {
    AudioSource* source = m_voiceOverAudioSource.Get();
    if (source != nullptr && source->IsPlaying()) {
        source->Pause();
        m_bVoiceOverWasPlaying = true;
    }
}

void AudioManager::ResumeVoiceOverAudio() {
    AudioSource* source = m_voiceOverAudioSource.Get();
    if (source != nullptr && m_bVoiceOverWasPlaying) {
        source->UnPause();
        m_bVoiceOverWasPlaying = false;
    }
}

bool AudioManager::IsVoiceOverPlaying() const {
    const AudioSource* source = m_voiceOverAudioSource.Get();
    return source != nullptr && source->IsPlaying();
}

// Returns the clip assigned to the source, whether or not it is still playing; null when there is
// no source or after StopVoiceOverAudio.
AudioManager::Clip AudioManager::GetRefVoiceOverClip() const {
    const AudioSource* source = m_voiceOverAudioSource.Get();
    return source != nullptr ? source->Clip() : nullptr;
}

void AudioManager::StopVoiceOverAudio() {
    AudioSource* source = m_voiceOverAudioSource.Get();
    if (source == nullptr) return;
    // The clip is removed as well as stopped, so GetRefVoiceOverClip no longer reports it.
    source->SetClip(nullptr);
    source->Stop();
    m_bVoiceOverWasPlaying = false;
}

// A null clip is dropped here, before a coroutine is started for it.
void AudioManager::PlaySFXAudio(const Clip& clip, float volume, bool isLoop, bool isOneShot) {
    if (!clip) return;
    StartCoroutine(PlaySFX(clip, volume, isLoop, isOneShot));
}

// A source is free when it has no clip of its own or has stopped playing it; one-shots
// alone leave a source free.
AudioSource* AudioManager::TakeFreeSFXSource() {
    for (const Ref<AudioSource>& pooled : m_SFXAudioSources) {
        AudioSource* source = pooled.Get();
        if (source != nullptr && (!source->Clip() || !source->IsPlaying())) return source;
    }
    // Reached when no pooled source is free: with three busy sources a fourth is added at index 3.
    // Without a live holder there is nowhere to add one, and the effect is not played.
    GameObject* holder = m_sfxAudioSourceObject.Get();
    if (holder == nullptr) return nullptr;
    AudioSource* added = holder->AddComponent<AudioSource>();
    m_SFXAudioSources.emplace_back(added);
    return added;
}

// The clip is taken by value because the coroutine outlives the caller's reference: its own shared
// pointer keeps the clip alive across the wait.
Routine AudioManager::PlaySFX(Clip clip, float volume, bool isLoop, bool isOneShot) {
    co_await NextFrame();
    // Chosen after the wait and used without another wait in between, so two effects asked for in
    // the same frame do not both claim a source on the strength of an outdated check.
    AudioSource* source = TakeFreeSFXSource();
    if (source == nullptr) co_return;
    // A one-shot carries its clip and volume in the call and leaves the source's own clip, volume
    // and loop setting untouched; isLoop is not applied to it.
    if (isOneShot) {
        source->PlayOneShot(clip, volume);
    } else {
        source->Stop();
        source->SetClip(clip);
        source->SetVolume(volume);
        source->SetLoop(isLoop);
        source->Play();
    }
    if (isLoop) co_return;
    co_await NextFrame();
}

void AudioManager::StopSFXAudio(bool all, const std::string& sfxFileName) {
    for (const Ref<AudioSource>& pooled : m_SFXAudioSources) {
        AudioSource* source = pooled.Get();
        // Sources without a clip of their own are passed over, so one-shots sounding on them are
        // not stopped, even with all set.
        if (source == nullptr || !source->Clip() || !source->IsPlaying()) continue;
        // With all set the name is ignored; otherwise every playing source whose clip has that
        // name stops, not just the first.
        if (all || source->Clip()->Name() == sfxFileName) source->Stop();
    }
}

void AudioManager::PauseSFXAudio() {
    // Rebuilt on each pause with one entry per pooled source, dead ones included as false, so that
    // index i means the same source in both lists.
    wasSFXPlayingList.clear();
    for (const Ref<AudioSource>& pooled : m_SFXAudioSources) {
        AudioSource* source = pooled.Get();
        const bool playing = source != nullptr && source->IsPlaying();
        if (playing) source->Pause();
        wasSFXPlayingList.push_back(playing);
    }
}

// Resuming continues a held source where it stopped, one-shots included.
void AudioManager::ResumeSFXAudio() {
    for (size_t i = 0; i < wasSFXPlayingList.size(); ++i) {
        // Sources added to the pool after the pause lie past the end of the list and are left
        // alone.
        if (i >= m_SFXAudioSources.size() || !wasSFXPlayingList[i]) continue;
        if (AudioSource* source = m_SFXAudioSources[i].Get()) source->UnPause();
        // Cleared so that a second resume does not touch this source again.
        wasSFXPlayingList[i] = false;
    }
}

// Starts the coroutine directly at full volume, with neither looping nor one-shot set, so the
// click occupies a pooled source until it ends.
void AudioManager::PlayGenericButtonClickAudio() {
    if (!m_refGenericButtonClickSound) return;
    StartCoroutine(PlaySFX(m_refGenericButtonClickSound, 1.0f, false, false));
}

// Each of the three calls keeps its own record of what was playing, so ResumeAudio does not start
// anything that was already silent.
void AudioManager::PauseAudio() {
    PauseVoiceOverAudio();
    PauseSFXAudio();
    PauseBGSFX(true);
}

void AudioManager::ResumeAudio() {
    ResumeVoiceOverAudio();
    ResumeSFXAudio();
    PauseBGSFX(false);
}

void AudioManager::PauseAudioForTreasureHunt() { PauseAudio(); }

void AudioManager::ResumeAudioForTreasureHunt() { ResumeAudio(); }

}  // namespace Zentor
