#include "core/DinoExploreModeAnalyticsData.h"

namespace Zentor::Dino {

AnalyticsDictionary DinoExploreModeAnalyticsData::GetData() const {
    AnalyticsDictionary data;
    if (!m_bSendEvent) return data;
    data["explore_mode_markers_scanned"] = JoinList(ListOfMarkerIDsScanned);
    data["explore_mode_marker_count"] = static_cast<int>(ListOfMarkerIDsScanned.size());
    data["explore_mode_time_spent"] = TimeSpendInMinutes;
    return data;
}

void DinoExploreModeAnalyticsData::ResetAllData() {
    ListOfMarkerIDsScanned.clear();
    TimeSpendInMinutes = 0;
    m_bSendEvent = false;
}

}  // namespace Zentor::Dino
