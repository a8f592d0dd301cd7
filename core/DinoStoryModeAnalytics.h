#pragma once

#include "core/DinoAnalyticsData.h"

namespace Zentor::Dino {

// Stories: which were started and completed, and per story the interactions shown, wrong,
// solved and skipped, the globe find steps, and the times.
class DinoStoryModeAnalytics : public DinoAnalyticsData {
public:
    std::string EventName() const override { return "StoryData"; }
    AnalyticsDictionary GetData() const override;
    void ResetAllData() override;
    bool SendEvent() const override { return m_bSendEvent; }
    void SetSendEvent(bool a_bSendEvent) override { m_bSendEvent = a_bSendEvent; }

    std::vector<int> ListOfStoryIDsStarted;
    std::vector<int> ListOfStoryIDsCompleted;
    std::vector<int> ListOfCurrentStoryIDs;
    std::vector<int> ListOfNumberOfInteractionsShown;
    std::vector<int> ListOfNumberOfWrongInteractions;
    std::vector<int> ListOfNumberOfInteractionsSolved;
    std::vector<int> ListOfNumberOfInteractionsSkipped;
    std::vector<float> TimeTakenPerStory;
    std::vector<int> ListOfNumberofARInteractionsShown;
    std::vector<int> ListOfNumberofARInteractionsSolved;
    std::vector<float> ListOfTimeTakenPerARInteraction;
    float TimeSpendInMinutes = 0;

private:
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
