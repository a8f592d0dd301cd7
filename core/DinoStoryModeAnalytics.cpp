#include "core/DinoStoryModeAnalytics.h"

namespace Zentor::Dino {

AnalyticsDictionary DinoStoryModeAnalytics::GetData() const {
    AnalyticsDictionary data;
    if (!m_bSendEvent) return data;
    data["story_mode_story_ids_started"] = JoinList(ListOfStoryIDsStarted);
    data["story_mode_stories_started_count"] = static_cast<int>(ListOfStoryIDsStarted.size());
    data["story_mode_story_ids_completed"] = JoinList(ListOfStoryIDsCompleted);
    data["story_mode_stories_completed_count"] = static_cast<int>(ListOfStoryIDsCompleted.size());
    data["story_mode_current_stories"] = JoinList(ListOfCurrentStoryIDs);
    data["story_mode_interactions_shown"] = JoinList(ListOfNumberOfInteractionsShown);
    data["story_mode_interactions_wrong"] = JoinList(ListOfNumberOfWrongInteractions);
    data["story_mode_interactions_solved"] = JoinList(ListOfNumberOfInteractionsSolved);
    data["story_mode_interactions_skipped"] = JoinList(ListOfNumberOfInteractionsSkipped);
    data["story_mode_time_spent_in_story"] = JoinList(TimeTakenPerStory);
    data["story_mode_ar_interactions_shown"] = JoinList(ListOfNumberofARInteractionsShown);
    data["story_mode_ar_interactions_solved"] = JoinList(ListOfNumberofARInteractionsSolved);
    data["story_mode_time_spent_to_find_model_in_ar"] = JoinList(ListOfTimeTakenPerARInteraction);
    data["story_mode_time_spent"] = TimeSpendInMinutes;
    return data;
}

void DinoStoryModeAnalytics::ResetAllData() {
    m_bSendEvent = false;
    ListOfStoryIDsStarted.clear();
    ListOfStoryIDsCompleted.clear();
    ListOfCurrentStoryIDs.clear();
    ListOfNumberOfInteractionsShown.clear();
    ListOfNumberOfWrongInteractions.clear();
    ListOfNumberOfInteractionsSolved.clear();
    ListOfNumberOfInteractionsSkipped.clear();
    TimeTakenPerStory.clear();
    ListOfNumberofARInteractionsShown.clear();
    ListOfNumberofARInteractionsSolved.clear();
    ListOfTimeTakenPerARInteraction.clear();
    TimeSpendInMinutes = 0;
}

}  // namespace Zentor::Dino
