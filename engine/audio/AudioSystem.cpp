/*
 * Keeps one shared list of references to the sources, which add themselves on construction, and
 * uses it to advance playback and to report each source's state. Nothing removes itself; dead
 * references are pruned at the start of both operations.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/StaticState.h"

namespace engine {
namespace {

std::vector<Ref<AudioSource>>& All() {
    static StaticState<std::vector<Ref<AudioSource>>> sources;
    return *sources;
}

void Prune() {
    std::erase_if(All(), [](const Ref<AudioSource>& s) { return !s.IsAlive(); });
}

}  // namespace

void AudioSystem::Advance(float unscaledDt) {
    Prune();
    // Also turns away NaN.
    if (!(unscaledDt > 0)) return;
    // Walks a copy, so a source registered meanwhile cannot invalidate the loop.
    auto snapshot = All();
    for (auto& ref : snapshot) {
        AudioSource* source = ref.Get();
        if (source != nullptr && source->IsActiveAndEnabled()) source->Advance(unscaledDt);
    }
}

std::vector<AudioSystem::SourceRecord> AudioSystem::Sources() {
    // With dead references gone, the loop can use each pointer without a null test.
    Prune();
    std::vector<SourceRecord> records;
    for (auto& ref : All()) {
        AudioSource* s = ref.Get();
        SourceRecord r;
        r.source = ref;
        r.object = s->GetGameObject() != nullptr ? s->GetGameObject()->Name() : std::string();
        r.clip = s->Clip() ? s->Clip()->Name() : std::string();
        r.volume = s->Volume();
        r.loop = s->Loop();
        r.playing = s->IsPlaying();
        r.paused = s->IsPaused();
        r.oneShots = s->OneShotsFired();
        records.push_back(std::move(r));
    }
    return records;
}

void AudioSystem::Register(AudioSource* source) { All().emplace_back(source); }

}  // namespace engine
