#pragma once

#include "core/DinoAnalyticsData.h"

#include <tuple>

namespace Zentor::Dino {

// The cutting interaction of the stories: started, succeeded and failed. It is to be sent
// exactly when one of its counters is above 0, whatever the flag says.
class DinoStoryModeDeepDiveAnalytics : public DinoAnalyticsData {
public:
    std::string EventName() const override { return "StoryDataDeepDive"; }
    AnalyticsDictionary GetData() const override;
    void ResetAllData() override;
    bool SendEvent() const override;
    void SetSendEvent(bool a_bSendEvent) override { m_bSendEvent = a_bSendEvent; }

    bool m_bSendEvent = false;
    int StoryCutInteractionStartedCounter = 0;
    int StoryCutInteractionSuccessCounter = 0;
    int StoryCutInteractionFailureCounter = 0;

    // The properties sent, in the order they are sent.
    static constexpr auto Fields() {
        using R = DinoStoryModeDeepDiveAnalytics;
        return std::tuple{Field("story_mode_deepdive_cut_interaction_started", &R::StoryCutInteractionStartedCounter),
                          Field("story_mode_deepdive_cut_interaction_success", &R::StoryCutInteractionSuccessCounter),
                          Field("story_mode_deepdive_cut_interaction_failed", &R::StoryCutInteractionFailureCounter)};
    }
};

}  // namespace Zentor::Dino
