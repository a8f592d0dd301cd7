#pragma once

#include "core/DinoAnalyticsData.h"
#include "core/DinoGameStates.h"

namespace Zentor::Dino {

// Lock mode: per close-up the dinosaur seen, where the child came from, the minutes, and
// counts of roars, grunts, walk taps, tab choices and fun facts.
class DinoLockModeAnalyticsData : public DinoAnalyticsData {
public:
    std::string EventName() const override { return "LockModeData"; }
    AnalyticsDictionary GetData() const override;
    void ResetAllData() override;
    bool SendEvent() const override { return m_bSendEvent; }
    void SetSendEvent(bool a_bSendEvent) override { m_bSendEvent = a_bSendEvent; }

    // Each adds 1 to the current model's entry of its list.
    void OnAboutMeTabClicked();
    void OnHeightTabClicked();
    void OnLengthTabClicked();
    void OnWeightTabClicked();
    void OnPronunciationTabClicked();
    void OnDietTabClicked();
    void OnFunFactsTabClicked();
    void OnAudiosTabClicked();
    void OnWalkTabClicked();
    void OnFunFactFoundAndClicked();

    std::vector<int> ListOfModelIDsSeen;
    std::vector<float> ListOfTimeSpentPerModel;
    std::vector<DinoGameStates> ListOfWhereUserCameFrom;
    std::vector<int> ListOfRoarAudioHeardPerModel;
    std::vector<int> ListOfGruntAudioHeardPerModel;
    std::vector<int> ListOfWalkTapsPerModel;
    std::vector<int> ListOfAboutMeTabClickedCount;
    std::vector<int> ListOfLengthTabClickedCount;
    std::vector<int> ListOfHeightTabClickedCount;
    std::vector<int> ListOfWeightTabClickedCount;
    std::vector<int> ListOfPronunciationTabClickedCount;
    std::vector<int> ListOfDietTabClickedCount;
    std::vector<int> ListOfFunFactsTabClickedCount;
    std::vector<int> ListOfAudiosTabClickedCount;
    std::vector<int> ListOfWalkTabClickedCount;
    std::vector<int> ListOfCountOfFunFactsFoundAndClicked;
    bool IsMaximised = false;
    float TimeSpendInMinutes = 0;

private:
    static void CountOnCurrentModel(std::vector<int>& a_lstCounts, const char* a_strOperation);

    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
