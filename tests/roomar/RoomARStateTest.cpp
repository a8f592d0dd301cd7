/*
 * Checks the mode as a state of the game: entering and leaving it, the analytics it sends, and how
 * it copes with a device without plane AR. A request to the controller changes state, music and
 * base scene at once, while the room scene is loaded or unloaded over the following frames, so
 * tests check the first group before stepping and the second after it. Analytics events go out
 * when the app pauses, not when the mode is left.
 */
#include "tests/roomar/RoomARFixture.h"

#include "core/ARSessionCheckAvailability.h"
#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/Scene.h"
#include "engine/device/Packages.h"
#include "engine/scene/SceneManager.h"

namespace {

using Zentor::Dino::DinoGameStates;
using RoomARState = RoomARFixture;

// Picks the room mode's events out of everything tracked. The pointers lead into the analytics
// client's own list, so the result is fetched again after a new event instead of being kept.
std::vector<const engine::AnalyticsEvent*> RoomEvents() {
    std::vector<const engine::AnalyticsEvent*> events;
    for (const auto& event : engine::AnalyticsClient::Tracked()) {
        if (event.name == "ARKitModeData") events.push_back(&event);
    }
    return events;
}

// Gives -1 when the property is missing or is not a 32-bit integer. A count that was sent as 0
// therefore stays distinct from one that was not sent.
int Integer(const engine::AnalyticsEvent& a_refEvent, const std::string& a_strKey) {
    auto it = a_refEvent.properties.find(a_strKey);
    const int32_t* value = it != a_refEvent.properties.end() ? std::get_if<int32_t>(&it->second) : nullptr;
    return value != nullptr ? *value : -1;
}

TEST_F(RoomARState, EnteringLoadsTheSceneOverTheHiddenBaseAndHomeUnloadsItAndShowsTheBaseAgain) {
    BootApp();
    BuildBase();
    // Cleared first, so the true found after the request must come from entering the mode.
    controller->SessionInfoAnalytics()->ARKitModePlayed = false;
    controller->RequestChangeState(DinoGameStates::ARKitMode);
    EXPECT_TRUE(HasTranscript("audio play dino-game-ar-bg-music volume 0.3 loop 1"));
    EXPECT_TRUE(roomState->ARKitModeAnalytics.SendEvent());
    EXPECT_TRUE(controller->SessionInfoAnalytics()->ARKitModePlayed);
    EXPECT_FALSE(baseScreen->ActiveSelf());
    StepFrames(3);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "ARKitMain");
    ASSERT_NE(Manager(), nullptr);
    ASSERT_NE(UI(), nullptr);

    StepSeconds(1);
    UI()->homeButton.Get()->Press();
    // State and base screen are checked before any step, as they change within the button press.
    // The unloading needs the two frames below.
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Homescreen);
    EXPECT_TRUE(baseScreen->ActiveSelf());
    EXPECT_TRUE(HasTranscript("audio stop ar_popup1"));
    StepFrames(2);
    EXPECT_TRUE(HasTranscript("scene unload ARKitMain"));
    // Both instances must be cleared with the scene; a leftover one would be picked up by the
    // second visit.
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_EQ(UI(), nullptr);
    EXPECT_TRUE(RoomEvents().empty()) << "leaving sends nothing";

    // A second visit finds a fresh manager and screen.
    controller->RequestChangeState(DinoGameStates::ARKitMode);
    StepFrames(3);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(UI()->activePopupView.IsAlive());
}

// Makes one count of several kinds, pauses, and reads them back from the event. Diet is reported
// as the feed icon.
TEST_F(RoomARState, EachPauseWhileInTheModeSendsTheRecordCollectedSoFar) {
    Enter();
    PlaceAndChoose();
    ChooseMode("Diet");
    StepSeconds(0.5);
    ChooseMode("Length");
    UI()->screenshotButton.Get()->Press();
    StepFrames(3);
    engine::Application::Pause();
    std::vector<const engine::AnalyticsEvent*> events = RoomEvents();
    // Stops the test on a wrong number of events, because events[0] is read next.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Integer(*events[0], "arkit_mode_feed_icon_count"), 1);
    EXPECT_EQ(Integer(*events[0], "arkit_mode_length_icon_count"), 1);
    EXPECT_EQ(Integer(*events[0], "arkit_mode_snapshot_count"), 1);
    EXPECT_EQ(Integer(*events[0], "arkit_mode_models_seen_count"), 1);
    engine::Application::Resume();
    StepFrames(1);
    engine::Application::Pause();
    events = RoomEvents();
    ASSERT_EQ(events.size(), 2u) << "re-armed on the return";
    // The feed count went out with the first event and starts again from 0, so two events do not
    // report the same tap twice.
    EXPECT_EQ(Integer(*events[1], "arkit_mode_feed_icon_count"), 0);
    engine::Application::Resume();

    // Leaves while the app is active, so the third pause happens on the home screen and the total
    // must stay at two.
    UI()->homeButton.Get()->Press();
    StepFrames(2);
    engine::Application::Pause();
    EXPECT_EQ(RoomEvents().size(), 2u) << "a pause on the home screen sends nothing for the mode";
    engine::Application::Resume();
}

struct SupportCase {
    const char* setting;
    bool offered;
};

class RoomAROffered : public RoomARFixture, public ::testing::WithParamInterface<SupportCase> {};

// The device setting goes in ahead of the boot. The check component then gets six frames to reach
// its answer, which both the helper and the name of the home screen's template have to reflect.
TEST_P(RoomAROffered, TheHomeScreenOffersRoomAROnlyWherePlaneARWorks) {
    settings.planeAr = GetParam().setting;
    BootApp();
    engine::GameObject::Create("ARSessionCheck")->AddComponent<ARSessionCheckAvailability>();
    StepFrames(6);
    EXPECT_EQ(Helper::IsSupportedArKitOrArCore(), GetParam().offered);
    EXPECT_EQ(Zentor::Dino::DinoMiscConstants::HOMESCREEN_UI_TEMPLATE_NAME(),
              GetParam().offered ? "dino-homescreen-ui-phone-arkit" : "dino-homescreen-ui-phone");
}

INSTANTIATE_TEST_SUITE_P(Devices, RoomAROffered,
                         ::testing::Values(SupportCase{"supported", true}, SupportCase{"unsupported", false},
                                           SupportCase{"needs-install-decline", false},
                                           SupportCase{"needs-install-accept", true}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the hyphens go: needs-install-accept becomes
                             // needsinstallaccept. The four names stay distinct, as they must.
                             std::string name = info.param.setting;
                             std::erase(name, '-');
                             return name;
                         });

// Enters the mode directly, past the home screen that would not have offered it.
TEST_F(RoomARState, WithoutPlaneARTheModeScansForeverAndNothingIsPlaced) {
    settings.planeAr = "unsupported";
    Enter();
    StartScanning();
    // About 5.1 s after the button in all, well past the 3 s at which a supported device would
    // have found the floor.
    StepSeconds(3);
    // Aimed at where the default floor would be, so a tap that placed without a detected plane
    // would be noticed.
    TapAt(ScreenOf(engine::Vector3(0, -1.2f, 2)));
    EXPECT_EQ(engine::PlaneSession::State(), engine::PlaneSessionState::Unsupported);
    EXPECT_EQ(engine::PlaneSession::PlaneCount(), 0);
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "Move your device slowly to find the floor.");
    // The endless scan must not trap the user: the home button still leads out.
    UI()->homeButton.Get()->Press();
    StepFrames(2);
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Homescreen);
}

}  // namespace
