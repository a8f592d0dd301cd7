/*
 * Loads and saves one statistics record per story as JSON text under the preference key the caller
 * gives, falling back to a fresh record when nothing readable is stored; loading alone writes
 * nothing, so a caller must save what it has changed.
 */
#include "stories/DinoStoryStatsData.h"

#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"

namespace Zentor::Dino {

StoryStats DinoStoryStatsData::GetStoryStatData(const std::string& a_strStoryName) {
    StoryStats fresh;
    fresh.StoryName = a_strStoryName;
    const std::string stored = engine::Prefs::GetString(a_strStoryName, "");
    if (stored.empty()) return fresh;
    StoryStats record;
    if (!RecordFields::FromText(stored, record)) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoStoryStatsData/GetStoryStatData] : Unreadable statistics under " +
                                  a_strStoryName + ", starting afresh");
        return fresh;
    }
    return record;
}

void DinoStoryStatsData::SaveStoryStatData(const std::string& a_strStoryName, const StoryStats& a_refStoryStats) {
    engine::Prefs::SetString(a_strStoryName, RecordFields::ToJson(a_refStoryStats).dump());
}

}  // namespace Zentor::Dino
