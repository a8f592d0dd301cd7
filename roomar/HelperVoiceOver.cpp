/*
 * Checks both limits before playing, then records the play in memory and in preferences.
 */
#include "roomar/HelperVoiceOver.h"

#include "engine/storage/Prefs.h"
#include "roomar/ARManager.h"

namespace ARKitMode {

float HelperVoiceOver::Play(const std::string& voiceOver, const std::string& prefKey, int maxCount,
                            bool& playedThisRun) {
    const int count = engine::Prefs::GetInt(prefKey, 0);
    // The limit itself still passes: a limit of 2 plays at counts 0, 1 and 2, so three times.
    if (count > maxCount || playedThisRun) return 0;
    playedThisRun = true;
    ARManager* manager = ARManager::Instance();
    const float length = manager != nullptr ? manager->PlayVOAudio(voiceOver) : 0;
    engine::Prefs::SetInt(prefKey, count + 1);
    return length;
}

}  // namespace ARKitMode
