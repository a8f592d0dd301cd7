/*
 * Checks the static analytics manager against a client that records what it receives: how values
 * are converted, which calls flush, and when the player's id is attached. The id is kept in the
 * prefs and so outlives a run, while identifying happens at most once per run. It happens either
 * on the manager's first use, if the client is ready by then, or later through an
 * AnalyticsIdBinder that waits for the client over the frames. The order of boot, first use and
 * binder therefore decides each result, and tests choose the frame at which the client becomes
 * ready before they boot.
 */
#include "tests/core/CoreBehaviourFixture.h"

#include "core/AnalyticsIdBinder.h"
#include "core/DinoGameStates.h"
#include "core/Helper.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Prefs.h"

#include <cstdint>
#include <regex>

using namespace engine;
using Mintaloom::AnalyticsIdBinder;
using Mintaloom::MintaloomAnalyticsManager;

namespace {

class AnalyticsFacadeTest : public CoreBehaviourFixture {
protected:
    // The frame is read from the settings, so it must be set before Boot. Calling this a second
    // time within a test begins a new run.
    void BootWithClientReadyAtFrame(int64_t frame) {
        settings.analyticsReadyFrame = frame;
        Boot();
    }

    // Reads the prefs directly, because GetUUID would create an id when none is stored and so hide
    // its absence.
    static std::string StoredId() { return Prefs::GetString("Mintaloom_Distinct_ID"); }
};

// The type held in the std::any decides, not whether the value would fit: a 64-bit 5 comes out
// empty although 32 bits could hold it.
TEST_F(AnalyticsFacadeTest, ValuesConvertByTheirExactTypeOnly) {
    struct Case {
        const char* what;
        std::any in;
        AnalyticsValue out;
    };
    // 4000000000 is beyond the signed 32-bit range, so it shows that unsigned values keep their
    // type. The last six rows are types without a counterpart and must give the empty value.
    const std::vector<Case> cases = {
        {"text", std::string("english"), std::string("english")},
        {"text literal", "german", std::string("german")},
        {"32-bit float", 0.5f, 0.5f},
        {"64-bit float", 0.25, 0.25},
        {"32-bit signed", std::int32_t{-3}, std::int32_t{-3}},
        {"32-bit unsigned", std::uint32_t{4000000000u}, std::uint32_t{4000000000u}},
        {"flag", true, true},
        {"64-bit signed", std::int64_t{5}, AnalyticsValue{}},
        {"64-bit unsigned", std::uint64_t{5}, AnalyticsValue{}},
        {"16-bit", std::int16_t{2}, AnalyticsValue{}},
        {"list", std::vector<int>{1, 2}, AnalyticsValue{}},
        {"enumeration", Zentor::Dino::DinoGameStates::Explore, AnalyticsValue{}},
        {"nothing", std::any{}, AnalyticsValue{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::ConvertSingleObjectToAnalyticsValue(c.in), c.out) << c.what;
    }
}

TEST_F(AnalyticsFacadeTest, UnsupportedPropertiesGoOutEmptyAndTheRestInOrder) {
    MintaloomAnalyticsManager::Track("LanguageSelected",
                                     {{"language_selected", std::string("korean")},
                                      {"ids", std::vector<int>{1, 2}},
                                      {"big", std::int64_t{7}},
                                      {"count", 3}},
                                     false);
    const AnalyticsEvent* event = LastEvent("LanguageSelected");
    ASSERT_NE(event, nullptr);
    // An unsupported value does not drop its property: the key stays in its place with an empty
    // value, and the order is the one the caller gave.
    EXPECT_EQ(KeysOf(event->properties), (std::vector<std::string>{"language_selected", "ids", "big", "count"}));
    EXPECT_EQ(event->properties.at("language_selected"), AnalyticsValue(std::string("korean")));
    EXPECT_EQ(event->properties.at("ids"), AnalyticsValue{});
    EXPECT_EQ(event->properties.at("big"), AnalyticsValue{});
    // A plain 3 is an int, which is 32 bits wide here, so it passes where the 64-bit 7 above did
    // not.
    EXPECT_EQ(event->properties.at("count"), AnalyticsValue(std::int32_t{3}));
}

TEST_F(AnalyticsFacadeTest, OnlyAForcedTrackFlushes) {
    MintaloomAnalyticsManager::Track("Quiet", false);
    MintaloomAnalyticsManager::Track("QuietWithProps", {{"a", 1}}, false);
    EXPECT_TRUE(AnalyticsClient::FlushPositions().empty());
    MintaloomAnalyticsManager::Track("Loud", true);
    MintaloomAnalyticsManager::Track("LoudWithProps", {{"a", 1}}, true);
    // Two quiet events come first, so the forced ones are the third and fourth, and each flushes
    // right after itself: positions 3 and 4.
    EXPECT_EQ(AnalyticsClient::FlushPositions(), (std::vector<size_t>{3, 4}));
}

TEST_F(AnalyticsFacadeTest, DistinctIdIsMadeOnFirstUseAndKeptAcrossRuns) {
    EXPECT_FALSE(Prefs::HasKey("Mintaloom_Distinct_ID"));
    const std::string id = MintaloomAnalyticsManager::GetUUID();
    // Thirty-two lowercase hex digits, without the dashes often seen in a UUID.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(StoredId(), id);

    // Saved before the second boot, which stands for the next run: the same id has to come back
    // from storage.
    Prefs::Save();
    Boot();
    EXPECT_EQ(MintaloomAnalyticsManager::GetUUID(), id);
    // Making a new id only returns it. The stored one must stay as it was, or the player would
    // change identity.
    EXPECT_EQ(MintaloomAnalyticsManager::GenerateDistinctID().size(), 32u);
    EXPECT_EQ(StoredId(), id);
}

TEST_F(AnalyticsFacadeTest, ClientReadyAtFirstUseIdentifiesOnceThere) {
    BootWithClientReadyAtFrame(0);
    // This call is the manager's first use and finds the client ready, so it identifies before
    // sending; that is why the event itself is already marked as identified.
    MintaloomAnalyticsManager::Track("First", false);
    const std::string id = StoredId();
    EXPECT_EQ(AnalyticsClient::Identifies(), (std::vector<std::string>{id}));
    EXPECT_EQ(AnalyticsClient::SuperProperties().at("UUID"), AnalyticsValue(id));
    EXPECT_TRUE(LastEvent("First")->identified);

    // From here on come the other ways that might identify again: registering, a forced track, the
    // direct call, and a binder given five frames. The count must stay at 1.
    MintaloomAnalyticsManager::Register("Grade", std::string("Grade_1"));
    MintaloomAnalyticsManager::Track("Second", {{"x", 1}}, true);
    MintaloomAnalyticsManager::SetAnalyticsId();
    GameObject::Create("Binder")->AddComponent<AnalyticsIdBinder>();
    for (int i = 0; i < 5; ++i) Application::StepFrame();
    EXPECT_EQ(AnalyticsClient::Identifies().size(), 1u);

    // Every run identifies once again, with the same id.
    Prefs::Save();
    BootWithClientReadyAtFrame(0);
    MintaloomAnalyticsManager::Track("NextRun", false);
    // The record starts afresh with the boot, so a single entry means one identify in this run,
    // with the id of the run before.
    EXPECT_EQ(AnalyticsClient::Identifies(), (std::vector<std::string>{id}));
}

TEST_F(AnalyticsFacadeTest, BinderIdentifiesOnceWhenTheClientBecomesReady) {
    BootWithClientReadyAtFrame(3);
    GameObject::Create("Binder")->AddComponent<AnalyticsIdBinder>();
    // The first use comes before the client is ready, so it cannot identify. That is left to the
    // binder, and this event stays unidentified even afterwards.
    MintaloomAnalyticsManager::Track("Early", false);
    EXPECT_TRUE(AnalyticsClient::Identifies().empty());

    ASSERT_TRUE(StepUntil([] { return !AnalyticsClient::Identifies().empty(); }, 10));
    // The binder acts in the very frame the client becomes ready, not one later.
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_EQ(AnalyticsClient::Identifies(), (std::vector<std::string>{StoredId()}));
    EXPECT_EQ(AnalyticsClient::SuperProperties().at("UUID"), AnalyticsValue(StoredId()));

    MintaloomAnalyticsManager::Track("Late", false);
    // A direct call after the binder has done its work adds no second identify.
    MintaloomAnalyticsManager::SetAnalyticsId();
    StepFrames(5);
    EXPECT_EQ(AnalyticsClient::Identifies().size(), 1u);
    EXPECT_FALSE(LastEvent("Early")->identified);
    EXPECT_TRUE(LastEvent("Late")->identified);
}

TEST_F(AnalyticsFacadeTest, TrackAndRegisterNeverIdentify) {
    BootWithClientReadyAtFrame(2);
    // Spends the first use while the client is not ready, and no binder exists here. The client is
    // ready after the four frames, yet later tracks and registers must not make up for the missed
    // identify.
    MintaloomAnalyticsManager::Track("BeforeReady", false);
    StepFrames(4);
    ASSERT_TRUE(AnalyticsClient::IsInitialized());
    MintaloomAnalyticsManager::Track("AfterReady", true);
    MintaloomAnalyticsManager::Register("HasGlobe", true);
    MintaloomAnalyticsManager::Track("WithProps", {{"a", 1}}, false);
    EXPECT_TRUE(AnalyticsClient::Identifies().empty());
    // The UUID property is set together with the identify, so it is missing too, while an ordinary
    // registered property still arrives.
    EXPECT_EQ(AnalyticsClient::SuperProperties().count("UUID"), 0u);
    EXPECT_EQ(AnalyticsClient::SuperProperties().at("HasGlobe"), AnalyticsValue(true));
}

TEST_F(AnalyticsFacadeTest, ALaterBinderRemovesItselfAndTheFirstStays) {
    GameObject* first = GameObject::Create("Binder");
    first->AddComponent<AnalyticsIdBinder>();
    GameObject* second = GameObject::Create("Binder (copy)");
    second->AddComponent<AnalyticsIdBinder>();
    // Taken before the frame is stepped, because the raw pointer must not be used once the object
    // is destroyed; the Ref can still be asked whether it lives.
    Ref<GameObject> secondRef(second);
    StepFrames(1);
    // The whole second object goes, not just its binder, and Instance still leads to the first.
    EXPECT_FALSE(secondRef.IsAlive());
    ASSERT_TRUE(AnalyticsIdBinder::Instance.IsAlive());
    EXPECT_EQ(AnalyticsIdBinder::Instance.Get()->GetGameObject(), first);
}

}  // namespace
