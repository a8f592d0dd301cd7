#pragma once

#include "core/DinoAnalyticsData.h"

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

    int LifeTimeExploreMarkersTracked() const;
    int LifeTimeExploreModelsClicked() const;
    int LifeTimeStoriesStarted() const;
    int LifeTimeStoriesCompleted() const;
    int LifeTimeStoriesInteractionsSolved() const;
    int LifeTimeCatalogueModelsUnlocked() const;
    int LifeTimeCatalogueModelsSeen() const;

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
    bool IsARKitSupported = false;

private:
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
