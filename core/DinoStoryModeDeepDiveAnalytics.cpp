#include "core/DinoStoryModeDeepDiveAnalytics.h"

namespace Zentor::Dino {

bool DinoStoryModeDeepDiveAnalytics::SendEvent() const {
    return StoryCutInteractionStartedCounter > 0 || StoryCutInteractionSuccessCounter > 0 ||
           StoryCutInteractionFailureCounter > 0;
}

AnalyticsDictionary DinoStoryModeDeepDiveAnalytics::GetData() const {
    AnalyticsDictionary data;
    if (!SendEvent()) return data;
    data["story_mode_deepdive_cut_interaction_started"] = StoryCutInteractionStartedCounter;
    data["story_mode_deepdive_cut_interaction_success"] = StoryCutInteractionSuccessCounter;
    data["story_mode_deepdive_cut_interaction_failed"] = StoryCutInteractionFailureCounter;
    return data;
}

void DinoStoryModeDeepDiveAnalytics::ResetAllData() {
    m_bSendEvent = false;
    StoryCutInteractionStartedCounter = 0;
    StoryCutInteractionSuccessCounter = 0;
    StoryCutInteractionFailureCounter = 0;
}

}  // namespace Zentor::Dino
