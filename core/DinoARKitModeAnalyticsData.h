#pragma once

#include "core/DinoAnalyticsData.h"

namespace Zentor::Dino {

// Room AR: the dinosaurs chosen (repeats kept), the tab choices, screenshots and minutes.
class DinoARKitModeAnalyticsData : public DinoAnalyticsData {
public:
    std::string EventName() const override { return "ARKitModeData"; }
    AnalyticsDictionary GetData() const override;
    void ResetAllData() override;
    bool SendEvent() const override { return m_bSendEvent; }
    void SetSendEvent(bool a_bSendEvent) override { m_bSendEvent = a_bSendEvent; }

    float TimeSpendInMinutes = 0;
    std::vector<int> ListOfModelIDsSeen;
    int FeedMeIconClickCount = 0;
    int LengthIconClickCount = 0;
    int HeightIconClickCount = 0;
    int FreeWalkIconClickCount = 0;
    int SnapshotClicked = 0;

private:
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
