/*
 * Declares the analytics record of the stories, whose lists and total time are public and filled
 * by other code. Fields maps them to the property names, and GetData builds the dictionary from it
 * while the send flag is set. ResetAllData replaces the whole record with a new one, so the data
 * has to be taken first.
 */
#pragma once

#include "core/DinoAnalyticsData.h"

#include <tuple>

namespace Zentor::Dino {

// Stories: which were started and completed, and per story the interactions shown, wrong,
// solved and skipped, the globe find steps, and the times.
class DinoStoryModeAnalytics : public DinoAnalyticsData {
public:
    std::string EventName() const override { return "StoryData"; }
    // Empty while the send flag is false, even if the lists hold entries.
    AnalyticsDictionary GetData() const override;
    void ResetAllData() override;
    bool SendEvent() const override { return m_bSendEvent; }
    void SetSendEvent(bool a_bSendEvent) override { m_bSendEvent = a_bSendEvent; }

    // The started and completed lists each feed two properties, the ids themselves and their
    // count.
    std::vector<int> ListOfStoryIDsStarted;
    std::vector<int> ListOfStoryIDsCompleted;
    std::vector<int> ListOfCurrentStoryIDs;
    std::vector<int> ListOfNumberOfInteractionsShown;
    std::vector<int> ListOfNumberOfWrongInteractions;
    std::vector<int> ListOfNumberOfInteractionsSolved;
    std::vector<int> ListOfNumberOfInteractionsSkipped;
    // The times are fractional, unlike the whole-number ids and counts beside them.
    std::vector<float> TimeTakenPerStory;
    std::vector<int> ListOfNumberofARInteractionsShown;
    std::vector<int> ListOfNumberofARInteractionsSolved;
    std::vector<float> ListOfTimeTakenPerARInteraction;
    float TimeSpendInMinutes = 0;

    // The properties sent, in the order they are sent.
    static constexpr auto Fields() {
        using R = DinoStoryModeAnalytics;
        // CountOf derives its property from the same list as the ids, so there is no separate
        // counter to keep in step. A new list is sent only once it has an entry here.
        return std::tuple{Field("story_mode_story_ids_started", &R::ListOfStoryIDsStarted),
                          CountOf("story_mode_stories_started_count", &R::ListOfStoryIDsStarted),
                          Field("story_mode_story_ids_completed", &R::ListOfStoryIDsCompleted),
                          CountOf("story_mode_stories_completed_count", &R::ListOfStoryIDsCompleted),
                          Field("story_mode_current_stories", &R::ListOfCurrentStoryIDs),
                          Field("story_mode_interactions_shown", &R::ListOfNumberOfInteractionsShown),
                          Field("story_mode_interactions_wrong", &R::ListOfNumberOfWrongInteractions),
                          Field("story_mode_interactions_solved", &R::ListOfNumberOfInteractionsSolved),
                          Field("story_mode_interactions_skipped", &R::ListOfNumberOfInteractionsSkipped),
                          Field("story_mode_time_spent_in_story", &R::TimeTakenPerStory),
                          Field("story_mode_ar_interactions_shown", &R::ListOfNumberofARInteractionsShown),
                          Field("story_mode_ar_interactions_solved", &R::ListOfNumberofARInteractionsSolved),
                          Field("story_mode_time_spent_to_find_model_in_ar", &R::ListOfTimeTakenPerARInteraction),
                          Field("story_mode_time_spent", &R::TimeSpendInMinutes)};
    }

private:
    // Set through SetSendEvent; filling the lists does not set it.
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
