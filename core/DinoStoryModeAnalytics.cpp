/*
 * Hands out the story properties only while the send flag is set.
 */
#include "core/DinoStoryModeAnalytics.h"

namespace Zentor::Dino {

AnalyticsDictionary DinoStoryModeAnalytics::GetData() const {
    return m_bSendEvent ? Properties(*this) : AnalyticsDictionary();
}

// Empties the lists and clears the send flag too.
void DinoStoryModeAnalytics::ResetAllData() { *this = DinoStoryModeAnalytics(); }

}  // namespace Zentor::Dino
