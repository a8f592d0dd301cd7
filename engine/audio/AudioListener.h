#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ear of the scene. Its pause flag and volume are global, as there is one listener.
class AudioListener : public Component {
public:
    // While paused no source advances; sources keep their playing state.
    static bool Pause();
    static void SetPause(bool paused);
    static float Volume();
    static void SetVolume(float volume);  // clamped to [0, 1]
};

}  // namespace engine
