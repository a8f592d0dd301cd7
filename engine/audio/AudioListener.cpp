/*
 * Holds the pause flag and volume shared by the whole program in one static state, reached through
 * the static methods.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/StaticState.h"

namespace engine {
namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1;
};

ListenerState& L() {
    static StaticState<ListenerState> state;
    return *state;
}

}  // namespace

bool AudioListener::Pause() { return L().paused; }
void AudioListener::SetPause(bool paused) { L().paused = paused; }
float AudioListener::Volume() { return L().volume; }

void AudioListener::SetVolume(float volume) {
    // Written as a negated test so that NaN also becomes 0.
    if (!(volume > 0)) volume = 0;
    L().volume = volume < 1 ? volume : 1;
}

}  // namespace engine
