/*
 * Plays through the Explore scene in a headless app and checks what a marker does from first
 * sighting to close-up. SetUp boots the app; a test then calls BuildBase and enters Explore, and
 * only after that can markers be reported. Found and Lost push tracking events through the device
 * and step one frame, so the results can be read at once. Those results come from several places:
 * the live manager and its UI, the transcript of played sounds and loaded templates, the stored
 * counters and the list of scanned marker ids.
 */
#include "tests/globe/ExploreFixture.h"

#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "globe/ARManager.h"
#include "globe/ARStarHandler.h"
#include "globe/ARTopUIHandler.h"
#include "globe/DinoARModelHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoExploreUIManager.h"
#include "globe/DinoImageTargetController.h"

using namespace engine;
using namespace Zentor::Dino;

namespace {

class DinoExploreManagerTest : public ExploreFixture {
protected:
    void SetUp() override {
        ExploreFixture::SetUp();
        BootApp();
    }

    // Looks the manager up afresh on each call and gives null while there is none, so the helpers
    // below can be called before the scene has started or after it has gone.
    static DinoExploreUIManager* UI() { return Manager() != nullptr ? Manager()->m_refUIManager.Get() : nullptr; }

    // The scan screen's look: true when it shows that something is found.
    static bool ShowsFound() {
        // The holder is the part shown while nothing is found, so "found" is read as the holder
        // being inactive. A missing holder fails the test and returns false, so it cannot pass for
        // a found marker.
        ARStarHandler* star = UI() != nullptr ? UI()->m_refARStarHandler.Get() : nullptr;
        GameObject* holder = star != nullptr ? star->m_refHolder.Get() : nullptr;
        EXPECT_NE(holder, nullptr);
        return holder != nullptr && !holder->ActiveSelf();
    }

    static float OverlayScale() {
        DinoAROverlayHandler* overlay = UI() != nullptr ? UI()->m_refAROverlayHandler.Get() : nullptr;
        // No overlay gives -1, which can match neither of the scales the tests expect, 1 at rest
        // and 3 with a marker found.
        return overlay != nullptr ? overlay->GetTransform()->LocalScale().x : -1;
    }

    // Model keys spawned on the first live target of that name.
    static std::vector<std::string> ModelsOn(const std::string& a_strTarget) {
        std::vector<std::string> keys;
        // Several targets may share one name, so the walk stops at the first match and reports its
        // models alone. No match gives an empty list, the same as a target without models.
        for (ImageTarget* target : TrackingKit::Targets()) {
            if (target->TargetName() != a_strTarget) continue;
            for (auto* handler : target->GetComponentsInChildren<DinoARModelHandler>(true)) {
                // A handler without data still adds an entry, so the number of models stays right
                // and the "?" shows up in a failed comparison.
                keys.push_back(handler->m_refDinoData != nullptr ? handler->m_refDinoData->ModelKey : "?");
            }
            break;
        }
        return keys;
    }

    static const std::string FIRST_FIND_VO;
    static const std::string INTRO_VO;
};

// These are matched against whole transcript lines, so the volume and loop values are part of what
// is checked.
const std::string DinoExploreManagerTest::FIRST_FIND_VO = "audio play aud_main_tapicon volume 1 loop 0";
const std::string DinoExploreManagerTest::INTRO_VO = "audio play aud_main_starmatch volume 1 loop 0";

TEST_F(DinoExploreManagerTest, TheSceneStartsTrackingBuildsTheScanScreenAndPlaysTheIntroAfterTheFirstFrame) {
    BuildBase();
    // The change is requested directly because EnterExplore steps three frames at once, and this
    // test must look at the state after each of them.
    controller->RequestChangeState(DinoGameStates::Explore);
    StepFrames(1);
    ASSERT_NE(Manager(), nullptr);
    GameObject* camera = Manager()->m_refMainCamera.Get()->GetGameObject();
    // One frame in, the manager exists but its camera is still off. The intro and the camera both
    // belong to the second frame, checked below.
    EXPECT_FALSE(camera->ActiveSelf());

    StepFrames(1);
    EXPECT_EQ(CountTranscript(INTRO_VO), 1u);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_EQ(Camera::Main(), Manager()->m_refMainCamera.Get());
    ASSERT_NE(Zentor::ARManager::Instance.Get(), nullptr);
    EXPECT_TRUE(Zentor::ARManager::Instance.Get()->IsTrackingOn());

    // Overlay under the canvas, star and top bar at the scene root, the home button above all.
    std::vector<std::string> templates;
    // Keeps the template lines in the order they were loaded; rfind with position 0 is a prefix
    // test. Comparing the whole vector then also fails on an extra, missing or reordered template.
    for (const std::string& line : transcript) {
        if (line.rfind("template ", 0) == 0) templates.push_back(line);
    }
    EXPECT_EQ(templates, (std::vector<std::string>{"template dino-cloud-ar-overlay", "template dino-ar-star-phone",
                                                   "template dino-ar-top-ui-phone"}));
    DinoExploreUIManager* ui = UI();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->m_refAROverlayHandler && ui->m_refARStarHandler && ui->m_refARTopUI);
    EXPECT_EQ(ui->m_refAROverlayHandler.Get()->GetTransform()->Parent(), ui->m_refCanvas.Get()->GetTransform());
    EXPECT_EQ(ui->m_refARStarHandler.Get()->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(ui->m_refARTopUI.Get()->GetTransform()->Parent(), nullptr);
    Transform* home = ui->m_refHomeButton.Get()->GetTransform();
    // Later siblings draw over earlier ones, so being last means being on top. Indexes start at 0:
    // with four children the last one has index 3.
    EXPECT_EQ(home->GetSiblingIndex(), static_cast<int>(home->Parent()->ChildCount()) - 1);
    EXPECT_FALSE(ShowsFound());

    StepFrames(1);
    // This is the third frame since the request, the same number EnterExplore steps before the
    // other tests report markers.
    EXPECT_EQ(TrackingKit::Targets().size(), 19u);
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
    // Goes through the whole captured log rather than the last line, so an error from an earlier
    // frame also fails, with its text printed.
    for (const auto& line : logLines) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(DinoExploreManagerTest, WithTheARWarningUpTheIntroWaitsForThePopupToClose) {
    // The flag sets showARWarningAlways on the controller, so the popup comes up during entry and
    // the intro must still be unplayed after the three frames.
    BuildBase(true);
    EnterExplore();
    EXPECT_TRUE(HasTranscript("template ar-warning-popup"));
    EXPECT_EQ(CountTranscript(INTRO_VO), 0u);

    StepSeconds(5);
    EXPECT_EQ(CountTranscript(INTRO_VO), 1u);
    // Once the popup has closed and the intro has played, no handler may stay registered on the
    // event, or a later warning would reach it again.
    EXPECT_EQ(controller->ARWarningFinished.Count(), 0u);
}

TEST_F(DinoExploreManagerTest, AMarkerFoundAgainAfterItWasLostCountsAgainButTheFirstFindVoiceOverPlaysOnce) {
    BuildBase();
    EnterExplore();
    Found("dinonorth_3");
    EXPECT_TRUE(ShowsFound());
    EXPECT_EQ(CountTranscript(FIRST_FIND_VO), 1u);
    EXPECT_TRUE(AnalyticsClient::SuperProperties().count("HasGlobe") == 1);
    // The overlay moves to its new scale over time, so the test lets that change end before
    // comparing. The same wait follows the loss below, where the scale returns to 1.
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(OverlayScale(), 3);

    Lost("dinonorth_3");
    EXPECT_FALSE(ShowsFound());
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(OverlayScale(), 1);

    Found("dinonorth_3");
    // Reported again without being lost: counted once.
    Found("dinonorth_3");
    EXPECT_TRUE(ShowsFound());
    EXPECT_EQ(Manager()->m_lstMarkersTracked, std::vector<std::string>{"dinonorth_3"});
    // Of the three found reports two count: the first, and the one after the loss. The list of
    // tracked markers holds the name once because Lost had removed it, while the analytics list
    // keeps a separate entry for each counted find, hence 103 twice.
    EXPECT_EQ(exploreState->ExploreModeAnalytics.ListOfMarkerIDsScanned, (std::vector<int>{103, 103}));
    EXPECT_EQ(Prefs::GetInt("LifeTimeExploreMarkersTracked", 0), 2);
    EXPECT_EQ(CountTranscript(FIRST_FIND_VO), 1u);
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(DinoExploreManagerTest, TheScanScreenReturnsToNothingFoundOnlyWhenTheFoundListEmpties) {
    BuildBase();
    EnterExplore();
    Found("dinonorth_1");
    Found("dinonorth_2");
    // The list shrinks from two names to one here, and the screen must not change until the next
    // loss empties it.
    Lost("dinonorth_1");
    EXPECT_TRUE(ShowsFound());
    Lost("dinonorth_2");
    EXPECT_FALSE(ShowsFound());

    // Both globe variants of one marker report one name: counted once, and losing either
    // empties the list although the other is still tracked.
    Found("dinowater_2");
    Found("dinowater_2_New");
    EXPECT_EQ(Manager()->m_lstMarkersTracked, std::vector<std::string>{"dinowater_2"});
    // 101 and 102 come from the two markers found earlier in this test and 113 from dinowater_2.
    // The "_New" target adds no fourth id, since its name was already in the list.
    EXPECT_EQ(exploreState->ExploreModeAnalytics.ListOfMarkerIDsScanned, (std::vector<int>{101, 102, 113}));
    Lost("dinowater_2_New");
    EXPECT_FALSE(ShowsFound());
    // The target itself still counts as found although the screen says otherwise: the screen
    // follows the manager's list of names, not the state of the targets.
    EXPECT_TRUE(TrackingKit::Find("dinowater_2")->IsFound());
}

TEST_F(DinoExploreManagerTest, AMarkerWithoutAnIdIsReportedAndStillCounts) {
    BuildBase();
    EnterExplore();
    // Calls the manager directly, past the tracking device, because the fixture's Found needs a
    // target that the device accepts, and this name is only meant to lack an id.
    Manager()->OnTrackerFound("dinonorth_99");
    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoExploreManager/OnTrackerFound] : No marker id for : dinonorth_99"));
    EXPECT_TRUE(exploreState->ExploreModeAnalytics.ListOfMarkerIDsScanned.empty());
    // The lifetime counter goes up although the id list stays empty, so the two can differ by the
    // number of finds without an id.
    EXPECT_EQ(Prefs::GetInt("LifeTimeExploreMarkersTracked", 0), 1);
    EXPECT_TRUE(ShowsFound());
    Manager()->OnTrackerLost("dinonorth_99");
    EXPECT_FALSE(ShowsFound());
}

TEST_F(DinoExploreManagerTest, ModelsComeWithTheInsideListAndGoWithTheTargetOrTheHomeButton) {
    BuildBase();
    EnterExplore();
    // Found far from the centre: counted, but no models.
    Found("dinonorth_4", Vector2(100, 100));
    EXPECT_EQ(Manager()->m_lstMarkersTracked, std::vector<std::string>{"dinonorth_4"});
    EXPECT_TRUE(ModelsOn("dinonorth_4").empty());

    // Nearer than 500 pixels: one model per dinosaur on the marker.
    Found("dinonorth_4", Vector2(1200, 540));
    EXPECT_EQ(ModelsOn("dinonorth_4"), (std::vector<std::string>{"Velociraptor", "Gallimimus"}));
    // Further frames with the marker still inside must not spawn the same two models again.
    StepFrames(3);
    EXPECT_EQ(ModelsOn("dinonorth_4").size(), 2u);

    Lost("dinonorth_4");
    EXPECT_TRUE(ModelsOn("dinonorth_4").empty());

    Found("dinonorth_2");
    EXPECT_EQ(ModelsOn("dinonorth_2"), std::vector<std::string>{"Triceratops"});
    // Taken before the press, while the manager is certainly there. The pointer is last used
    // before the next StepFrames, after which the scene is unloaded.
    GameObject* cameraObject = Manager()->m_refMainCamera.Get()->GetGameObject();

    auto matches = UiQuery::FindVisible("HomeButton");
    // An assertion, not an expectation, because matches[0] is read next and an empty result would
    // be indexed out of range.
    ASSERT_EQ(matches.size(), 1u);
    ASSERT_TRUE(matches[0]->GetComponent<Button>()->Press());
    // No frame is stepped between the press and these checks, so the models, the camera, tracking
    // and the change to the home state must all be dealt with inside the press itself. The
    // unloading of the scene is checked one frame later.
    EXPECT_TRUE(ModelsOn("dinonorth_2").empty());
    EXPECT_FALSE(cameraObject->ActiveSelf());
    EXPECT_FALSE(Zentor::ARManager::Instance.Get()->IsTrackingOn());
    EXPECT_EQ(homeState->entered, 1);
    StepFrames(1);
    EXPECT_FALSE(SceneManager::IsLoaded("DinoExplore"));
}

TEST_F(DinoExploreManagerTest, ATapOnAModelOpensItsCloseUpAndLaterTapsAreIgnored) {
    BuildBase();
    EnterExplore();
    Found("dinonorth_2");
    StepSeconds(1);
    auto handlers = TrackingKit::Find("dinonorth_2")->GetComponentsInChildren<DinoARModelHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    GameObject* holder = handlers[0]->m_refModelHolder.Get();
    auto* box = holder->GetComponent<BoxCollider>();
    // The box centre is local to the holder, so it goes to world space first and then to the
    // screen. The tap therefore lands on the collider wherever the marker has put the model.
    Vector3 screen = Camera::Main()->WorldToScreenPoint(holder->GetTransform()->TransformPoint(box->Center()));
    // Press and release each get a frame of their own, so the input is seen as going down and then
    // up. The screen point is worked out once and shared by both taps.
    auto tap = [&] {
        Input::Press(1, Vector2(screen.x, screen.y));
        StepFrames(1);
        Input::Release(1);
        StepFrames(1);
    };

    tap();
    EXPECT_EQ(controller->DinoModelSelected, "Triceratops");
    EXPECT_EQ(controller->DinoMarkerSelected, "dinonorth_2");
    EXPECT_EQ(Prefs::GetInt("LifeTimeExploreModelsClicked", 0), 1);
    EXPECT_EQ(CountTranscript("audio play \"Dino Detail Click\" volume 1 loop 0"), 1u);

    // Same point, same model: the counter and the click sound must both stay at one.
    tap();
    EXPECT_EQ(Prefs::GetInt("LifeTimeExploreModelsClicked", 0), 1);
    EXPECT_EQ(CountTranscript("audio play \"Dino Detail Click\" volume 1 loop 0"), 1u);
}

}  // namespace
