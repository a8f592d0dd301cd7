/*
 * Counts what the child does during a close-up and hands the totals over as analytics properties.
 * Each click method passes its own list and name to CountOnCurrentModel, which raises the last
 * entry; nothing here appends entries, so they must exist before the first click. GetData yields
 * properties only while the send flag is set, and ResetAllData starts over.
 */
#include "core/DinoLockModeAnalyticsData.h"

#include "engine/log/Debug.h"

namespace Zentor::Dino {

// The lists get the current model's entry when a close-up starts; a count without one has
// nothing to add to.
void DinoLockModeAnalyticsData::CountOnCurrentModel(std::vector<int>& a_lstCounts, const char* a_strOperation) {
    // Calling back() on an empty vector is undefined, so the count is dropped with a warning that
    // names the operation.
    if (a_lstCounts.empty()) {
        engine::Debug::LogWarning(std::string("WWWWWWWWWW :: [DinoLockModeAnalyticsData/") + a_strOperation +
                                  "] : No model entry to count on");
        return;
    }
    // The last entry belongs to the current close-up: {3, 0} becomes {3, 1}, and the earlier
    // models keep their counts.
    ++a_lstCounts.back();
}

void DinoLockModeAnalyticsData::OnAboutMeTabClicked() {
    CountOnCurrentModel(ListOfAboutMeTabClickedCount, "OnAboutMeTabClicked");
}
void DinoLockModeAnalyticsData::OnHeightTabClicked() {
    CountOnCurrentModel(ListOfHeightTabClickedCount, "OnHeightTabClicked");
}
void DinoLockModeAnalyticsData::OnLengthTabClicked() {
    CountOnCurrentModel(ListOfLengthTabClickedCount, "OnLengthTabClicked");
}
void DinoLockModeAnalyticsData::OnWeightTabClicked() {
    CountOnCurrentModel(ListOfWeightTabClickedCount, "OnWeightTabClicked");
}
void DinoLockModeAnalyticsData::OnPronunciationTabClicked() {
    CountOnCurrentModel(ListOfPronunciationTabClickedCount, "OnPronunciationTabClicked");
}
void DinoLockModeAnalyticsData::OnDietTabClicked() { CountOnCurrentModel(ListOfDietTabClickedCount, "OnDietTabClicked"); }
void DinoLockModeAnalyticsData::OnFunFactsTabClicked() {
    CountOnCurrentModel(ListOfFunFactsTabClickedCount, "OnFunFactsTabClicked");
}
void DinoLockModeAnalyticsData::OnAudiosTabClicked() {
    CountOnCurrentModel(ListOfAudiosTabClickedCount, "OnAudiosTabClicked");
}
// Counts choices of the walk tab; ListOfWalkTapsPerModel is a separate list that this leaves
// alone.
void DinoLockModeAnalyticsData::OnWalkTabClicked() { CountOnCurrentModel(ListOfWalkTabClickedCount, "OnWalkTabClicked"); }
void DinoLockModeAnalyticsData::OnFunFactFoundAndClicked() {
    CountOnCurrentModel(ListOfCountOfFunFactsFoundAndClicked, "OnFunFactFoundAndClicked");
}

// An empty dictionary when the send flag is off, even if the lists hold data.
AnalyticsDictionary DinoLockModeAnalyticsData::GetData() const {
    return m_bSendEvent ? Properties(*this) : AnalyticsDictionary();
}

// Assigning a fresh object also resets fields added later, and it turns the send flag off.
void DinoLockModeAnalyticsData::ResetAllData() { *this = DinoLockModeAnalyticsData(); }

}  // namespace Zentor::Dino
