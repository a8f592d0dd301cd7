#pragma once

#include "core/DinoAnalyticsData.h"

#include <tuple>

namespace Zentor::Dino {

// Explore: the markers found, in order, and the minutes spent.
class DinoExploreModeAnalyticsData : public DinoAnalyticsData {
public:
    std::string EventName() const override { return "ExploreModeData"; }
    AnalyticsDictionary GetData() const override;
    void ResetAllData() override;
    bool SendEvent() const override { return m_bSendEvent; }
    void SetSendEvent(bool a_bSendEvent) override { m_bSendEvent = a_bSendEvent; }

    std::vector<int> ListOfMarkerIDsScanned;
    float TimeSpendInMinutes = 0;

    // The properties sent, in the order they are sent.
    static constexpr auto Fields() {
        using R = DinoExploreModeAnalyticsData;
        return std::tuple{Field("explore_mode_markers_scanned", &R::ListOfMarkerIDsScanned),
                          CountOf("explore_mode_marker_count", &R::ListOfMarkerIDsScanned),
                          Field("explore_mode_time_spent", &R::TimeSpendInMinutes)};
    }

private:
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
