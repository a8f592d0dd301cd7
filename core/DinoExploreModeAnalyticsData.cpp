/*
 * Yields the event properties only while sending is switched on; a reset switches it off again.
 */
#include "core/DinoExploreModeAnalyticsData.h"

namespace Zentor::Dino {

AnalyticsDictionary DinoExploreModeAnalyticsData::GetData() const {
    return m_bSendEvent ? Properties(*this) : AnalyticsDictionary();
}

void DinoExploreModeAnalyticsData::ResetAllData() { *this = DinoExploreModeAnalyticsData(); }

}  // namespace Zentor::Dino
