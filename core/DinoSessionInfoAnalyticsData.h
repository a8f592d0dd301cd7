/*
 * Declares an analytics record with two kinds of state: plain fields that other code fills in
 * during the run, and lifetime counts that have no field here and are read from the preferences
 * through getters. Fields puts both under their property names for GetData. Take the data before
 * calling ResetAllData, which clears the plain fields and the send flag.
 */
#pragma once

#include "core/DinoAnalyticsData.h"

#include <tuple>

namespace Zentor::Dino {

// The session: minutes since start-up or the last return, the modes played this run, and
// lifetime counters kept in preferences across runs.
class DinoSessionInfoAnalyticsData : public DinoAnalyticsData {
public:
    std::string EventName() const override { return "SessionInfo"; }
    AnalyticsDictionary GetData() const override;
    void ResetAllData() override;
    bool SendEvent() const override { return m_bSendEvent; }
    void SetSendEvent(bool a_bSendEvent) override { m_bSendEvent = a_bSendEvent; }

    // These read the preferences at each call, so two instances of the record report the same
    // counts. A counter that was never raised reads as 0.
    int LifeTimeExploreMarkersTracked() const;
    int LifeTimeExploreModelsClicked() const;
    int LifeTimeStoriesStarted() const;
    int LifeTimeStoriesCompleted() const;
    int LifeTimeStoriesInteractionsSolved() const;
    int LifeTimeCatalogueModelsUnlocked() const;
    int LifeTimeCatalogueModelsSeen() const;

    // Each call adds one to its stored counter at once and does not depend on the send flag.
    void UpdateLifeTimeExploreMarkersTracked();
    void UpdateLifeTimeExploreModelsClicked();
    void UpdateLifeTimeStoriesStarted();
    void UpdateLifeTimeStoriesCompleted();
    void UpdateLifeTimeStoriesInteractionsSolved();
    void UpdateLifeTimeCatalogueModelsUnlocked();
    void UpdateLifeTimeCatalogueModelsSeen();

    float TimeSpendInMinutes = 0;
    bool ExplorePlayed = false;
    bool StoriesPlayed = false;
    bool CataloguePlayed = false;
    bool LockModePlayed = false;
    bool ARKitModePlayed = false;
    // The one field that ResetAllData carries over.
    bool IsARKitSupported = false;

    // The properties sent, in the order they are sent.
    static constexpr auto Fields() {
        using R = DinoSessionInfoAnalyticsData;
        // Field entries take a member's value, Computed entries the result of a getter. A new
        // property needs an entry here, and its position decides where it is sent.
        return std::tuple{Field("session_length", &R::TimeSpendInMinutes),
                          Field("explore_played", &R::ExplorePlayed),
                          Field("stories_played", &R::StoriesPlayed),
                          Field("catalogue_played", &R::CataloguePlayed),
                          Field("lockmode_played", &R::LockModePlayed),
                          Field("arkitmode_played", &R::ARKitModePlayed),
                          Computed("lifetime_explore_markers_tracked", &R::LifeTimeExploreMarkersTracked),
                          Computed("lifetime_explore_models_tracked", &R::LifeTimeExploreModelsClicked),
                          Computed("lifetime_stories_started", &R::LifeTimeStoriesStarted),
                          Computed("lifetime_stories_completed", &R::LifeTimeStoriesCompleted),
                          Computed("lifetime_stories_interactions_solved", &R::LifeTimeStoriesInteractionsSolved),
                          Computed("lifetime_catalogue_models_unlocked", &R::LifeTimeCatalogueModelsUnlocked),
                          Computed("lifetime_catalogue_models_seen", &R::LifeTimeCatalogueModelsSeen),
                          Field("arkit_supported", &R::IsARKitSupported)};
    }

private:
    // Starts false and returns to false on a reset, so a fresh record yields no data.
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
