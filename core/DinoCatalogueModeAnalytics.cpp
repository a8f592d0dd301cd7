#include "core/DinoCatalogueModeAnalytics.h"

namespace Zentor::Dino {

AnalyticsDictionary DinoCatalogueModeAnalytics::GetData() const {
    AnalyticsDictionary data;
    if (!m_bSendEvent) return data;
    data["catalogue_mode_models_clicked_for_ar"] = JoinList(ListOfModelIDsClickedForAR);
    data["catalogue_mode_models_clicked_for_ar_count"] = static_cast<int>(ListOfModelIDsClickedForAR.size());
    data["catalogue_mode_models_success_in_ar"] = JoinList(ListOfModelSuccessfullyFoundInAR);
    data["catalogue_mode_models_details_seen"] = JoinList(ListOfModelIDsClickedForDetails);
    data["catalogue_mode_models_details_seen_count"] = static_cast<int>(ListOfModelIDsClickedForDetails.size());
    data["catalogue_mode_time_spent_in_details"] = JoinList(ListOfTimeSpentPerModelInDetailView);
    data["catalogue_mode_time_spent_to_find_model_in_ar"] = JoinList(ListOfTimeSpentToFindModelInAR);
    data["catalogue_mode_time_spent"] = TimeSpendInMinutes;
    return data;
}

void DinoCatalogueModeAnalytics::ResetAllData() {
    m_bSendEvent = false;
    ListOfModelIDsClickedForAR.clear();
    ListOfModelSuccessfullyFoundInAR.clear();
    ListOfModelIDsClickedForDetails.clear();
    ListOfTimeSpentPerModelInDetailView.clear();
    ListOfTimeSpentToFindModelInAR.clear();
    TimeSpendInMinutes = 0;
}

}  // namespace Zentor::Dino
