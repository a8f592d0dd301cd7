#include "tests/lockmode/LockModeFixture.h"

#include "engine/core/Time.h"
#include "lockmode/DinoLockModeCameraController.h"
#include "lockmode/LookAtTarget.h"

using namespace Zentor::Dino;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

namespace {

class EnvironmentAndCameraTest : public LockModeFixture {
protected:
    void SetUp() override {
        LockModeFixture::SetUp();
        EnterAndSettle(TEST_KEY);
        ClearCaptured();
    }

    // A camera move with an action that counts its runs.
    void Move(const std::string& a_strLocator, int& a_iRuns) {
        Driver()->MoveCameraToLocator(a_strLocator, [&a_iRuns] { ++a_iRuns; });
    }
    engine::Transform* Locator(const std::string& a_strName) const {
        return Find(a_strName)->GetTransform();
    }
    DinoLockModeCameraController* Orbit() const { return Environment()->m_refDinoLockModeCameraController.Get(); }
};

TEST_F(EnvironmentAndCameraTest, TheCameraFliesToALocatorInASecondAndOnlyThenRunsTheAction) {
    EXPECT_TRUE(Near(CameraTransform()->Position(), {0, 0.6f, -5})) << "set-up ended at the default locator";
    EXPECT_EQ(CameraTransform()->Parent(), Locator("default-camera-locator"));

    int runs = 0;
    Move("height", runs);
    StepSeconds(0.5);
    EXPECT_EQ(runs, 0);
    const Vector3 halfway = CameraTransform()->Position();
    EXPECT_GT(halfway.x, 1.0f);
    EXPECT_LT(halfway.x, 3.0f);
    StepSeconds(0.6);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Near(CameraTransform()->Position(), {4, 1, 0}));
    EXPECT_TRUE(CameraTransform()->Rotation() == engine::Quaternion::Euler(0, 270, 0));
    EXPECT_EQ(CameraTransform()->Parent(), Locator("height-locator"));
    StepSeconds(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(EnvironmentAndCameraTest, ANewerRequestCancelsTheOlderFlightsActionAndStartsWhereTheCameraIs) {
    int first = 0;
    int second = 0;
    Move("height", first);
    StepSeconds(0.3);
    const Vector3 cutShort = CameraTransform()->Position();
    Move("length", second);
    StepFrames(1);
    // The new flight starts from the point the old one reached, not from a locator.
    EXPECT_LT(Vector3::Distance(CameraTransform()->Position(), cutShort), 0.5f);
    StepSeconds(1.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Near(CameraTransform()->Position(), {-4, 1, 0}));
}

TEST_F(EnvironmentAndCameraTest, ALocatorWithinAUnitOrMissingIsHandledWithoutAFlightOrWithTheDefault) {
    int runs = 0;
    Move("weight", runs);  // 0.9 units away
    EXPECT_EQ(runs, 1) << "no flight: the action runs at once";
    EXPECT_EQ(CameraTransform()->Parent(), Locator("default-camera-locator")) << "and the camera stays where it is";

    Move("height", runs);
    StepSeconds(1.1);
    for (const std::string name : {"diet", "nose"}) {
        SCOPED_TRACE(name);
        ClearCaptured();
        const int before = runs;
        Move(name, runs);
        EXPECT_EQ(Warnings(), std::vector<std::string>{"No cam locator found for : " + name + ", using defaultCamLocator"});
        if (name == "diet") {
            EXPECT_EQ(runs, before);
            StepSeconds(1.1);
        }
        EXPECT_EQ(runs, before + 1);
        EXPECT_TRUE(Near(CameraTransform()->Position(), {0, 0.6f, -5}));
    }
}

TEST_F(EnvironmentAndCameraTest, OneFingerTurnsTheCameraAroundTheDinosaurAndTwoPinchItWithinItsBand) {
    Driver()->AllowCamInteraction(true);
    DinoLockModeCameraController* orbit = Orbit();
    ASSERT_NE(orbit, nullptr);
    // No centre in the model: one is added where the camera's view meets the dinosaur.
    engine::GameObject* pivot = Find(DinoLockModeEnvironmentHandler::ADDED_CENTER_NAME);
    ASSERT_NE(pivot, nullptr);
    EXPECT_TRUE(Near(pivot->GetTransform()->Position(), {0, 0.6f, -1}));
    EXPECT_FLOAT_EQ(orbit->MINDIST, 4);
    EXPECT_FLOAT_EQ(orbit->MAXDIST, 8);
    EXPECT_FLOAT_EQ(orbit->dinoRadius, 2);
    ASSERT_NE(CameraTransform()->GetGameObject()->GetComponent<LookAtTarget>(), nullptr);

    // 50 pixels to the right: 5 degrees about the vertical line through the centre.
    const Vector2 middle{1200, 540};
    engine::Input::Press(1, middle);
    StepFrames(1);
    engine::Input::Move(1, middle + Vector2{50, 0});
    StepFrames(1);
    const float turn = 5 * engine::Mathf::Deg2Rad;
    EXPECT_TRUE(Near(CameraTransform()->Position(), {-4 * std::sin(turn), 0.6f, -1 - 4 * std::cos(turn)}));
    const Vector3 turned = CameraTransform()->Position();
    engine::Input::Move(1, middle + Vector2{50, 80});  // straight up: no turn
    StepFrames(1);
    EXPECT_TRUE(Near(CameraTransform()->Position(), turned));
    engine::Input::Release(1);
    StepFrames(1);

    // At the near end pinching in moves nothing; a full pinch out moves a tenth of the way out.
    auto pinchFrame = [&](float a_fApart) {
        engine::Input::Move(1, middle - Vector2{a_fApart / 2, 0});
        engine::Input::Move(2, middle + Vector2{a_fApart / 2, 0});
        StepFrames(1);
    };
    engine::Input::Press(1, middle - Vector2{100, 0});
    engine::Input::Press(2, middle + Vector2{100, 0});
    StepFrames(1);
    pinchFrame(204);
    EXPECT_NEAR(orbit->m_fCurrentDist, 4, 1e-3f);
    pinchFrame(200);
    EXPECT_NEAR(orbit->m_fCurrentDist, 4.4f, 1e-3f);
    pinchFrame(200.4f);  // a half step in: 0.05 of the recorded offset
    EXPECT_NEAR(orbit->m_fCurrentDist, 4.2f, 1e-3f);
    engine::Input::Release(1);
    engine::Input::Release(2);
    StepFrames(1);

    // Withdrawn: no turning, no facing.
    Driver()->AllowCamInteraction(false);
    StepFrames(1);
    EXPECT_EQ(CameraTransform()->GetGameObject()->GetComponent<LookAtTarget>(), nullptr);
    const Vector3 still = CameraTransform()->Position();
    DragAlong(middle, middle + Vector2{200, 0}, 4);
    EXPECT_TRUE(Near(CameraTransform()->Position(), still));
}

TEST_F(EnvironmentAndCameraTest, WithItsCentreGoneTheOrbitAndTheFacingStop) {
    Driver()->AllowCamInteraction(true);
    StepFrames(1);
    engine::Destroy(Find(DinoLockModeEnvironmentHandler::ADDED_CENTER_NAME));
    StepFrames(1);
    const Vector3 position = CameraTransform()->Position();
    const engine::Quaternion rotation = CameraTransform()->Rotation();
    DragAlong({1200, 540}, {1500, 540}, 4);
    EXPECT_TRUE(Near(CameraTransform()->Position(), position));
    EXPECT_TRUE(CameraTransform()->Rotation() == rotation);
}

TEST_F(EnvironmentAndCameraTest, FreeLookRisesOverTheDinosaurAndATapOnTheGroundWalksItThere) {
    Driver()->SetupForFreeLook(true);
    StepSeconds(1.2);
    // Up 4.5 and right 4 times the dinosaur's height (1) from where the camera was.
    EXPECT_TRUE(Near(CameraTransform()->Position(), {4, 5.1f, -5}));
    EXPECT_EQ(CameraTransform()->Parent(), Locator("camera-locator-free-look"));
    EXPECT_TRUE(HasTranscript("audio play lm_walk_helpervo1 volume 1 loop 0"));

    const Vector3 ground{0, 0, 4};  // straight ahead of it
    TapAt(OnScreen(ground));
    EXPECT_TRUE(HasTranscript("template tap-to-walk-feedback-ui"));
    engine::GameObject* marker = Find("tap-to-walk-feedback-ui");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(Near(marker->GetTransform()->Position(), {0, 0.2f, 4}));
    // 2.5 m tall: a quarter of the way from 0.1 to the template's 1.5.
    EXPECT_TRUE(Near(marker->GetTransform()->LocalScale(), Vector3::One() * 0.45f));
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfWalkTapsPerModel.back(), 1);
    EXPECT_TRUE(Model()->m_bIsWalking);

    StepSeconds(0.7);
    EXPECT_EQ(Find("tap-to-walk-feedback-ui"), nullptr) << "gone after its tapped animation";
    StepSeconds(3);
    // At 2 a second it stops in the first frame the squared distance is below a quarter of
    // its length (2), not its square.
    const Vector3 stopped = Model()->GetTransform()->Position();
    const float left = Vector3::Distance(stopped, ground);
    EXPECT_LT(left * left, 0.5f);
    EXPECT_GT(left, std::sqrt(0.5f) - 2.0f / 30);
    EXPECT_NEAR(stopped.x, 0, 1e-3f);
    EXPECT_FALSE(Model()->m_bIsWalking) << "idle again";

    // A point off to the side: it turns as it goes, and stops there or after a full circle.
    TapAt(OnScreen({3, 0, 0}));
    StepSeconds(6);
    EXPECT_FALSE(Model()->m_bIsWalking);
    EXPECT_GT(Vector3::Distance(Model()->GetTransform()->Position(), stopped), 0.5f);
}

TEST_F(EnvironmentAndCameraTest, ATouchDraggedMoreThanFourFramesIsNoTapAndAReleaseOverTheSkyIsNone) {
    Driver()->SetupForFreeLook(true);
    StepSeconds(1.2);
    const Vector2 start = OnScreen({2, 0, 3});
    DragAlong(start, start + Vector2{100, 0}, 5);
    EXPECT_EQ(Find("tap-to-walk-feedback-ui"), nullptr);
    EXPECT_TRUE(lockState->LockModeAnalytics.ListOfWalkTapsPerModel.back() == 0);

    DragAlong(start, start + Vector2{80, 0}, 4);
    EXPECT_NE(Find("tap-to-walk-feedback-ui"), nullptr) << "four drags still make a tap";
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfWalkTapsPerModel.back(), 1);

    // Pressed on the ground, let go over the sky: the release point is what counts.
    DragAlong(start, {start.x, 1070}, 3);
    EXPECT_TRUE(HasLog(LogLevel::Info, "[OnMouseUp] : No hit"));
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfWalkTapsPerModel.back(), 1);

    // Leaving free look stops the walk and takes the taps away.
    TapAt(OnScreen({-2, 0, 3}));
    Driver()->SetupForFreeLook(false);
    EXPECT_TRUE(HasLog(LogLevel::Info, "[SetDinoToIdleState]: set to idle state"));
    EXPECT_FALSE(Model()->m_bIsWalking);
    const Vector3 still = Model()->GetTransform()->Position();
    TapAt(OnScreen({-3, 0, 3}));
    StepSeconds(1);
    EXPECT_TRUE(Near(Model()->GetTransform()->Position(), still));
}

TEST_F(EnvironmentAndCameraTest, AWalkSpeedThatWouldNeverArriveIsReplacedWithAWarning) {
    DinoDataHandler::GetDinoData(TEST_KEY)->LMWalkSpeed = 0;
    Driver()->SetupForFreeLook(true);
    StepSeconds(1.2);
    TapAt(OnScreen({3, 0, 2}));
    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoLockModeEnvironmentHandler/MoveTowardsNew] : Walk speed 0 "
                                          "unusable for : Testosaurus, using 1.5"));
    StepSeconds(5);
    EXPECT_LT(Vector3::Distance(Model()->GetTransform()->Position(), {3, 0, 2}), 0.71f);
}

}  // namespace
