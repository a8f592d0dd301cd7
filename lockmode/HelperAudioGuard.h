#pragma once

#include <functional>
#include <string>

namespace Zentor::Dino {

// The rule of the close-up's helper voice-overs: each plays at most once a run (its flag) and
// at most five times over the app's life (its stored counter).
class HelperAudioGuard {
public:
    static constexpr int MAX_PLAYED_COUNT = 4;

    // Plays the voice-over through the scene driver, runs the follow-up, and counts it;
    // the voice-over's length, 0 when it was not to play or has no clip.
    static float Play(const std::string& a_strPrefKey, bool& a_bPlayedThisRun, const std::string& a_strVoiceOver,
                      const std::function<void()>& a_fnFollowUp = {});
};

}  // namespace Zentor::Dino
