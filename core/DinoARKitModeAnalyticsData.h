/*
 * Holds the counters and the list gathered in room AR and names the property each is sent under.
 * Other code writes the public members directly; GetData in the base's Properties helper walks
 * Fields to build the event. The send flag decides whether that yields data at all.
 */
#pragma once

#include "core/DinoAnalyticsData.h"

#include <tuple>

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

    // The properties sent, in the order they are sent.
    static constexpr auto Fields() {
        using R = DinoARKitModeAnalyticsData;
        // The model list is named twice, once for its text and once for its count. Seen ids 4, 4
        // and 7 go out as "4,4,7".
        return std::tuple{Field("arkit_mode_models_seen", &R::ListOfModelIDsSeen),
                          CountOf("arkit_mode_models_seen_count", &R::ListOfModelIDsSeen),
                          Field("arkit_mode_feed_icon_count", &R::FeedMeIconClickCount),
                          Field("arkit_mode_length_icon_count", &R::LengthIconClickCount),
                          Field("arkit_mode_hheight_icon_count", &R::HeightIconClickCount),
                          Field("arkit_mode_walk_icon_count", &R::FreeWalkIconClickCount),
                          Field("arkit_mode_snapshot_count", &R::SnapshotClicked),
                          Field("arkit_mode_time_spent", &R::TimeSpendInMinutes)};
    }

private:
    // Left out of Fields, so it is not sent. ResetAllData puts it back to false with the rest.
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
