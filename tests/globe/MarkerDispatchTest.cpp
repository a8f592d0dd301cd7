/*
 * Drives found and lost events through the tracker and looks at who hears of them: the explore
 * manager, the catalogue manager, the registry and the audio. The controller's current state
 * decides which manager gets the marker, so each test enters a mode first and then injects events.
 * Sounds and log lines are checked through the captured transcript, which has to be cleared at the
 * right moments for the counts to hold.
 */
#include "engine/audio/AudioClip.h"
#include "globe/DinoCatalogueARManager.h"
#include "globe/DinoExploreManager.h"
#include "services/DinoLoginHandler.h"
#include "tests/globe/GlobeScanFixture.h"

namespace {

using namespace Zentor::Dino;

// Found and lost markers reach the manager of the current mode; the click sounds on found.
class MarkerDispatchTest : public GlobeScanFixture {
protected:
    void SetUp() override {
        GlobeScanFixture::SetUp();
        BootApp();
        // These four states cover both scanning modes and two without scanning. Enter can reach no
        // others, as the controller knows just these.
        BuildController({DinoGameStates::Explore, DinoGameStates::Catalogue, DinoGameStates::Homescreen,
                         DinoGameStates::LockMode});
        BuildScanScene();
        engine::World::BeginBuild();
        explore = engine::GameObject::Create("DinoExploreManager")->AddComponent<DinoExploreManager>();
        catalogue = engine::GameObject::Create("DinoCatalogueARManager")->AddComponent<DinoCatalogueARManager>();
        engine::World::EndBuild();
        CreateExploreTargets();
        StepFrames(1);
        // Building and target creation may leave output behind; clearing it last gives each test
        // an empty transcript.
        ClearCaptured();
    }

    void Enter(DinoGameStates a_eState) {
        controller->RequestChangeState(a_eState);
        // A failed assert leaves this helper but not the calling test. Clearing after the change
        // keeps the output of entering a mode out of later counts.
        ASSERT_EQ(controller->CurrentGameState(), a_eState);
        ClearCaptured();
    }

    DinoExploreManager* explore = nullptr;
    DinoCatalogueARManager* catalogue = nullptr;
};

TEST_F(MarkerDispatchTest, StrippedNameGoesToTheCurrentModesManagerOnly) {
    // The picture is a variant, so the names expected below also show that "_New" is taken off
    // before a manager sees it.
    DinoImageTargetController* variant = Target("dinowater_2_New");

    Enter(DinoGameStates::Explore);
    Found(variant);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Found something aaa dinowater_2 and 0"));
    EXPECT_EQ(explore->m_lstMarkersTracked, std::vector<std::string>{"dinowater_2"});
    EXPECT_TRUE(catalogue->m_lstMarkersTracked.empty());
    Lost(variant);
    EXPECT_TRUE(explore->m_lstMarkersTracked.empty());

    Enter(DinoGameStates::Catalogue);
    Found(variant);
    EXPECT_EQ(catalogue->m_lstMarkersTracked, std::vector<std::string>{"dinowater_2"});
    EXPECT_TRUE(explore->m_lstMarkersTracked.empty());
    Lost(variant);
    EXPECT_TRUE(catalogue->m_lstMarkersTracked.empty());

    // Modes without scanning: the registry and the click only.
    for (DinoGameStates state : {DinoGameStates::Homescreen, DinoGameStates::LockMode}) {
        Enter(state);
        Found(variant);
        EXPECT_TRUE(explore->m_lstMarkersTracked.empty());
        EXPECT_TRUE(catalogue->m_lstMarkersTracked.empty());
        EXPECT_TRUE(Holds(registry->TrackedElements, variant));
        // One click per mode, not two, because Enter cleared the transcript at the start of this
        // round.
        EXPECT_EQ(CountTranscript("audio play \"Dino Click\" volume 0.1 loop 0"), 1u);
        Lost(variant);
        EXPECT_FALSE(Holds(registry->TrackedElements, variant));
    }
}

TEST_F(MarkerDispatchTest, ClickOnFoundOnlyAndTheModesVoiceOverIsKept) {
    Enter(DinoGameStates::Explore);
    DinoImageTargetController* target = Target("dinonorth_2");
    Found(target);
    EXPECT_EQ(CountTranscript("audio play \"Dino Click\" volume 0.1 loop 0"), 1u);
    // Explore's first-find voice-over starts after the click and is not cut off by it.
    ASSERT_NE(voiceOver->Clip(), nullptr);
    EXPECT_EQ(voiceOver->Clip()->Name(), DinoExploreManager::EXPLORE_FIRST_TRACK_VO_NAME);
    EXPECT_TRUE(voiceOver->IsPlaying());

    ClearCaptured();
    Lost(target);
    // rfind from position 0 is a test for the start of the line, so a lost marker may write other
    // lines but must not play a sound.
    for (const std::string& line : transcript) EXPECT_EQ(line.rfind("audio play", 0), std::string::npos) << line;
    // The lost line is for debug testers only.
    EXPECT_FALSE(HasLog(engine::LogLevel::Info, "Lost something aaa dinonorth_2 and 0"));
    // The same found and lost pair as before, now with a debug tester signed in, so the user is
    // the one thing that differs.
    DinoLoginHandler::SetUserForTests("tester@example.com", true);
    Found(target);
    Lost(target);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Lost something aaa dinonorth_2 and 0"));
}

TEST_F(MarkerDispatchTest, WithoutRegistryOrControllerTheRestStillRuns) {
    Enter(DinoGameStates::Explore);
    // Only the registry's object goes. The creator sits on its own object, so Target still finds
    // the markers.
    engine::Destroy(registry->GetGameObject());
    StepFrames(1);
    Found(Target("dinonorth_7"));
    EXPECT_EQ(explore->m_lstMarkersTracked, std::vector<std::string>{"dinonorth_7"});
    EXPECT_EQ(CountTranscript("audio play \"Dino Click\" volume 0.1 loop 0"), 1u);

    // No game controller counts as a mode without scanning.
    engine::Destroy(controller->GetGameObject());
    StepFrames(1);
    ClearCaptured();
    Found(Target("dinonorth_8"));
    // dinonorth_7 was never lost, so it stays in the list; what matters is that dinonorth_8 did
    // not join it.
    EXPECT_EQ(explore->m_lstMarkersTracked, std::vector<std::string>{"dinonorth_7"});
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Found something aaa dinonorth_8 and 0"));
}

}  // namespace
