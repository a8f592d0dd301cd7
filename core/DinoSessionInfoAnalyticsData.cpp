/*
 * Keeps seven lifetime counters in the preferences, one integer key per counter, and builds the
 * session's analytics properties. The update methods raise a key by one and the matching getters
 * read it back, so the counts outlive both the run and a reset of the record. The other values are
 * plain fields, which GetData hands out only while the send flag is set.
 */
#include "core/DinoSessionInfoAnalyticsData.h"

#include "engine/storage/Prefs.h"

using engine::Prefs;

namespace Zentor::Dino {
namespace {

// Keys of the stored counters. Under a changed key a counter would start again from 0 on a device
// that already holds a count.
constexpr const char* LIFETIME_EXPLORE_MARKERS_TRACKED = "LifeTimeExploreMarkersTracked";
constexpr const char* LIFETIME_EXPLORE_MODELS_CLICKED = "LifeTimeExploreModelsClicked";
// Stored under its field's name, prefix included, unlike its siblings.
constexpr const char* LIFETIME_STORIES_STARTED = "m_iLifeTimeStoriesStarted";
constexpr const char* LIFETIME_STORIES_COMPLETED = "LifeTimeStoriesCompleted";
constexpr const char* LIFETIME_STORIES_INTERACTIONS_SOLVED = "LifeTimeStoriesInteractionsSolved";
constexpr const char* LIFETIME_CATALOGUE_MODELS_UNLOCKED = "LifeTimeCatalogueModelsUnlocked";
constexpr const char* LIFETIME_CATALOGUE_MODELS_SEEN = "LifeTimeCatalogueModelsSeen";

// A key that is not stored yet counts as 0, so the first call stores 1; a stored 4 becomes 5.
void Raise(const char* a_strPrefKey) { Prefs::SetInt(a_strPrefKey, Prefs::GetInt(a_strPrefKey, 0) + 1); }

}  // namespace

int DinoSessionInfoAnalyticsData::LifeTimeExploreMarkersTracked() const {
    return Prefs::GetInt(LIFETIME_EXPLORE_MARKERS_TRACKED, 0);
}
int DinoSessionInfoAnalyticsData::LifeTimeExploreModelsClicked() const {
    return Prefs::GetInt(LIFETIME_EXPLORE_MODELS_CLICKED, 0);
}
int DinoSessionInfoAnalyticsData::LifeTimeStoriesStarted() const { return Prefs::GetInt(LIFETIME_STORIES_STARTED, 0); }
int DinoSessionInfoAnalyticsData::LifeTimeStoriesCompleted() const {
    return Prefs::GetInt(LIFETIME_STORIES_COMPLETED, 0);
}
int DinoSessionInfoAnalyticsData::LifeTimeStoriesInteractionsSolved() const {
    return Prefs::GetInt(LIFETIME_STORIES_INTERACTIONS_SOLVED, 0);
}
int DinoSessionInfoAnalyticsData::LifeTimeCatalogueModelsUnlocked() const {
    return Prefs::GetInt(LIFETIME_CATALOGUE_MODELS_UNLOCKED, 0);
}
int DinoSessionInfoAnalyticsData::LifeTimeCatalogueModelsSeen() const {
    return Prefs::GetInt(LIFETIME_CATALOGUE_MODELS_SEEN, 0);
}

void DinoSessionInfoAnalyticsData::UpdateLifeTimeExploreMarkersTracked() { Raise(LIFETIME_EXPLORE_MARKERS_TRACKED); }
void DinoSessionInfoAnalyticsData::UpdateLifeTimeExploreModelsClicked() { Raise(LIFETIME_EXPLORE_MODELS_CLICKED); }
void DinoSessionInfoAnalyticsData::UpdateLifeTimeStoriesStarted() { Raise(LIFETIME_STORIES_STARTED); }
void DinoSessionInfoAnalyticsData::UpdateLifeTimeStoriesCompleted() { Raise(LIFETIME_STORIES_COMPLETED); }
void DinoSessionInfoAnalyticsData::UpdateLifeTimeStoriesInteractionsSolved() {
    Raise(LIFETIME_STORIES_INTERACTIONS_SOLVED);
}
void DinoSessionInfoAnalyticsData::UpdateLifeTimeCatalogueModelsUnlocked() {
    Raise(LIFETIME_CATALOGUE_MODELS_UNLOCKED);
}
void DinoSessionInfoAnalyticsData::UpdateLifeTimeCatalogueModelsSeen() { Raise(LIFETIME_CATALOGUE_MODELS_SEEN); }

// Without the send flag the result is an empty dictionary, whatever the fields hold.
AnalyticsDictionary DinoSessionInfoAnalyticsData::GetData() const {
    return m_bSendEvent ? Properties(*this) : AnalyticsDictionary();
}

// Whether the device has plane AR holds for the whole run; the lifetime counters live in the
// preferences.
void DinoSessionInfoAnalyticsData::ResetAllData() {
    // Copied out first, because the assignment below puts every field back to its default and
    // would leave the support flag false. The send flag is not carried over, so it has to be set
    // again after a reset.
    const bool isARKitSupported = IsARKitSupported;
    *this = DinoSessionInfoAnalyticsData();
    IsARKitSupported = isARKitSupported;
}

}  // namespace Zentor::Dino
