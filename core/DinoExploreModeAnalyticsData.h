#pragma once

#include "core/DinoAnalyticsData.h"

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

private:
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
