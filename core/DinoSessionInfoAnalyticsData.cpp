#include "core/DinoSessionInfoAnalyticsData.h"

#include "engine/storage/Prefs.h"

using engine::Prefs;

namespace Zentor::Dino {
namespace {

constexpr const char* LIFETIME_EXPLORE_MARKERS_TRACKED = "LifeTimeExploreMarkersTracked";
constexpr const char* LIFETIME_EXPLORE_MODELS_CLICKED = "LifeTimeExploreModelsClicked";
// Stored under its field's name, prefix included, unlike its siblings.
constexpr const char* LIFETIME_STORIES_STARTED = "m_iLifeTimeStoriesStarted";
constexpr const char* LIFETIME_STORIES_COMPLETED = "LifeTimeStoriesCompleted";
constexpr const char* LIFETIME_STORIES_INTERACTIONS_SOLVED = "LifeTimeStoriesInteractionsSolved";
constexpr const char* LIFETIME_CATALOGUE_MODELS_UNLOCKED = "LifeTimeCatalogueModelsUnlocked";
constexpr const char* LIFETIME_CATALOGUE_MODELS_SEEN = "LifeTimeCatalogueModelsSeen";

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

AnalyticsDictionary DinoSessionInfoAnalyticsData::GetData() const {
    AnalyticsDictionary data;
    if (!m_bSendEvent) return data;
    data["session_length"] = TimeSpendInMinutes;
    data["explore_played"] = ExplorePlayed;
    data["stories_played"] = StoriesPlayed;
    data["catalogue_played"] = CataloguePlayed;
    data["lockmode_played"] = LockModePlayed;
    data["arkitmode_played"] = ARKitModePlayed;
    data["lifetime_explore_markers_tracked"] = LifeTimeExploreMarkersTracked();
    // The dashboards know the clicked counter under this key.
    data["lifetime_explore_models_tracked"] = LifeTimeExploreModelsClicked();
    data["lifetime_stories_started"] = LifeTimeStoriesStarted();
    data["lifetime_stories_completed"] = LifeTimeStoriesCompleted();
    data["lifetime_stories_interactions_solved"] = LifeTimeStoriesInteractionsSolved();
    data["lifetime_catalogue_models_unlocked"] = LifeTimeCatalogueModelsUnlocked();
    data["lifetime_catalogue_models_seen"] = LifeTimeCatalogueModelsSeen();
    data["arkit_supported"] = IsARKitSupported;
    return data;
}

void DinoSessionInfoAnalyticsData::ResetAllData() {
    m_bSendEvent = false;
    ExplorePlayed = false;
    StoriesPlayed = false;
    CataloguePlayed = false;
    LockModePlayed = false;
    ARKitModePlayed = false;
    TimeSpendInMinutes = 0;
}

}  // namespace Zentor::Dino
