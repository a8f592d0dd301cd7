/*
 * While the send flag is off GetData returns an empty dictionary; resetting assigns a fresh
 * record.
 */
#include "core/DinoARKitModeAnalyticsData.h"

namespace Zentor::Dino {

AnalyticsDictionary DinoARKitModeAnalyticsData::GetData() const {
    return m_bSendEvent ? Properties(*this) : AnalyticsDictionary();
}

void DinoARKitModeAnalyticsData::ResetAllData() { *this = DinoARKitModeAnalyticsData(); }

}  // namespace Zentor::Dino
