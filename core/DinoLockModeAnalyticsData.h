/*
 * Collects lock mode usage as parallel lists with one entry per close-up, plus two values for the
 * mode as a whole. The lists are public because no method here appends to them: whoever starts a
 * close-up adds the entries, and the click methods then raise the last one. Fields() maps the
 * members to property names, and GetData builds the dictionary from that map when the send flag
 * allows it.
 */
#pragma once

#include "core/DinoAnalyticsData.h"
#include "core/DinoGameStates.h"

#include <tuple>

namespace Zentor::Dino {

// Lock mode: per close-up the dinosaur seen, where the child came from, the minutes, and
// counts of roars, grunts, walk taps, tab choices and fun facts.
class DinoLockModeAnalyticsData : public DinoAnalyticsData {
public:
    std::string EventName() const override { return "LockModeData"; }
    AnalyticsDictionary GetData() const override;
    void ResetAllData() override;
    // The same flag that GetData checks, so a false here goes with an empty dictionary.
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

    // The same index in each list means the same close-up: entry 1 of every list describes the
    // second one. Append to all of them together, or the counts end up beside the wrong model.
    std::vector<int> ListOfModelIDsSeen;
    std::vector<float> ListOfTimeSpentPerModel;
    // The mode that was active before the close-up, one entry for each.
    std::vector<DinoGameStates> ListOfWhereUserCameFrom;
    std::vector<int> ListOfRoarAudioHeardPerModel;
    std::vector<int> ListOfGruntAudioHeardPerModel;
    std::vector<int> ListOfWalkTapsPerModel;
    // This list and those down to the fun facts found are the ones raised by the click methods.
    // The roar, grunt and walk tap lists above have no such method and are changed directly.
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
    // A single value for the whole mode, like the minutes below, and not one per close-up.
    bool IsMaximised = false;
    float TimeSpendInMinutes = 0;

    // The properties sent, in the order they are sent.
    static constexpr auto Fields() {
        using R = DinoLockModeAnalyticsData;
        // The order here is separate from the order of the members: diet comes before
        // pronunciation, for example. A new member is not sent until it gets a row, and the send
        // flag is deliberately no property. The list of models seen appears twice, as itself and
        // as a count.
        return std::tuple{Field("lock_mode_models_seen", &R::ListOfModelIDsSeen),
                          CountOf("lock_mode_models_seen_count", &R::ListOfModelIDsSeen),
                          Field("lock_mode_time_spent_on_models", &R::ListOfTimeSpentPerModel),
                          Field("lock_mode_came_from", &R::ListOfWhereUserCameFrom),
                          Field("lock_mode_roar_heard_count", &R::ListOfRoarAudioHeardPerModel),
                          Field("lock_mode_grunt_heard_count", &R::ListOfGruntAudioHeardPerModel),
                          Field("lock_mode_walk_taps_count", &R::ListOfWalkTapsPerModel),
                          Field("lock_mode_about_me_tab_count", &R::ListOfAboutMeTabClickedCount),
                          Field("lock_mode_length_tab_count", &R::ListOfLengthTabClickedCount),
                          Field("lock_mode_height_tab_count", &R::ListOfHeightTabClickedCount),
                          Field("lock_mode_weight_tab_count", &R::ListOfWeightTabClickedCount),
                          Field("lock_mode_diet_tab_count", &R::ListOfDietTabClickedCount),
                          Field("lock_mode_pronunciation_tab_count", &R::ListOfPronunciationTabClickedCount),
                          Field("lock_mode_funfacts_tab_count", &R::ListOfFunFactsTabClickedCount),
                          Field("lock_mode_audios_tab_count", &R::ListOfAudiosTabClickedCount),
                          Field("lock_mode_walk_tab_count", &R::ListOfWalkTabClickedCount),
                          Field("lock_mode_funfacts_found", &R::ListOfCountOfFunFactsFoundAndClicked),
                          Field("lock_mode_is_maximised", &R::IsMaximised),
                          Field("lock_mode_time_spent", &R::TimeSpendInMinutes)};
    }

private:
    // Static, since it works only on the list passed in; the second argument is the method name
    // shown in the warning.
    static void CountOnCurrentModel(std::vector<int>& a_lstCounts, const char* a_strOperation);

    // Off at first and again after ResetAllData, so it must be set anew for each round of data
    // that is to be sent.
    bool m_bSendEvent = false;
};

}  // namespace Zentor::Dino
