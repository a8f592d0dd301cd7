#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

// Every audio source, advanced once a frame in step 6 on unscaled time, and a view of
// them for tests.
class AudioSystem {
public:
    struct SourceRecord {
        Ref<AudioSource> source;
        std::string object;
        std::string clip;  // the source's own clip, empty when none
        float volume = 1;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        std::vector<AudioSource::FiredOneShot> oneShots;
    };

    // Frame step 6: sources that are active and enabled advance by the unscaled delta.
    static void Advance(float unscaledDt);

    // Live sources in creation order.
    static std::vector<SourceRecord> Sources();

    static void Register(AudioSource* source);
};

}  // namespace engine
