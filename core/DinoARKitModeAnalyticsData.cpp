#include "core/DinoARKitModeAnalyticsData.h"

namespace Zentor::Dino {

AnalyticsDictionary DinoARKitModeAnalyticsData::GetData() const {
    AnalyticsDictionary data;
    if (!m_bSendEvent) return data;
    data["arkit_mode_models_seen"] = JoinList(ListOfModelIDsSeen);
    data["arkit_mode_models_seen_count"] = static_cast<int>(ListOfModelIDsSeen.size());
    data["arkit_mode_feed_icon_count"] = FeedMeIconClickCount;
    data["arkit_mode_length_icon_count"] = LengthIconClickCount;
    // The double "h" is the key the dashboards know.
    data["arkit_mode_hheight_icon_count"] = HeightIconClickCount;
    data["arkit_mode_walk_icon_count"] = FreeWalkIconClickCount;
    data["arkit_mode_snapshot_count"] = SnapshotClicked;
    data["arkit_mode_time_spent"] = TimeSpendInMinutes;
    return data;
}

void DinoARKitModeAnalyticsData::ResetAllData() {
    TimeSpendInMinutes = 0;
    m_bSendEvent = false;
    ListOfModelIDsSeen.clear();
    FeedMeIconClickCount = 0;
    LengthIconClickCount = 0;
    HeightIconClickCount = 0;
    FreeWalkIconClickCount = 0;
    SnapshotClicked = 0;
}

}  // namespace Zentor::Dino
