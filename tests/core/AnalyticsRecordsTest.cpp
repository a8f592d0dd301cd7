/*
 * Checks what the analytics records of the app's modes hand to the analytics client: event names,
 * property keys in order, the kind and text of the values, and when a record counts as ready to
 * send. A test fills a record's public fields or calls its counting methods, then reads GetData()
 * directly or sends through MintaloomAnalyticsManager::Track and inspects what AnalyticsClient
 * captured. Most records give no data until SetSendEvent(true), and ResetAllData takes that mark
 * away again; the cut interaction record goes by its counters instead. The exact event and flush
 * counts rely on each test starting with none captured.
 */
#include "tests/core/CoreBehaviourFixture.h"

#include "core/DinoARKitModeAnalyticsData.h"
#include "core/DinoCatalogueModeAnalytics.h"
#include "core/DinoExploreModeAnalyticsData.h"
#include "core/DinoLockModeAnalyticsData.h"
#include "core/DinoSessionInfoAnalyticsData.h"
#include "core/DinoStoryModeAnalytics.h"
#include "core/DinoStoryModeDeepDiveAnalytics.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/Stopwatch.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Prefs.h"

#include <functional>
#include <memory>

using namespace engine;
using namespace Zentor::Dino;
using Mintaloom::MintaloomAnalyticsManager;

namespace {

// Holds no state of its own: each test builds its own records, and the static helpers act on
// whatever record or dictionary they are given.
class AnalyticsRecordsTest : public CoreBehaviourFixture {
protected:
    // What the owning mode does when the app goes to the background in it.
    static void SendAsModeDoes(DinoAnalyticsData& record) {
        // The data has to be read before the reset below empties it. The final true asks for a
        // flush together with the track, which the cut interaction test sees as a flush at
        // position 1.
        if (record.SendEvent()) MintaloomAnalyticsManager::Track(record.EventName(), record.GetData(), true);
        // The reset is unconditional, so a record that was not ready to send also loses what it
        // had collected.
        record.ResetAllData();
    }

    // Keeps the dictionary's iteration order, so a comparison checks the order of the properties
    // as well as their names. The expected lists are not alphabetical
    // (explore_mode_markers_scanned comes before explore_mode_marker_count), so a sorted container
    // would fail.
    static std::vector<std::string> Keys(const AnalyticsDictionary& data) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : data) keys.push_back(key);
        return keys;
    }

    // Converts a single raw entry to its sendable form, so a list compares as joined text: ids 12
    // and 7 read as "12,7".
    static AnalyticsValue Sent(const AnalyticsDictionary& data, const std::string& key) {
        return Helper::ConvertSingleObjectToAnalyticsValue(data.at(key));
    }

    // Opens an entry for one model by adding a slot to the id, origin and counter lists, so that
    // the same index means the same model in each. ListOfTimeSpentPerModel is left alone, and a
    // test that needs times sets them itself.
    static void StartLockModeModel(DinoLockModeAnalyticsData& record, int id, DinoGameStates cameFrom) {
        record.ListOfModelIDsSeen.push_back(id);
        record.ListOfWhereUserCameFrom.push_back(cameFrom);
        // A counter list missing here would stay shorter than the id list, and its text would no
        // longer line up with lock_mode_models_seen.
        for (auto* list : {&record.ListOfRoarAudioHeardPerModel, &record.ListOfGruntAudioHeardPerModel,
                           &record.ListOfWalkTapsPerModel, &record.ListOfAboutMeTabClickedCount,
                           &record.ListOfLengthTabClickedCount, &record.ListOfHeightTabClickedCount,
                           &record.ListOfWeightTabClickedCount, &record.ListOfPronunciationTabClickedCount,
                           &record.ListOfDietTabClickedCount, &record.ListOfFunFactsTabClickedCount,
                           &record.ListOfAudiosTabClickedCount, &record.ListOfWalkTabClickedCount,
                           &record.ListOfCountOfFunFactsFoundAndClicked}) {
            list->push_back(0);
        }
    }
};

// Takes each record in the table through three states: fresh, marked and reset. Only the marked
// one may give data. The cut interaction record is not in the table because the mark alone does
// not make it ready.
TEST_F(AnalyticsRecordsTest, EachRecordHasItsEventNameAndKeysAndIsEmptyUntilToBeSent) {
    struct Case {
        // A factory rather than an instance: a vector built from braces copies its elements, and a
        // unique_ptr cannot be copied. It also gives each case a fresh record.
        std::function<std::unique_ptr<DinoAnalyticsData>()> make;
        std::string event;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<DinoExploreModeAnalyticsData>(); },
         "ExploreModeData",
         {"explore_mode_markers_scanned", "explore_mode_marker_count", "explore_mode_time_spent"}},
        {[] { return std::make_unique<DinoLockModeAnalyticsData>(); },
         "LockModeData",
         {"lock_mode_models_seen", "lock_mode_models_seen_count", "lock_mode_time_spent_on_models",
          "lock_mode_came_from", "lock_mode_roar_heard_count", "lock_mode_grunt_heard_count",
          "lock_mode_walk_taps_count", "lock_mode_about_me_tab_count", "lock_mode_length_tab_count",
          "lock_mode_height_tab_count", "lock_mode_weight_tab_count", "lock_mode_diet_tab_count",
          "lock_mode_pronunciation_tab_count", "lock_mode_funfacts_tab_count", "lock_mode_audios_tab_count",
          "lock_mode_walk_tab_count", "lock_mode_funfacts_found", "lock_mode_is_maximised", "lock_mode_time_spent"}},
        {[] { return std::make_unique<DinoCatalogueModeAnalytics>(); },
         "CatalogueData",
         {"catalogue_mode_models_clicked_for_ar", "catalogue_mode_models_clicked_for_ar_count",
          "catalogue_mode_models_success_in_ar", "catalogue_mode_models_details_seen",
          "catalogue_mode_models_details_seen_count", "catalogue_mode_time_spent_in_details",
          "catalogue_mode_time_spent_to_find_model_in_ar", "catalogue_mode_time_spent"}},
        {[] { return std::make_unique<DinoStoryModeAnalytics>(); },
         "StoryData",
         {"story_mode_story_ids_started", "story_mode_stories_started_count", "story_mode_story_ids_completed",
          "story_mode_stories_completed_count", "story_mode_current_stories", "story_mode_interactions_shown",
          "story_mode_interactions_wrong", "story_mode_interactions_solved", "story_mode_interactions_skipped",
          "story_mode_time_spent_in_story", "story_mode_ar_interactions_shown", "story_mode_ar_interactions_solved",
          "story_mode_time_spent_to_find_model_in_ar", "story_mode_time_spent"}},
        {[] { return std::make_unique<DinoARKitModeAnalyticsData>(); },
         "ARKitModeData",
         {"arkit_mode_models_seen", "arkit_mode_models_seen_count", "arkit_mode_feed_icon_count",
          "arkit_mode_length_icon_count", "arkit_mode_hheight_icon_count", "arkit_mode_walk_icon_count",
          "arkit_mode_snapshot_count", "arkit_mode_time_spent"}},
        {[] { return std::make_unique<DinoSessionInfoAnalyticsData>(); },
         "SessionInfo",
         {"session_length", "explore_played", "stories_played", "catalogue_played", "lockmode_played",
          "arkitmode_played", "lifetime_explore_markers_tracked", "lifetime_explore_models_tracked",
          "lifetime_stories_started", "lifetime_stories_completed", "lifetime_stories_interactions_solved",
          "lifetime_catalogue_models_unlocked", "lifetime_catalogue_models_seen", "arkit_supported"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DinoAnalyticsData> record = c.make();
        EXPECT_EQ(record->EventName(), c.event);
        EXPECT_FALSE(record->SendEvent()) << c.event;
        EXPECT_TRUE(record->GetData().empty()) << c.event;
        // The mark alone brings out the full key set, although nothing has been collected yet. A
        // mode that was entered without any activity therefore still reports all its properties.
        record->SetSendEvent(true);
        EXPECT_EQ(Keys(record->GetData()), c.keys) << c.event;
        // The reset drops the mark along with the collected values, so the record falls silent
        // until it is marked again.
        record->ResetAllData();
        EXPECT_FALSE(record->SendEvent()) << c.event;
        EXPECT_TRUE(record->GetData().empty()) << c.event;
    }
}

// Every property of every record with a value of its own, as the analytics client gets it:
// the kind of each value ("s" text, "f" float, "i" integer, "b" flag) is part of what is sent.
TEST_F(AnalyticsRecordsTest, EveryRecordSendsEachPropertyAsItsKindOfValue) {
    // Flattens a record into one string of key, kind letter and JSON value, each followed by a
    // space, so one comparison covers order, kind and content. A marker count of 2 becomes
    // "explore_mode_marker_count=i2 ", while text keeps its JSON quotes.
    auto sent = [](const DinoAnalyticsData& a_refRecord) {
        std::string text;
        for (const auto& [key, value] : Helper::ConvertDictionaryToAnalyticsValue(a_refRecord.GetData())) {
            // Indexed by the variant's active alternative, so the letters must stay in the order
            // of AnalyticsValue's alternatives. Reordering the variant would print wrong letters,
            // and an alternative beyond these seven would read past the end of the array.
            const char* kinds[] = {"-", "s", "f", "d", "i", "u", "b"};
            text += key + "=" + kinds[value.index()] + AnalyticsClient::ToJson(value).dump() + " ";
        }
        return text;
    };

    DinoExploreModeAnalyticsData explore;
    explore.SetSendEvent(true);
    // The ids go out as one text and the count follows from the list: {3, 11} gives "3,11" and 2.
    explore.ListOfMarkerIDsScanned = {3, 11};
    // Halves and quarters are exact in binary floating point, so the times used here print without
    // rounding digits.
    explore.TimeSpendInMinutes = 1.5f;
    EXPECT_EQ(sent(explore),
              "explore_mode_markers_scanned=s\"3,11\" explore_mode_marker_count=i2 "
              "explore_mode_time_spent=f1.5 ");

    DinoLockModeAnalyticsData lockMode;
    lockMode.SetSendEvent(true);
    lockMode.ListOfModelIDsSeen = {12, 13};
    // One time for two models: each list is joined on its own, so "0.5" goes out beside "12,13"
    // with no padding for the second model.
    lockMode.ListOfTimeSpentPerModel = {0.5f};
    // The states are sent by name, not by number, so renaming an enumerator's text would change
    // the reported data.
    lockMode.ListOfWhereUserCameFrom = {DinoGameStates::Explore, DinoGameStates::Catalogue};
    // Gives each list a different number from 1 to 13, so a value sent under the wrong key shows
    // up. Pronunciation gets 8 and diet gets 9, but the record sends diet first, which is why 9
    // stands before 8 in the expected text.
    int count = 0;
    for (auto* list : {&lockMode.ListOfRoarAudioHeardPerModel, &lockMode.ListOfGruntAudioHeardPerModel,
                       &lockMode.ListOfWalkTapsPerModel, &lockMode.ListOfAboutMeTabClickedCount,
                       &lockMode.ListOfLengthTabClickedCount, &lockMode.ListOfHeightTabClickedCount,
                       &lockMode.ListOfWeightTabClickedCount, &lockMode.ListOfPronunciationTabClickedCount,
                       &lockMode.ListOfDietTabClickedCount, &lockMode.ListOfFunFactsTabClickedCount,
                       &lockMode.ListOfAudiosTabClickedCount, &lockMode.ListOfWalkTabClickedCount,
                       &lockMode.ListOfCountOfFunFactsFoundAndClicked}) {
        list->push_back(++count);
    }
    lockMode.IsMaximised = true;
    lockMode.TimeSpendInMinutes = 2.5f;
    EXPECT_EQ(sent(lockMode),
              "lock_mode_models_seen=s\"12,13\" lock_mode_models_seen_count=i2 "
              "lock_mode_time_spent_on_models=s\"0.5\" lock_mode_came_from=s\"Explore,Catalogue\" "
              "lock_mode_roar_heard_count=s\"1\" lock_mode_grunt_heard_count=s\"2\" "
              "lock_mode_walk_taps_count=s\"3\" lock_mode_about_me_tab_count=s\"4\" "
              "lock_mode_length_tab_count=s\"5\" lock_mode_height_tab_count=s\"6\" "
              "lock_mode_weight_tab_count=s\"7\" lock_mode_diet_tab_count=s\"9\" "
              "lock_mode_pronunciation_tab_count=s\"8\" lock_mode_funfacts_tab_count=s\"10\" "
              "lock_mode_audios_tab_count=s\"11\" lock_mode_walk_tab_count=s\"12\" "
              "lock_mode_funfacts_found=s\"13\" lock_mode_is_maximised=btrue lock_mode_time_spent=f2.5 ");

    DinoCatalogueModeAnalytics catalogue;
    catalogue.SetSendEvent(true);
    catalogue.ListOfModelIDsClickedForAR = {4};
    // Flags inside a list are joined as capitalised text, "True", whereas a single flag such as
    // IsMaximised stays a real boolean and prints as btrue.
    catalogue.ListOfModelSuccessfullyFoundInAR = {true};
    catalogue.ListOfModelIDsClickedForDetails = {5, 6};
    // A whole number in a float list is written without a decimal part, hence "0.25,1" and not
    // "0.25,1.0".
    catalogue.ListOfTimeSpentPerModelInDetailView = {0.25f, 1};
    catalogue.ListOfTimeSpentToFindModelInAR = {0.75f};
    catalogue.TimeSpendInMinutes = 3.5f;
    EXPECT_EQ(sent(catalogue),
              "catalogue_mode_models_clicked_for_ar=s\"4\" catalogue_mode_models_clicked_for_ar_count=i1 "
              "catalogue_mode_models_success_in_ar=s\"True\" catalogue_mode_models_details_seen=s\"5,6\" "
              "catalogue_mode_models_details_seen_count=i2 "
              "catalogue_mode_time_spent_in_details=s\"0.25,1\" "
              "catalogue_mode_time_spent_to_find_model_in_ar=s\"0.75\" catalogue_mode_time_spent=f3.5 ");

    DinoStoryModeAnalytics story;
    story.SetSendEvent(true);
    // Two stories started and one completed give the counts 2 and 1, so a count taken from the
    // wrong list would be noticed.
    story.ListOfStoryIDsStarted = {1, 2};
    story.ListOfStoryIDsCompleted = {1};
    story.ListOfCurrentStoryIDs = {2};
    story.ListOfNumberOfInteractionsShown = {4};
    story.ListOfNumberOfWrongInteractions = {5};
    story.ListOfNumberOfInteractionsSolved = {6};
    story.ListOfNumberOfInteractionsSkipped = {7};
    story.TimeTakenPerStory = {0.5f};
    story.ListOfNumberofARInteractionsShown = {8};
    story.ListOfNumberofARInteractionsSolved = {9};
    story.ListOfTimeTakenPerARInteraction = {1.25f};
    story.TimeSpendInMinutes = 4.5f;
    EXPECT_EQ(sent(story),
              "story_mode_story_ids_started=s\"1,2\" story_mode_stories_started_count=i2 "
              "story_mode_story_ids_completed=s\"1\" story_mode_stories_completed_count=i1 "
              "story_mode_current_stories=s\"2\" story_mode_interactions_shown=s\"4\" "
              "story_mode_interactions_wrong=s\"5\" story_mode_interactions_solved=s\"6\" "
              "story_mode_interactions_skipped=s\"7\" story_mode_time_spent_in_story=s\"0.5\" "
              "story_mode_ar_interactions_shown=s\"8\" story_mode_ar_interactions_solved=s\"9\" "
              "story_mode_time_spent_to_find_model_in_ar=s\"1.25\" story_mode_time_spent=f4.5 ");

    // Gives its properties without SetSendEvent(true), unlike the records above, because its
    // counters are above zero. It also sends no time spent.
    DinoStoryModeDeepDiveAnalytics deepDive;
    deepDive.StoryCutInteractionStartedCounter = 3;
    deepDive.StoryCutInteractionSuccessCounter = 2;
    deepDive.StoryCutInteractionFailureCounter = 1;
    EXPECT_EQ(sent(deepDive),
              "story_mode_deepdive_cut_interaction_started=i3 "
              "story_mode_deepdive_cut_interaction_success=i2 "
              "story_mode_deepdive_cut_interaction_failed=i1 ");

    DinoARKitModeAnalyticsData arkit;
    arkit.SetSendEvent(true);
    arkit.TimeSpendInMinutes = 5.5f;
    // The same model seen twice stays in the list twice and counts as 2; nothing removes
    // duplicates.
    arkit.ListOfModelIDsSeen = {7, 7};
    // Clicks are single totals here, not lists per model as in lock mode, so they are sent as
    // integers rather than joined text.
    arkit.FeedMeIconClickCount = 1;
    arkit.LengthIconClickCount = 2;
    arkit.HeightIconClickCount = 3;
    arkit.FreeWalkIconClickCount = 4;
    arkit.SnapshotClicked = 5;
    EXPECT_EQ(sent(arkit),
              "arkit_mode_models_seen=s\"7,7\" arkit_mode_models_seen_count=i2 "
              "arkit_mode_feed_icon_count=i1 arkit_mode_length_icon_count=i2 "
              "arkit_mode_hheight_icon_count=i3 arkit_mode_walk_icon_count=i4 "
              "arkit_mode_snapshot_count=i5 arkit_mode_time_spent=f5.5 ");

    DinoSessionInfoAnalyticsData session;
    session.SetSendEvent(true);
    session.TimeSpendInMinutes = 6.5f;
    // The flags that are set alternate with ones left false in the order of sending (explore,
    // stories, catalogue, lock mode, ARKit), so swapping two neighbours would change the expected
    // text.
    session.ExplorePlayed = true;
    session.CataloguePlayed = true;
    session.ARKitModePlayed = true;
    session.IsARKitSupported = true;
    // Lifetime counts are raised through methods because they are kept in preferences, not in
    // fields a test could set. One call gives 1 and two calls give 2; the zeros expected for the
    // rest need preferences without earlier counts.
    session.UpdateLifeTimeExploreMarkersTracked();
    session.UpdateLifeTimeCatalogueModelsSeen();
    session.UpdateLifeTimeCatalogueModelsSeen();
    EXPECT_EQ(sent(session),
              "session_length=f6.5 explore_played=btrue stories_played=bfalse catalogue_played=btrue "
              "lockmode_played=bfalse arkitmode_played=btrue lifetime_explore_markers_tracked=i1 "
              "lifetime_explore_models_tracked=i0 lifetime_stories_started=i0 "
              "lifetime_stories_completed=i0 lifetime_stories_interactions_solved=i0 "
              "lifetime_catalogue_models_unlocked=i0 lifetime_catalogue_models_seen=i2 "
              "arkit_supported=btrue ");
}

// Builds the record in steps, as a visit to two models would, instead of filling the lists by hand
// as the test above does.
TEST_F(AnalyticsRecordsTest, LockModeListsArePerModelAndJoinedWithoutSpaces) {
    DinoLockModeAnalyticsData record;
    record.SetSendEvent(true);
    StartLockModeModel(record, 12, DinoGameStates::Explore);
    StartLockModeModel(record, 7, DinoGameStates::Catalogue);
    // Counts on the last entry, the model opened most recently. The click comes after model 7 was
    // added, so model 12 keeps 0 and the text is "0,1".
    record.OnAboutMeTabClicked();
    // Times follow the order of the ids: 0.5 belongs to model 12 and 1.25 to model 7.
    record.ListOfTimeSpentPerModel = {0.5f, 1.25f};
    record.TimeSpendInMinutes = 2.5f;

    const AnalyticsDictionary data = record.GetData();
    EXPECT_EQ(Sent(data, "lock_mode_models_seen"), AnalyticsValue(std::string("12,7")));
    // Variants are equal only if they hold the same alternative, so the int32_t matters: the same
    // number as a float or an unsigned value would not match.
    EXPECT_EQ(Sent(data, "lock_mode_models_seen_count"), AnalyticsValue(std::int32_t{2}));
    EXPECT_EQ(Sent(data, "lock_mode_about_me_tab_count"), AnalyticsValue(std::string("0,1")));
    EXPECT_EQ(Sent(data, "lock_mode_roar_heard_count"), AnalyticsValue(std::string("0,0")));
    EXPECT_EQ(Sent(data, "lock_mode_came_from"), AnalyticsValue(std::string("Explore,Catalogue")));
    EXPECT_EQ(Sent(data, "lock_mode_time_spent_on_models"), AnalyticsValue(std::string("0.5,1.25")));
    EXPECT_EQ(Sent(data, "lock_mode_is_maximised"), AnalyticsValue(false));
    EXPECT_EQ(Sent(data, "lock_mode_time_spent"), AnalyticsValue(2.5f));
}

// Before a model has been opened there is no last slot to count on. The method must not add one
// itself, since that would shift the list against the model ids.
TEST_F(AnalyticsRecordsTest, CountingWithoutAModelEntryWarnsAndChangesNothing) {
    DinoLockModeAnalyticsData record;
    record.OnWalkTabClicked();
    EXPECT_TRUE(record.ListOfWalkTabClickedCount.empty());
    // Compares the whole list of warnings, so a second, unexpected warning would fail the test
    // too.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "WWWWWWWWWW :: [DinoLockModeAnalyticsData/OnWalkTabClicked] : No model entry to count on"}));
}

TEST_F(AnalyticsRecordsTest, CatalogueOutcomesAndStoryListsAreSentAsText) {
    DinoCatalogueModeAnalytics catalogue;
    catalogue.SetSendEvent(true);
    catalogue.ListOfModelIDsClickedForAR = {4, 4};
    catalogue.ListOfModelSuccessfullyFoundInAR = {false, false};
    // The result of an AR search starts as false and is turned to true through the last element.
    // Model 4 was clicked twice, so only the position tells the attempts apart: the first stays
    // False and the second becomes True.
    catalogue.ListOfModelSuccessfullyFoundInAR.back() = true;
    AnalyticsDictionary data = catalogue.GetData();
    EXPECT_EQ(Sent(data, "catalogue_mode_models_success_in_ar"), AnalyticsValue(std::string("False,True")));
    EXPECT_EQ(Sent(data, "catalogue_mode_models_clicked_for_ar_count"), AnalyticsValue(std::int32_t{2}));
    EXPECT_EQ(Sent(data, "catalogue_mode_time_spent_in_details"), AnalyticsValue(std::string("")));

    DinoStoryModeAnalytics story;
    story.SetSendEvent(true);
    story.ListOfStoryIDsStarted = {3};
    story.TimeTakenPerStory = {0.75f};
    data = story.GetData();
    EXPECT_EQ(Sent(data, "story_mode_story_ids_started"), AnalyticsValue(std::string("3")));
    // A count whose list was never filled is still sent, as an integer 0.
    EXPECT_EQ(Sent(data, "story_mode_stories_completed_count"), AnalyticsValue(std::int32_t{0}));
    EXPECT_EQ(Sent(data, "story_mode_time_spent_in_story"), AnalyticsValue(std::string("0.75")));
}

// SetSendEvent(true) does not make this record ready while its three counters are zero, so a visit
// without any cut interaction produces no event.
TEST_F(AnalyticsRecordsTest, CutInteractionRecordIsSentOnlyWithACounterAboveZero) {
    DinoStoryModeDeepDiveAnalytics record;
    record.SetSendEvent(true);
    EXPECT_FALSE(record.SendEvent());
    SendAsModeDoes(record);
    EXPECT_TRUE(AnalyticsClient::Tracked().empty());

    // The send above has already reset the record and it is not marked again, so the counter alone
    // makes it ready here.
    record.StoryCutInteractionFailureCounter = 2;
    EXPECT_TRUE(record.SendEvent());
    SendAsModeDoes(record);
    const AnalyticsEvent* event = LastEvent("StoryDataDeepDive");
    // Stops the test if the event was not captured, before the pointer is used below.
    ASSERT_NE(event, nullptr);
    // Once one counter is above zero the other ones go out as well, including those still at 0.
    EXPECT_EQ(event->properties.at("story_mode_deepdive_cut_interaction_started"), AnalyticsValue(std::int32_t{0}));
    EXPECT_EQ(event->properties.at("story_mode_deepdive_cut_interaction_failed"), AnalyticsValue(std::int32_t{2}));
    // One flush, made when one event had been tracked: each position is the number of events
    // captured so far.
    EXPECT_EQ(AnalyticsClient::FlushPositions(), (std::vector<size_t>{1}));
    // The reset after sending put the counters back to zero, which makes the record unready again.
    EXPECT_FALSE(record.SendEvent());
}

// Marker 3 is scanned twice and kept twice, so the text is "3,11,3" and the count 3: the record
// lists scans, not distinct markers.
TEST_F(AnalyticsRecordsTest, ModeRecordCollectsAcrossVisitsUntilThePauseSendsAndResetsIt) {
    DinoExploreModeAnalyticsData record;
    record.SetSendEvent(true);
    record.ListOfMarkerIDsScanned.push_back(3);
    record.ListOfMarkerIDsScanned.push_back(11);
    record.ListOfMarkerIDsScanned.push_back(3);
    record.TimeSpendInMinutes = 1.5f;
    SendAsModeDoes(record);
    const AnalyticsEvent* event = LastEvent("ExploreModeData");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->properties.at("explore_mode_markers_scanned"), AnalyticsValue(std::string("3,11,3")));
    EXPECT_EQ(event->properties.at("explore_mode_marker_count"), AnalyticsValue(std::int32_t{3}));
    EXPECT_EQ(event->properties.at("explore_mode_time_spent"), AnalyticsValue(1.5f));
    // The captured event keeps its own values, so emptying the record does not touch what was
    // sent.
    EXPECT_TRUE(record.ListOfMarkerIDsScanned.empty());

    // Not marked to be sent again: the next pause sends nothing.
    SendAsModeDoes(record);
    EXPECT_EQ(AnalyticsClient::Tracked().size(), 1u);
}

// Updates go straight to preferences, so a record created later continues from the stored numbers.
// This test raises counts in one run and reads them in the next.
TEST_F(AnalyticsRecordsTest, LifetimeCountersLiveInPreferencesAcrossRuns) {
    {
        // The inner block destroys this record before the restart, so preferences are the only way
        // its counts can reach the second one.
        DinoSessionInfoAnalyticsData earlier;
        for (int i = 0; i < 3; ++i) earlier.UpdateLifeTimeStoriesStarted();
        earlier.UpdateLifeTimeExploreModelsClicked();
    }
    // This counter's key carries a prefix that the five keys checked at the end do not have.
    // Making it uniform would restart the count from zero for existing installations.
    EXPECT_EQ(Prefs::GetInt("m_iLifeTimeStoriesStarted"), 3);
    EXPECT_FALSE(Prefs::HasKey("LifeTimeStoriesStarted"));
    // Writes the counts out before Boot() begins the next run, so the test does not depend on
    // values held only in memory.
    Prefs::Save();
    Boot();

    DinoSessionInfoAnalyticsData record;
    record.SetSendEvent(true);
    record.UpdateLifeTimeStoriesStarted();
    record.UpdateLifeTimeExploreMarkersTracked();
    record.UpdateLifeTimeStoriesCompleted();
    record.UpdateLifeTimeStoriesInteractionsSolved();
    record.UpdateLifeTimeCatalogueModelsUnlocked();
    record.UpdateLifeTimeCatalogueModelsSeen();
    const AnalyticsDictionary data = record.GetData();
    // Three starts from the earlier run plus one from this run make 4.
    EXPECT_EQ(Sent(data, "lifetime_stories_started"), AnalyticsValue(std::int32_t{4}));
    // Not updated in this run, so the 1 can only come from the stored count.
    EXPECT_EQ(Sent(data, "lifetime_explore_models_tracked"), AnalyticsValue(std::int32_t{1}));
    // Checks the storage keys, which are separate from the names of the sent properties; the key
    // is added to the message to show which one failed.
    for (const char* key : {"LifeTimeExploreMarkersTracked", "LifeTimeStoriesCompleted",
                            "LifeTimeStoriesInteractionsSolved", "LifeTimeCatalogueModelsUnlocked",
                            "LifeTimeCatalogueModelsSeen"}) {
        EXPECT_EQ(Prefs::GetInt(key), 1) << key;
    }
    EXPECT_EQ(Sent(data, "lifetime_catalogue_models_seen"), AnalyticsValue(std::int32_t{1}));
}

// The session record is not reset between background and return, so its flags build up over the
// whole session while the time starts over with each return.
TEST_F(AnalyticsRecordsTest, SessionRecordAcrossBackgroundAndReturn) {
    DinoSessionInfoAnalyticsData record;
    record.SetSendEvent(true);
    record.IsARKitSupported = true;
    Stopwatch session;
    session.Start();

    // The watch is stopped before it is read. Unlike SendAsModeDoes, this neither flushes within
    // Track nor resets the record afterwards.
    auto pause = [&] {
        session.Stop();
        record.TimeSpendInMinutes = static_cast<float>(session.TotalMinutes());
        MintaloomAnalyticsManager::Track(record.EventName(), record.GetData(), false);
        // The expected flush positions 1, 1 and 2 come from this flush after the first event, the
        // one in resume with nothing new tracked, and this one again after the second event.
        AnalyticsClient::Flush();
    };
    auto resume = [&] {
        AnalyticsClient::Flush();
        // Without the reset the second event would report the earlier 90 seconds again on top of
        // the new 30.
        session.Reset();
        session.Start();
        record.SetSendEvent(true);
    };

    record.ExplorePlayed = true;
    StepSeconds(90);
    Application::Pause();
    pause();
    // Background time falls between the watch's stop and its restart, so it appears in neither
    // event.
    Application::AdvanceBackgroundTime(600);
    Application::Resume();
    resume();
    record.LockModePlayed = true;
    StepSeconds(30);
    pause();

    // Collected after the last track, so that no later event can move the captured ones while
    // these pointers are in use.
    std::vector<const AnalyticsEvent*> sessions;
    for (const auto& event : AnalyticsClient::Tracked()) {
        if (event.name == "SessionInfo") sessions.push_back(&event);
    }
    ASSERT_EQ(sessions.size(), 2u);
    // 90 seconds are 1.5 minutes and 30 seconds are 0.5. The tolerance of 0.001 minutes allows
    // 0.06 seconds of stepping error, and std::get throws if the length is not sent as a float.
    EXPECT_NEAR(std::get<float>(sessions[0]->properties.at("session_length")), 1.5f, 1e-3f);
    EXPECT_NEAR(std::get<float>(sessions[1]->properties.at("session_length")), 0.5f, 1e-3f);
    // Lock mode was entered after the first event, which keeps the values it was tracked with.
    EXPECT_EQ(sessions[0]->properties.at("lockmode_played"), AnalyticsValue(false));
    EXPECT_EQ(sessions[1]->properties.at("explore_played"), AnalyticsValue(true));
    EXPECT_EQ(sessions[1]->properties.at("lockmode_played"), AnalyticsValue(true));
    EXPECT_EQ(sessions[1]->properties.at("arkit_supported"), AnalyticsValue(true));
    // The session event is not flushed with its track; the flush after it is separate.
    EXPECT_EQ(AnalyticsClient::FlushPositions(), (std::vector<size_t>{1, 1, 2}));

    // Clears what was played during the session but keeps ARKit support, which does not change
    // with what the user did.
    record.ResetAllData();
    EXPECT_FALSE(record.ExplorePlayed);
    EXPECT_TRUE(record.IsARKitSupported);
}

}  // namespace
