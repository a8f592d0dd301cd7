/*
 * Runs the whole close-up through its controller: entering from another mode, leaving again, the
 * surroundings chosen for a dinosaur, unlocking, the analytics of each visit, the steps between
 * the three modes, and missing data. Entering hands over a dinosaur key and the mode to return to,
 * after which the driver, model and environment can be reached from the fixture. Most results are
 * read from the captured log and transcript, which pile up until cleared. A test that enters twice
 * leaves first and steps frames so that the earlier visit has ended.
 */
#include "tests/lockmode/LockModeFixture.h"

#include "core/DinoCatalogueData.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/assets/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "lockmode/Mode01View.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class DinoLockModeControllerTest : public LockModeFixture {
protected:
    // Searches from the newest event backwards, as several may have been sent, and gives null when
    // there is none. The pointer refers into the tracked list, so read it before that list
    // changes.
    const engine::AnalyticsEvent* LastLockModeEvent() const {
        const auto& tracked = engine::AnalyticsClient::Tracked();
        for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) {
            if (it->name == "LockModeData") return &*it;
        }
        return nullptr;
    }
    static std::string Property(const engine::AnalyticsEvent& a_refEvent, const std::string& a_strKey) {
        auto it = a_refEvent.properties.find(a_strKey);
        return it == a_refEvent.properties.end() ? "<none>" : engine::AnalyticsClient::Dump(engine::AnalyticsClient::ToJson(it->second));
    }
};

TEST_F(DinoLockModeControllerTest, EachModeComesBackToWhereTheCloseUpWasOpenedFromWithTheKeyEmptied) {
    for (DinoGameStates from : {DinoGameStates::Explore, DinoGameStates::Catalogue}) {
        SCOPED_TRACE(ToString(from));
        ReturnState* back = from == DinoGameStates::Explore ? exploreState : catalogueState;
        Enter("Tyrannosaurus", from);
        // Read after entering, so that entries into the origin made on the way in are not counted;
        // only the return may add one.
        const int enteredBefore = back->entered;
        EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::LockMode);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "DinoLockMode");
        ASSERT_NE(Model(), nullptr);
        EXPECT_EQ(Model()->GetGameObject()->Name(), "Tyrannosaurus_holder");
        EXPECT_EQ(Model()->GetGameObject()->GetScene()->Name(), "DinoLockMode") << "the dinosaur goes with the scene";
        EXPECT_EQ(controller->DinoModelSelected, "Tyrannosaurus");

        StepSeconds(1.2);
        TapButton("BackButton");
        // The return is checked one frame after the tap.
        StepFrames(1);
        EXPECT_EQ(controller->CurrentGameState(), from);
        EXPECT_EQ(back->entered, enteredBefore + 1);
        // Both the key and the mode to return to are reset, so the next visit cannot pick up
        // leftovers of this one.
        EXPECT_EQ(controller->DinoModelSelected, "");
        EXPECT_EQ(controller->GameStateToGoToAfterLockMode, DinoGameStates::None);
        EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoLockMode"));
        EXPECT_EQ(Driver(), nullptr);
        EXPECT_EQ(Find("dino-lockmode-environment-land"), nullptr) << "nothing of the close-up stays behind";
    }
    EXPECT_TRUE(HasTranscript("audio play dino-game-ar-bg-music volume 0.3 loop 1"));
    EXPECT_TRUE(HasTranscript("audio play button-click volume 1 loop 0"));
}

TEST_F(DinoLockModeControllerTest, EnvironmentFogAndSkyFollowTheDinosaursCategory) {
    const struct {
        std::string key;
        std::string environment;
        float fogStart;
        float fogEnd;
        engine::AmbientMode ambient;
        bool coldSunset;
    } cases[] = {
        // Water first: it sets no sky of its own, so a run keeps whatever sky came before.
        {"Mosasaurus", "dino-lockmode-environment-water", 25.8f, 236.5f, engine::AmbientMode::Flat, false},
        {"Tyrannosaurus", "dino-lockmode-environment-land", 88.9f, 447.7f, engine::AmbientMode::Skybox, true},
        {"Quetzalcoatlus", "dino-lockmode-environment-land", 88.9f, 447.7f, engine::AmbientMode::Skybox, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Enter(c.key);
        EXPECT_NE(Find(c.environment), nullptr);
        EXPECT_EQ(engine::RenderSettings::GetFogMode(), engine::FogMode::Linear);
        EXPECT_FLOAT_EQ(engine::RenderSettings::FogStartDistance(), c.fogStart);
        EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), c.fogEnd);
        EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), c.ambient);
        const auto sky = engine::RenderSettings::Skybox();
        // The sky may be null, so that is tested before its name. For Mosasaurus the check only
        // demands that the sky is not Cold Sunset.
        EXPECT_EQ(sky != nullptr && sky->Name() == "Cold Sunset", c.coldSunset);
        // The ambient colour is compared only for the flat mode, the one in which it lights the
        // scene by itself.
        if (!c.coldSunset) {
            EXPECT_EQ(engine::RenderSettings::AmbientLight(), engine::Color(5 / 255.0f, 45 / 255.0f, 67 / 255.0f, 1));
        }
        // A flyer is shown 30 up.
        const float height = Model()->GetTransform()->Position().y;
        EXPECT_FLOAT_EQ(height, c.key == "Quetzalcoatlus" ? 30.0f : 0.0f);
        // Leaves the close-up before the next case, so each dinosaur is entered from outside with
        // its own surroundings.
        controller->OnHomeClickedInLockMode();
        StepFrames(2);
    }
}

TEST_F(DinoLockModeControllerTest, OpeningUnlocksTheDinosaurOnceAndStoresIt) {
    // The test means something only if the dinosaur starts out locked.
    ASSERT_TRUE(DinoDataHandler::GetDinoCatalogueData("Tyrannosaurus")->IsLocked);
    Enter("Tyrannosaurus");
    EXPECT_FALSE(DinoDataHandler::GetDinoCatalogueData("Tyrannosaurus")->IsLocked);
    // Counts the transcript lines that store the catalogue and end with this dinosaur's lock being
    // off. The transcript is read at each call, not when the lambda is made.
    auto storedCatalogue = [this] {
        return std::count_if(transcript.begin(), transcript.end(), [](const std::string& l) {
            return l.rfind("prefs set dino_catalogue_data", 0) == 0 && l.ends_with("dinosData.Tyrannosaurus.IsLocked=false");
        });
    };
    EXPECT_EQ(storedCatalogue(), 1);
    controller->OnHomeClickedInLockMode();
    StepFrames(2);
    // Empties the transcript, so that a catalogue line found afterwards can only come from the
    // second visit.
    ClearCaptured();
    Enter("Tyrannosaurus");
    EXPECT_FALSE(std::any_of(transcript.begin(), transcript.end(),
                             [](const std::string& l) { return l.rfind("prefs set dino_catalogue_data", 0) == 0; }))
        << "an unlocked dinosaur is not stored again";
}

TEST_F(DinoLockModeControllerTest, OnePauseSendsEveryVisitSinceTheLastAndAReturnOpensAFreshEntry) {
    // The first visit makes no taps, which gives the leading 0 in each of the counts below.
    Enter("Tyrannosaurus", DinoGameStates::Explore);
    controller->OnHomeClickedInLockMode();
    StepFrames(2);
    Enter(TEST_KEY, DinoGameStates::Catalogue);
    StepSeconds(1.2);
    // Three sounds are asked for, yet one roar and one grunt are counted, so one of the three
    // names adds to neither.
    Driver()->OnClickedToHearRoarOrGruntSound("Head");
    Driver()->OnClickedToHearRoarOrGruntSound("Tail");
    Driver()->OnClickedToHearRoarOrGruntSound("Wing");
    Driver()->OnDinoWalkStarted();
    StepSeconds(3);
    engine::Application::Pause();
    const engine::AnalyticsEvent* sent = LastLockModeEvent();
    ASSERT_NE(sent, nullptr);
    // Each list is sent as one text with an entry per visit, oldest first, so the same place in
    // every list belongs to the same visit.
    EXPECT_EQ(Property(*sent, "lock_mode_came_from"), "\"Explore,Catalogue\"");
    // Tyrannosaurus has id 1 and the test dinosaur 99.
    EXPECT_EQ(Property(*sent, "lock_mode_models_seen"), "\"1,99\"");
    EXPECT_EQ(Property(*sent, "lock_mode_roar_heard_count"), "\"0,1\"");
    EXPECT_EQ(Property(*sent, "lock_mode_grunt_heard_count"), "\"0,1\"");
    EXPECT_EQ(Property(*sent, "lock_mode_walk_taps_count"), "\"0,1\"");
    EXPECT_EQ(Property(*sent, "lock_mode_about_me_tab_count"), "\"0,0\"");
    // The time list gets the current visit's minutes at the send.
    EXPECT_EQ(Property(*sent, "lock_mode_time_spent_on_models").find(','), std::string::npos);
    // Sending empties the lists, so no visit is reported twice.
    EXPECT_TRUE(lockState->LockModeAnalytics.ListOfModelIDsSeen.empty());

    engine::Application::Resume();
    // The dinosaur is still on show, so coming back opens a new entry for it: same id and same
    // origin, but with its counts starting at 0 again.
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfModelIDsSeen, std::vector<int>{99});
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfWalkTapsPerModel, std::vector<int>{0});
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfWhereUserCameFrom, std::vector<DinoGameStates>{DinoGameStates::Catalogue});

    // Pausing in another mode sends nothing for the close-up and opens no entry.
    controller->OnHomeClickedInLockMode();
    StepFrames(2);
    engine::Application::Pause();
    engine::Application::Resume();
    // Taken after one full pause and resume outside the close-up, so the second pair shows whether
    // the lists grow.
    const size_t before = lockState->LockModeAnalytics.ListOfModelIDsSeen.size();
    engine::Application::Pause();
    engine::Application::Resume();
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfModelIDsSeen.size(), before);
}

TEST_F(DinoLockModeControllerTest, TheDriverStepsThroughTheThreeModesAndWarnsAtEitherEnd) {
    EnterAndSettle(TEST_KEY);
    EXPECT_EQ(Driver()->GetCurrentLMState(), DinoLMStates::MODE_01);
    Driver()->OnPreviousButtonClicked();
    // At the first mode the request is refused with a warning and the mode stays as it was.
    EXPECT_TRUE(HasLog(LogLevel::Warning, "[LoadPreviousMode] : No previous mode to go to"));
    EXPECT_EQ(Driver()->GetCurrentLMState(), DinoLMStates::MODE_01);
    // Two presses without a frame between them: the mode changes within the call, and only the
    // views need a frame to catch up.
    Driver()->OnNextButtonPressed();
    Driver()->OnNextButtonPressed();
    EXPECT_EQ(Driver()->GetCurrentLMState(), DinoLMStates::MODE_03);
    EXPECT_EQ(Driver()->m_ePreviousLMState, DinoLMStates::MODE_02);
    Driver()->OnNextButtonPressed();
    EXPECT_TRUE(HasLog(LogLevel::Warning, "[LoadNextMode] : No next mode to load"));
    // Landing on the second mode also shows that the refused press before it did not move past the
    // third.
    Driver()->OnPreviousButtonClicked();
    EXPECT_EQ(Driver()->GetCurrentLMState(), DinoLMStates::MODE_02);
    StepFrames(1);
    EXPECT_NE(Find("Mode02View"), nullptr);
    EXPECT_EQ(Find("Mode03View"), nullptr) << "a mode without an open tab goes at once";
    // The lookup gives a pointer that is followed unchecked, so the elephant entry has to exist;
    // it also has to come first when the weights are walked in order.
    EXPECT_FLOAT_EQ(*Driver()->DinoReferencesWeights.Find("elephant"), 14000);
    EXPECT_EQ(Driver()->DinoReferencesWeights.begin()->first, "elephant");
}

TEST_F(DinoLockModeControllerTest, AKeyWithoutARecordWarnsShowsNothingAndStillLeadsBack) {
    Enter("Nobodysaurus");
    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoLockModeManager/Start] : No dinosaur record for : Nobodysaurus"));
    EXPECT_EQ(Environment(), nullptr);
    // Opening an unknown key must not leave an entry behind in the catalogue, which would
    // otherwise be kept with the real ones.
    EXPECT_EQ(DinoDataHandler::dinosCatalogueData()->dinosData.Find("Nobodysaurus"), nullptr) << "no entry stored";
    StepSeconds(1.2);
    // With no dinosaur and no environment, the way back still has to work, or the user would be
    // stuck here.
    TapButton("BackButton");
    StepFrames(1);
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Explore);
}

TEST_F(DinoLockModeControllerTest, ARecordWithoutAModelWarnsAndTheModesStillOpen) {
    EnterAndSettle(SHAPELESS_KEY);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoLockModeModelManager/Init] : Model not found : Models/Shapeless"));
    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW Idle animation not found for : Shapeless"));
    // The gap between the colon and the comma is the locator's name, which is empty here.
    EXPECT_TRUE(HasLog(LogLevel::Warning, "No cam locator found for : , using defaultCamLocator"));
    EXPECT_EQ(Driver()->GetCurrentLMState(), DinoLMStates::MODE_01);
    // Hear me roar and free look on nothing: warnings, no crash.
    Driver()->SetupForDinoAudio(true);
    Driver()->SetupForDinoAudio(false);
    Driver()->SetupForFreeLook(true);
    // Long enough for the one-second camera flight to end, so free look is withdrawn after it was
    // fully set up.
    StepSeconds(1.5);
    Driver()->SetupForFreeLook(false);
    EXPECT_TRUE(HasLog(LogLevel::Warning,
                       "WWWWWWWWWW :: [DinoLockModeModelManager/SetupForDinoTapsForSounds] : No Head locator for : Shapeless"));
}

TEST_F(DinoLockModeControllerTest, VoiceOverAndEffectServicesGiveTheClipLengthOrZeroWithAWarning) {
    EnterAndSettle(TEST_KEY);
    // A warning is expected exactly where the length is 0: a known clip gives its length silently,
    // while an empty or unknown name gives 0 and one message.
    const struct {
        bool voiceOver;
        std::string name;
        float length;
        std::string warning;
    } cases[] = {
        {true, "lm_walk_helpervo1", 2.6f, ""},
        {true, "", 0, "VO audio file name is empty : "},
        {true, "lm_nothing", 0, "VO Audio file not found in resources for filename : lm_nothing"},
        {false, "button-click", 0.2f, ""},
        {false, "", 0, "SFX audio file name is empty : "},
        {false, "no-such-effect", 0, "SFX Audio file not found in resources for filename : no-such-effect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because the whole list of warnings is compared and one from an
        // earlier case would fail it.
        ClearCaptured();
        const float length = c.voiceOver ? Driver()->PlayVOAudio(c.name) : Driver()->PlaySFXAudio(c.name);
        EXPECT_FLOAT_EQ(length, c.length);
        // Comparing the full list also catches a second, unexpected warning, which a search for
        // the message would miss.
        EXPECT_EQ(Warnings(), c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
    }
    // A clip handed over directly follows the same rule: null plays nothing, gives 0 and warns.
    EXPECT_FLOAT_EQ(Driver()->PlayVOAudioClip(nullptr), 0);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "VO Audio clip is null and can't be played"));
}

}  // namespace
