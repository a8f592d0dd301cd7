/*
 * Decides whether a helper voice-over may play, using a stored counter and a flag owned by the
 * caller, then plays and counts it.
 */
#include "lockmode/HelperAudioGuard.h"

#include "engine/storage/Prefs.h"
#include "lockmode/DinoLockModeManager.h"

namespace Zentor::Dino {

float HelperAudioGuard::Play(const std::string& a_strPrefKey, bool& a_bPlayedThisRun, const std::string& a_strVoiceOver,
                             const std::function<void()>& a_fnFollowUp) {
    const int played = engine::Prefs::GetInt(a_strPrefKey, 0);
    // The stored count is the number of earlier plays: 4 still passes and is saved as 5, and 5 is
    // refused.
    if (played > MAX_PLAYED_COUNT || a_bPlayedThisRun) return 0;
    a_bPlayedThisRun = true;
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    const float length = manager != nullptr ? manager->PlayVOAudio(a_strVoiceOver) : 0;
    if (a_fnFollowUp) a_fnFollowUp();
    // Counted even when the clip is missing.
    engine::Prefs::SetInt(a_strPrefKey, played + 1);
    return length;
}

}  // namespace Zentor::Dino
