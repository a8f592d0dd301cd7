/*
 * Builds the event's properties only while the send flag is on; resetting assigns a
 * default-constructed record.
 */
#include "core/DinoCatalogueModeAnalytics.h"

namespace Zentor::Dino {

AnalyticsDictionary DinoCatalogueModeAnalytics::GetData() const {
    return m_bSendEvent ? Properties(*this) : AnalyticsDictionary();
}

void DinoCatalogueModeAnalytics::ResetAllData() { *this = DinoCatalogueModeAnalytics(); }

}  // namespace Zentor::Dino
