/*
 * Loads the splash and home scenes through the fixture and checks what a player would see and
 * hear: the screen template, music and intro, holiday decoration, item and button presses, and
 * item animations. Tests that change `settings` do so before a fresh Boot(), then call
 * EnterHomescreen(), which leaves the controller in the Homescreen state. Results are read from
 * transcript lines, warnings, Prefs and the live components. ClearCaptured() marks the point from
 * which transcript lines count, so its place before an action matters. Home(), UI() and
 * Controller() look their objects up anew on each call, because scene loads and state changes can
 * replace them.
 */
#include "tests/core/CoreFlowFixture.h"

#include "core/DinoGameController.h"
#include "core/DinoHomescreenController.h"
#include "core/DinoHomescreenHolidayItem.h"
#include "core/DinoHomescreenUIHandler.h"
#include "core/DinoHomescreenUIItem.h"
#include "core/OverlayImageManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/device/Permissions.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace Zentor::Dino;

namespace {

// The result is compared with the whole list of captured warnings, so it has to match the
// controller's text character for character, including the run of W's and the double space before
// "exists".
std::string NoStateWarning(const std::string& a_strValue) {
    return "WWWWWWWWWWWWWWW ZentorController :: ChangeState :: No State with the enum : " + a_strValue +
           " exists in the list. RECHECK";
}

// The base scene entered from the splash scene's kept services, with a globe stored, so the
// start-up goes straight to the home screen.
class DinoHomescreenTest : public CoreFlowFixture {
protected:
    // This boot runs with the fixture's own settings. A test that changes `settings` afterwards
    // has to call Boot() again before it enters the home screen.
    void SetUp() override {
        CoreFlowFixture::SetUp();
        Boot();
    }

    // Needs a booted engine. The globe value must be stored before the scenes load, because the
    // start-up reads it to decide whether to go straight to the home screen.
    void EnterHomescreen() {
        Prefs::SetInt("DinoOldOrNewGlobe", 1);
        LoadSceneNow("DinoSplashscreen");
        // The splash picture is up while the base scene loads.
        if (auto* overlay = Zentor::OverlayImageManager::Instance.Get()) {
            // Gives the home screen a picture to take down; without it, the later check that the
            // custom overlay object is gone would have nothing to prove.
            overlay->ShowCustomOverlayScreenObjectInCanvas("dino-splashscreen-overlay-img");
        }
        // Drops what the splash scene logged, so transcript checks made after this method see just
        // the output of entering the home screen.
        ClearCaptured();
        LoadSceneNow("DinoHomescreen");
    }

    static DinoGameController* Controller() { return DinoGameController::Instance.Get(); }
    // Searches the root objects of the loaded scene and returns the first controller found beneath
    // one of them. The result is null when the scene is not loaded or holds no controller, so
    // callers that dereference it directly rely on EnterHomescreen() having run.
    static DinoHomescreenController* Home() {
        auto* root = SceneManager::GetSceneByName("DinoHomescreen");
        if (root == nullptr) return nullptr;
        for (GameObject* object : root->GetRootGameObjects()) {
            if (auto* home = object->GetComponentInChildren<DinoHomescreenController>(true)) return home;
        }
        return nullptr;
    }
    // Null both when there is no controller and when its handler reference is empty, which lets a
    // test use a non-null result as proof that the screen is still up.
    static DinoHomescreenUIHandler* UI() {
        DinoHomescreenController* home = Home();
        return home != nullptr ? home->m_refHomescreenUIHandler.Get() : nullptr;
    }
    // A missing key reads as 0, the same as an intro that has not been played yet.
    static int IntroCounter() { return Prefs::GetInt("HomescreenIntroAudioPlayedCounter", 0); }
};

// One device and the screen expected on it. `items` goes with `planeAr`: four items when plane AR
// is supported, three when it is not.
struct FormCase {
    int width;
    int height;
    bool planeAr;
    std::string form;
    size_t items;
};

class HomescreenFormTest : public DinoHomescreenTest, public ::testing::WithParamInterface<FormCase> {};

// SetUp() has already booted with other settings, so the second Boot() is what makes the new
// screen size and AR answer count. The null check has to stop the test, since the next line
// dereferences the handler.
TEST_P(HomescreenFormTest, TheScreenShapeAndPlaneARPickTheTemplate) {
    const FormCase& c = GetParam();
    settings.screenWidth = c.width;
    settings.screenHeight = c.height;
    // The splash scene's check answers for the device.
    settings.planeAr = c.planeAr ? "supported" : "unsupported";
    Boot();
    EnterHomescreen();
    EXPECT_TRUE(HasTranscript("template " + c.form));
    ASSERT_NE(UI(), nullptr);
    EXPECT_EQ(UI()->m_lstHomescreenItems.size(), c.items);
}

// The shape follows the ratio of the sides, not the pixel count: 2400/1080 is about 2.22 and
// 1920/1200 is 1.6, both phone, while 2048/1536 is about 1.33 and gives the iPad template. The
// limit therefore lies somewhere between 1.33 and 1.6.
INSTANTIATE_TEST_SUITE_P(Forms, HomescreenFormTest,
                         ::testing::Values(FormCase{2400, 1080, true, "dino-homescreen-ui-phone-arkit", 4},
                                           FormCase{1920, 1200, true, "dino-homescreen-ui-phone-arkit", 4},
                                           FormCase{2048, 1536, true, "dino-homescreen-ui-ipad-arkit", 4},
                                           FormCase{2400, 1080, false, "dino-homescreen-ui-phone", 3},
                                           FormCase{2048, 1536, false, "dino-homescreen-ui-ipad", 3}));

// Two limits on the intro are at work: the counter kept in Prefs and a once-per-run rule. On the
// second visit the counter is just 1, far below its limit of five, so it is the per-run rule that
// keeps the intro silent.
TEST_F(DinoHomescreenTest, EnteringPlaysTheMusicRemovesTheSplashPictureAndPlaysTheIntroOnce) {
    EnterHomescreen();
    ASSERT_EQ(Controller()->CurrentGameState(), DinoGameStates::Homescreen);
    EXPECT_TRUE(HasTranscript("audio play dino-game-bg-music volume 0.3 loop 1"));
    EXPECT_FALSE(Zentor::OverlayImageManager::Instance.Get()->m_refCustomOverlayObject.IsAlive());
    EXPECT_TRUE(HasTranscript("audio play aud_main_home volume 1 loop 0"));
    EXPECT_EQ(IntroCounter(), 1);

    // A second visit in the same run: no intro, and the music is not restarted.
    ClearCaptured();
    Controller()->RequestChangeState(DinoGameStates::Homescreen);
    EXPECT_FALSE(HasTranscript("audio play aud_main_home volume 1 loop 0"));
    EXPECT_FALSE(HasTranscript("audio play dino-game-bg-music volume 0.3 loop 1"));
    EXPECT_EQ(IntroCounter(), 1);
}

TEST_F(DinoHomescreenTest, TheIntroPlaysAtMostFiveTimesOverTheAppsLife) {
    // The counter lives in Prefs and survives Boot(), which stands for a new launch here. Launch 5
    // still plays the intro and raises the counter from 4 to 5; launch 6 finds 5, plays nothing
    // and leaves it at 5. EnterHomescreen() clears the transcript each round, so an earlier
    // launch's line cannot satisfy the check.
    for (int launch = 1; launch <= 6; ++launch) {
        SCOPED_TRACE(launch);
        Boot();
        EnterHomescreen();
        EXPECT_EQ(HasTranscript("audio play aud_main_home volume 1 loop 0"), launch <= 5);
        EXPECT_EQ(IntroCounter(), std::min(launch, 5));
    }
}

TEST_F(DinoHomescreenTest, LeavingRemovesTheScreenAndStopsTheVoiceOverButNotTheMusic) {
    // A date inside the decoration season is needed, because otherwise no theme object would exist
    // and its removal could not be checked.
    settings.startTime = DateTime{2025, 12, 24, 9, 0, 0};
    Boot();
    EnterHomescreen();
    // The handles are taken before the exit and asserted alive, so that finding them dead
    // afterwards shows the exit destroyed both objects.
    Ref<DinoHomescreenUIHandler> ui(UI());
    Ref<GameObject> theme = Home()->m_refHolidaysThemeGO;
    ASSERT_TRUE(ui.IsAlive());
    ASSERT_TRUE(theme.IsAlive());
    ClearCaptured();
    // Called directly instead of through a state change, so the stop line in the transcript comes
    // from this controller's own exit and not from another state being entered.
    Home()->OnExit();
    EXPECT_FALSE(ui.IsAlive());
    EXPECT_FALSE(theme.IsAlive());
    EXPECT_TRUE(HasTranscript("audio stop aud_main_home"));
    EXPECT_FALSE(HasTranscript("audio stop dino-game-bg-music"));
}

struct HolidayCase {
    DateTime today;
    bool shown;
};

class HolidayThemeTest : public DinoHomescreenTest, public ::testing::WithParamInterface<HolidayCase> {};

TEST_P(HolidayThemeTest, TheDecorationShowsFromTheFirstOfDecemberToTheFifthOfJanuary) {
    // The start time is the clock the new boot begins with, so it must be set first.
    settings.startTime = GetParam().today;
    Boot();
    EnterHomescreen();
    // The transcript shows whether the template was loaded, and the controller's reference shows
    // whether the object is still there; both have to agree with the date.
    EXPECT_EQ(HasTranscript("template dino-homescreen-holidays-theme-phone"), GetParam().shown);
    EXPECT_EQ(Home()->m_refHolidaysThemeGO.IsAlive(), GetParam().shown);
}

// The cases sit on the edges of the season, which crosses the new year. 30 November 23:59:59 is
// out and midnight one second later is in; 5 January is still in at 23:00, and 6 January is out
// from midnight, so the last day counts in full.
INSTANTIATE_TEST_SUITE_P(Dates, HolidayThemeTest,
                         ::testing::Values(HolidayCase{{2025, 11, 30, 23, 59, 59}, false},
                                           HolidayCase{{2025, 12, 1, 0, 0, 0}, true},
                                           HolidayCase{{2025, 12, 31, 12, 0, 0}, true},
                                           HolidayCase{{2026, 1, 5, 23, 0, 0}, true},
                                           HolidayCase{{2026, 1, 6, 0, 0, 0}, false}));

TEST_F(DinoHomescreenTest, ADecorationPieceShakesWhenTapped) {
    settings.startTime = DateTime{2025, 12, 24, 9, 0, 0};
    Boot();
    EnterHomescreen();
    ASSERT_TRUE(Press("dino-homescreen-holidays-theme-phone/Snowman"));
    auto snowman = UiQuery::FindVisible("dino-homescreen-holidays-theme-phone/Snowman");
    // Just the last recorded call is compared, since the animator may have been given others
    // before the tap. The list must be known to be non-empty before back() is used.
    const auto& calls = snowman[0]->GetComponent<Animator>()->Recording();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "shake");
}

struct ItemCase {
    std::string item;
    std::string state;
    bool stateExists;
};

class HomescreenItemTest : public DinoHomescreenTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(HomescreenItemTest, AnItemClicksAndRequestsItsMode) {
    // The room AR item opens its mode for a logged-in user and a login popup otherwise, so a user
    // is set before the press.
    DinoLoginHandler::SetUserForTests("parent@example.com", false);
    EnterHomescreen();
    ClearCaptured();
    ASSERT_TRUE(Press("Items/" + GetParam().item));
    // Modes not built yet end on the no-state warning; the others are entered.
    if (GetParam().stateExists) {
        EXPECT_EQ(ToString(Controller()->CurrentGameState()), GetParam().state);
    } else {
        EXPECT_EQ(Warnings(), std::vector<std::string>{NoStateWarning(GetParam().state)});
    }
    // The state is checked before this frame and the sound after it: the mode change must happen
    // within the press itself, while the click sound may take until the next frame to show in the
    // transcript.
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("audio play homescreen-btn-click volume 1 loop 0"));
}

INSTANTIATE_TEST_SUITE_P(Items, HomescreenItemTest,
                         ::testing::Values(ItemCase{"ExploreItem", "Explore", true},
                                           ItemCase{"CatalogueItem", "Catalogue", true},
                                           ItemCase{"StoriesItem", "DinoStories", true},
                                           ItemCase{"ARKitItem", "ARKitMode", true}));

// With no user set, the press still reaches the item, but the popup opens in place of the mode.
// The state stays Homescreen, the screen stays up and no warning is logged, so no change to the AR
// mode was even tried.
TEST_F(DinoHomescreenTest, TheRoomARItemNeedsALoggedInUser) {
    EnterHomescreen();
    ClearCaptured();
    ASSERT_TRUE(Press("Items/ARKitItem"));
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(HasTranscript("template login-required-popup-phone"));
    // The popup's picture depends on what asked for the login, so the sprite name shows it was
    // opened for the AR item.
    auto picture = UiQuery::FindVisible("login-required-popup-phone/Panel/TopImage");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0]->GetComponent<Image>()->GetSprite()->Name(), "login-required-arkit-img");
    EXPECT_EQ(Controller()->CurrentGameState(), DinoGameStates::Homescreen);
    EXPECT_TRUE(UI() != nullptr);
}

TEST_F(DinoHomescreenTest, SettingsAndHelpPlayTheButtonClickAndOpenTheirServices) {
    EnterHomescreen();
    ClearCaptured();
    ASSERT_TRUE(Press("SettingsButton"));
    EXPECT_TRUE(HasTranscript("template dino-settings-panel-ui-phone"));
    ASSERT_TRUE(Press("HelpButton"));
    EXPECT_TRUE(HasTranscript("template dino-help-ui-popup-phone"));
    // One frame is enough for the sounds of both presses, hence the count of 2. These buttons use
    // `button-click`, not the `homescreen-btn-click` of the items.
    StepFrames(1);
    EXPECT_EQ(CountTranscript("audio play button-click volume 1 loop 0"), 2u);
    EXPECT_FALSE(HasTranscript("audio play homescreen-btn-click volume 1 loop 0"));
}

TEST_F(DinoHomescreenTest, PhotoCaptureWithoutTheCameraShowsThePopupAndStoresNothing) {
    // The denial must be in place before the boot. The played key then has to stay absent, because
    // a stored key would stop the button's wiggle for a player who has not yet captured anything.
    settings.cameraPermission = "denied";
    Boot();
    EnterHomescreen();
    ClearCaptured();
    ASSERT_TRUE(Press("CaptureMemoriesButton"));
    EXPECT_TRUE(HasTranscript("template dino-camera-permission-denied-ui"));
    EXPECT_FALSE(Prefs::HasKey("CaptureMemoriesPlayed"));
    EXPECT_EQ(Controller()->CurrentGameState(), DinoGameStates::Homescreen);
    StepFrames(1);
    EXPECT_FALSE(HasTranscript("audio play button-click volume 1 loop 0"));
}

TEST_F(DinoHomescreenTest, PhotoCaptureIsRequestedAndRememberedAndTheWiggleStops) {
    EnterHomescreen();
    // Finds the button again on each call, so the count belongs to the button now on screen and
    // not to one from an earlier showing. Each matching call adds 1, as the comparison converts to
    // 0 or 1.
    auto wiggles = [] {
        auto button = UiQuery::FindVisible("CaptureMemoriesButton");
        if (button.empty()) return 0;
        int count = 0;
        for (const auto& call : button[0]->GetComponent<Animator>()->Recording()) count += call.name == "wiggle";
        return count;
    };
    EXPECT_EQ(wiggles(), 1);
    ClearCaptured();
    ASSERT_TRUE(Press("CaptureMemoriesButton"));
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(Controller()->CurrentGameState(), DinoGameStates::CaptureMemories);
    EXPECT_EQ(Prefs::GetInt("CaptureMemoriesPlayed", 0), 1);

    // The next showing of the home screen no longer wiggles.
    Controller()->RequestChangeState(DinoGameStates::Homescreen);
    EXPECT_EQ(wiggles(), 0);
}

TEST_F(DinoHomescreenTest, ItemNamesSizeThemselvesInOtherLanguagesThanEnglish) {
    for (DinoLanguages language : {DinoLanguages::English, DinoLanguages::German}) {
        SCOPED_TRACE(ToString(language));
        Boot();
        // The language is set after the boot and before the screen is entered, so the item names
        // are written with it from the start.
        GameConfig::GameConfigData();
        LanguageManager::SetCurrentLanguage(language);
        EnterHomescreen();
        auto names = UiQuery::FindVisible("name-holder/Name");
        // Stops the test when the names are not found; otherwise the loop below would run over an
        // empty list and pass without checking anything.
        ASSERT_EQ(names.size(), 4u);
        for (GameObject* name : names) {
            EXPECT_EQ(name->GetComponent<Text>()->EnableAutoSizing(), language != DinoLanguages::English);
        }
    }
}

// Steps until the item's track 0 plays `a_strTransition`, then returns the loop that follows it.
std::string LoopAfter(DinoHomescreenUIItem* a_refItem, const std::string& a_strTransition, int a_iMaxFrames,
                      const std::function<void()>& a_step) {
    // Needs an item whose skeleton is alive. The state is looked at before each step, so a
    // transition already playing is found without moving time. The two bracketed results tell a
    // failed test whether nothing was queued after the transition or the transition never came up
    // within the limit.
    auto* state = a_refItem->m_refItemSkeleton.Get()->AnimationState();
    for (int i = 0; i < a_iMaxFrames; ++i) {
        auto current = state->GetCurrent(0);
        if (current && current->AnimationName() == a_strTransition) {
            return current->Next() ? current->Next()->AnimationName() : std::string("(none)");
        }
        a_step();
    }
    return "(not reached)";
}

// Explore has looping versions of its animations and ends on `anim_03_loop` and `anim_01_loop`;
// the catalogue item ends on plain `anim_03` and `anim_01`. The calls share one timeline, so their
// order matters: the catalogue item keeps moving while the test waits for explore, and its first
// wait can begin in mid-cycle.
TEST_F(DinoHomescreenTest, ItemsAlternateBetweenTheirLoopsFallingBackToThePlainAnimations) {
    EnterHomescreen();
    DinoHomescreenUIItem* explore = UI()->m_lstHomescreenItems[0].Get();
    DinoHomescreenUIItem* catalogue = UI()->m_lstHomescreenItems[1].Get();
    ASSERT_NE(explore, nullptr);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(explore->m_bKeepAnimating);
    EXPECT_EQ(explore->m_refNameHolder.Get()->Name(), "name-holder");
    auto step = [this] { StepFrames(1); };
    // The first transition comes after the random start delay of 3 to 9 s.
    EXPECT_EQ(LoopAfter(explore, "anim_02", 30 * 10, step), "anim_03_loop");
    EXPECT_EQ(LoopAfter(explore, "anim_04", 30 * 40, step), "anim_01_loop");
    EXPECT_EQ(LoopAfter(catalogue, "anim_02", 30 * 40, step), "anim_03");
    EXPECT_EQ(LoopAfter(catalogue, "anim_04", 30 * 40, step), "anim_01");
}

}  // namespace
