/*
 * Decides from the three counters alone whether there is data to send, so one failure with no
 * recorded start is enough. ResetAllData sets them to 0, which also stops the sending.
 */
#include "core/DinoStoryModeDeepDiveAnalytics.h"

namespace Zentor::Dino {

bool DinoStoryModeDeepDiveAnalytics::SendEvent() const {
    return StoryCutInteractionStartedCounter > 0 || StoryCutInteractionSuccessCounter > 0 ||
           StoryCutInteractionFailureCounter > 0;
}

AnalyticsDictionary DinoStoryModeDeepDiveAnalytics::GetData() const {
    return SendEvent() ? Properties(*this) : AnalyticsDictionary();
}

void DinoStoryModeDeepDiveAnalytics::ResetAllData() { *this = DinoStoryModeDeepDiveAnalytics(); }

}  // namespace Zentor::Dino
