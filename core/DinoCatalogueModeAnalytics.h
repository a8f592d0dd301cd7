/*
 * Collects catalogue activity in public lists that other code appends to, and maps them to
 * property names in Fields. GetData passes the record through the base's Properties helper, which
 * turns lists into comma-joined text and leaves the plain time value as a float.
 */
#pragma once

#include "core/DinoAnalyticsData.h"

#include <tuple>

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
    // Sent as words: a success followed by a failure becomes "True,False".
    std::vector<bool> ListOfModelSuccessfullyFoundInAR;
    std::vector<int> ListOfModelIDsClickedForDetails;
    std::vector<float> ListOfTimeSpentPerModelInDetailView;
    std::vector<float> ListOfTimeSpentToFindModelInAR;
    float TimeSpendInMinutes = 0;

    // The properties sent, in the order they are sent.
    static constexpr auto Fields() {
        using R = DinoCatalogueModeAnalytics;
        // The two id lists are each named twice, for their text and for their count. The outcome
        // and time lists are sent as text only.
        return std::tuple{Field("catalogue_mode_models_clicked_for_ar", &R::ListOfModelIDsClickedForAR),
                          CountOf("catalogue_mode_models_clicked_for_ar_count", &R::ListOfModelIDsClickedForAR),
                          Field("catalogue_mode_models_success_in_ar", &R::ListOfModelSuccessfullyFoundInAR),
                          Field("catalogue_mode_models_details_seen", &R::ListOfModelIDsClickedForDetails),
                          CountOf("catalogue_mode_models_details_seen_count", &R::ListOfModelIDsClickedForDetails),
                          Field("catalogue_mode_time_spent_in_details", &R::ListOfTimeSpentPerModelInDetailView),
                          Field("catalogue_mode_time_spent_to_find_model_in_ar", &R::ListOfTimeSpentToFindModelInAR),
                          Field("catalogue_mode_time_spent", &R::TimeSpendInMinutes)};
    }

private:
    // Not part of Fields, so it controls sending without being sent. A new or reset record starts
    // with it off.
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
