#pragma once

#include <string>

namespace ARKitMode {

// A helper voice-over limited by a play count kept in preferences and a flag for the app
// run: it plays while the stored count is at most the limit and it has not played in this
// run; playing sets the flag and stores the count one higher.
class HelperVoiceOver {
public:
    // The clip's length, or 0 when it did not play (a missing clip still counts as played).
    static float Play(const std::string& voiceOver, const std::string& prefKey, int maxCount, bool& playedThisRun);
};

}  // namespace ARKitMode
