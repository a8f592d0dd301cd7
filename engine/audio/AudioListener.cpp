#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1;
};

ListenerState& L() {
    static ListenerState state;
    return state;
}

}  // namespace

bool AudioListener::Pause() { return L().paused; }
void AudioListener::SetPause(bool paused) { L().paused = paused; }
float AudioListener::Volume() { return L().volume; }

void AudioListener::SetVolume(float volume) {
    if (!(volume > 0)) volume = 0;
    L().volume = volume < 1 ? volume : 1;
}

void AudioListener::ResetForTests() { L() = ListenerState{}; }

}  // namespace engine
