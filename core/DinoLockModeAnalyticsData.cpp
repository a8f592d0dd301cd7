#include "core/DinoLockModeAnalyticsData.h"

#include "engine/log/Debug.h"

namespace Zentor::Dino {

// The lists get the current model's entry when a close-up starts; a count without one has
// nothing to add to.
void DinoLockModeAnalyticsData::CountOnCurrentModel(std::vector<int>& a_lstCounts, const char* a_strOperation) {
    if (a_lstCounts.empty()) {
        engine::Debug::LogWarning(std::string("WWWWWWWWWW :: [DinoLockModeAnalyticsData/") + a_strOperation +
                                  "] : No model entry to count on");
        return;
    }
    ++a_lstCounts.back();
}

void DinoLockModeAnalyticsData::OnAboutMeTabClicked() {
    CountOnCurrentModel(ListOfAboutMeTabClickedCount, "OnAboutMeTabClicked");
}
void DinoLockModeAnalyticsData::OnHeightTabClicked() {
    CountOnCurrentModel(ListOfHeightTabClickedCount, "OnHeightTabClicked");
}
void DinoLockModeAnalyticsData::OnLengthTabClicked() {
    CountOnCurrentModel(ListOfLengthTabClickedCount, "OnLengthTabClicked");
}
void DinoLockModeAnalyticsData::OnWeightTabClicked() {
    CountOnCurrentModel(ListOfWeightTabClickedCount, "OnWeightTabClicked");
}
void DinoLockModeAnalyticsData::OnPronunciationTabClicked() {
    CountOnCurrentModel(ListOfPronunciationTabClickedCount, "OnPronunciationTabClicked");
}
void DinoLockModeAnalyticsData::OnDietTabClicked() { CountOnCurrentModel(ListOfDietTabClickedCount, "OnDietTabClicked"); }
void DinoLockModeAnalyticsData::OnFunFactsTabClicked() {
    CountOnCurrentModel(ListOfFunFactsTabClickedCount, "OnFunFactsTabClicked");
}
void DinoLockModeAnalyticsData::OnAudiosTabClicked() {
    CountOnCurrentModel(ListOfAudiosTabClickedCount, "OnAudiosTabClicked");
}
void DinoLockModeAnalyticsData::OnWalkTabClicked() { CountOnCurrentModel(ListOfWalkTabClickedCount, "OnWalkTabClicked"); }
void DinoLockModeAnalyticsData::OnFunFactFoundAndClicked() {
    CountOnCurrentModel(ListOfCountOfFunFactsFoundAndClicked, "OnFunFactFoundAndClicked");
}

AnalyticsDictionary DinoLockModeAnalyticsData::GetData() const {
    AnalyticsDictionary data;
    if (!m_bSendEvent) return data;
    std::vector<std::string> cameFrom;
    cameFrom.reserve(ListOfWhereUserCameFrom.size());
    for (DinoGameStates state : ListOfWhereUserCameFrom) cameFrom.push_back(ToString(state));

    data["lock_mode_models_seen"] = JoinList(ListOfModelIDsSeen);
    data["lock_mode_models_seen_count"] = static_cast<int>(ListOfModelIDsSeen.size());
    data["lock_mode_time_spent_on_models"] = JoinList(ListOfTimeSpentPerModel);
    data["lock_mode_came_from"] = JoinList(cameFrom);
    data["lock_mode_roar_heard_count"] = JoinList(ListOfRoarAudioHeardPerModel);
    data["lock_mode_grunt_heard_count"] = JoinList(ListOfGruntAudioHeardPerModel);
    data["lock_mode_walk_taps_count"] = JoinList(ListOfWalkTapsPerModel);
    data["lock_mode_about_me_tab_count"] = JoinList(ListOfAboutMeTabClickedCount);
    data["lock_mode_length_tab_count"] = JoinList(ListOfLengthTabClickedCount);
    data["lock_mode_height_tab_count"] = JoinList(ListOfHeightTabClickedCount);
    data["lock_mode_weight_tab_count"] = JoinList(ListOfWeightTabClickedCount);
    data["lock_mode_diet_tab_count"] = JoinList(ListOfDietTabClickedCount);
    data["lock_mode_pronunciation_tab_count"] = JoinList(ListOfPronunciationTabClickedCount);
    data["lock_mode_funfacts_tab_count"] = JoinList(ListOfFunFactsTabClickedCount);
    data["lock_mode_audios_tab_count"] = JoinList(ListOfAudiosTabClickedCount);
    data["lock_mode_walk_tab_count"] = JoinList(ListOfWalkTabClickedCount);
    data["lock_mode_funfacts_found"] = JoinList(ListOfCountOfFunFactsFoundAndClicked);
    data["lock_mode_is_maximised"] = IsMaximised;
    data["lock_mode_time_spent"] = TimeSpendInMinutes;
    return data;
}

void DinoLockModeAnalyticsData::ResetAllData() {
    m_bSendEvent = false;
    ListOfModelIDsSeen.clear();
    ListOfTimeSpentPerModel.clear();
    ListOfWhereUserCameFrom.clear();
    ListOfRoarAudioHeardPerModel.clear();
    ListOfGruntAudioHeardPerModel.clear();
    ListOfWalkTapsPerModel.clear();
    ListOfAboutMeTabClickedCount.clear();
    ListOfLengthTabClickedCount.clear();
    ListOfHeightTabClickedCount.clear();
    ListOfWeightTabClickedCount.clear();
    ListOfPronunciationTabClickedCount.clear();
    ListOfDietTabClickedCount.clear();
    ListOfFunFactsTabClickedCount.clear();
    ListOfAudiosTabClickedCount.clear();
    ListOfWalkTabClickedCount.clear();
    ListOfCountOfFunFactsFoundAndClicked.clear();
    IsMaximised = false;
    TimeSpendInMinutes = 0;
}

}  // namespace Zentor::Dino
