#pragma once

#include "core/DinoAnalyticsData.h"

namespace Zentor::Dino {

// Catalogue: find-on-the-globe requests and their outcome, detail panels opened, and times.
class DinoCatalogueModeAnalytics : public DinoAnalyticsData {
public:
    std::string EventName() const override { return "CatalogueData"; }
    AnalyticsDictionary GetData() const override;
    void ResetAllData() override;
    bool SendEvent() const override { return m_bSendEvent; }
    void SetSendEvent(bool a_bSendEvent) override { m_bSendEvent = a_bSendEvent; }

    std::vector<int> ListOfModelIDsClickedForAR;
    std::vector<bool> ListOfModelSuccessfullyFoundInAR;
    std::vector<int> ListOfModelIDsClickedForDetails;
    std::vector<float> ListOfTimeSpentPerModelInDetailView;
    std::vector<float> ListOfTimeSpentToFindModelInAR;
    float TimeSpendInMinutes = 0;

private:
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
