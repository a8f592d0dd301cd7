/*
 * Enabling the component runs InitVO, which plays the voice-over if a file name is set and the
 * stored count is below the limit. PlayAudio fetches the clip, finds or adds an audio source,
 * starts it and, when there is a limit, raises the count in the preferences.
 */
#include "core/PopupVOData.h"

#include "core/LanguageManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/storage/Prefs.h"

#include <fmt/format.h>

namespace Zentor::Dino {

void PopupVOData::Describe(engine::TypeBuilder<PopupVOData>& type) {
    type.Field("voFilename", &PopupVOData::voFilename)
        .Field("maxTimesPerSession", &PopupVOData::maxTimesPerSession)
        .Field("maxTimes", &PopupVOData::maxTimes)
        .Field("audioSource", &PopupVOData::audioSource)
        .Method("InitVO", &PopupVOData::InitVO)
        .Method("PlayAudio", &PopupVOData::PlayAudio);
}

void PopupVOData::OnEnable() { InitVO(); }

void PopupVOData::InitVO() {
    if (voFilename.empty() || !CheckIfCanPlayAudio()) return;
    PlayAudio();
}

bool PopupVOData::CheckIfCanPlayAudio() const {
    if (maxTimes == 0) return true;
    // With maxTimes 2 the counts 0 and 1 still play and 2 does not.
    return GetNoOfTimesPlayedAudio() < maxTimes;
}

// Does not check the limit itself, so a direct call plays, and counts, even when the limit is
// reached.
void PopupVOData::PlayAudio() {
    auto clip = LanguageManager::GetVOAudioClip(voFilename, "", /*loadFromResources=*/true);
    // A missing clip returns before the count is raised, so it uses up no play.
    if (clip == nullptr) return;
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr) {
        source = GetComponent<engine::AudioSource>();
        if (source == nullptr) {
            source = GetGameObject()->AddComponent<engine::AudioSource>();
            // Only this component starts it: playing on every enabling would pass the limit.
            source->SetPlayOnAwake(false);
        }
        audioSource = engine::Ref<engine::AudioSource>(source);
    }
    source->SetClip(clip);
    source->SetLoop(false);
    source->SetVolume(1);
    source->Play();
    if (maxTimes != 0) IncrementNoOfTimesPlayedAudio();
}

int PopupVOData::GetNoOfTimesPlayedAudio() const { return engine::Prefs::GetInt(PrefsPrefix(), 0); }

void PopupVOData::IncrementNoOfTimesPlayedAudio() { engine::Prefs::SetInt(PrefsPrefix(), GetNoOfTimesPlayedAudio() + 1); }

// The file name is the only variable part, so popups with the same voice-over share one count.
std::string PopupVOData::PrefsPrefix() const { return fmt::format("ui_elements_vo_{0}", voFilename); }

}  // namespace Zentor::Dino
