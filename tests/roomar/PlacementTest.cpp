/*
 * Checks where and when a dinosaur is placed in the room, what takes it away, and what happens
 * when the device comes too near. The simulated plane session supplies the device pose and the
 * floor; the manager reacts to the first plane by spawning a holder ahead of the camera and a
 * separate walk surface. Planes added, grown or removed afterwards must leave that holder alone,
 * while a reset clears the recorded plane so that the next floor places again. Poses take effect
 * in the manager after frames have been stepped, so tests step before they look.
 */
#include "tests/roomar/RoomARFixture.h"

#include "core/DinoDataHandler.h"
#include "engine/planes/HeadlessPlaneSession.h"
#include "engine/core/LayerMask.h"
#include "engine/planes/DetectedPlane.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace {

using engine::PlaneSession;
using engine::Quaternion;
using engine::Vector3;
using Zentor::Dino::DinoDataHandler;

using RoomARPlacement = RoomARFixture;

// Distance from the camera to the holder when the camera is level. A pitched camera gives less, as
// the first test shows.
constexpr float kAhead = 2.236068f;
// Degrees in one radian, about 57.2958. Dividing by it turns an angle into radians for std::sin
// and std::cos: 30 / kDegrees is about 0.5236.
const float kDegrees = 180.0f / 3.14159265f;

// The first spawned surface, or null when the list is empty, so a test can ask for its absence
// after a reset without touching front() of an empty vector.
engine::GameObject* WalkSurface() {
    auto& surfaces = RoomARFixture::Manager()->spawnedPlaneObjs;
    return surfaces.empty() ? nullptr : surfaces.front().Get();
}

TEST_F(RoomARPlacement, TheFirstFloorPlaneStandsTheFirstDinosaurAheadOfThePitchedCamera) {
    Enter();
    ASSERT_EQ(Manager()->FirstModelName(), DinoDataHandler::DictKeyToDinoDataMap().begin()->first);
    const std::string key = Manager()->FirstModelName();
    // The pose is set before scanning because the holder's place is worked out from the camera at
    // the moment the plane is found. Position, pitch and yaw all differ from zero, so a mix-up of
    // axes or a missing offset would show.
    engine::HeadlessPlaneSession::Device().SetDevicePose(Vector3(0.5f, 0, -1), Quaternion::Euler(30, 40, 0));
    StartScanning();
    // StartScanning ends about 2.1 s after the button, and detection begins at 2 s. The floor
    // needs another second, so there is nothing to stand on yet.
    EXPECT_FALSE(Holder());
    EXPECT_TRUE(Manager()->planeManager.Get()->Enabled()) << "detection runs from 2 s after the start";
    ASSERT_TRUE(StepUntil([] { return Holder() != nullptr; }, 60));

    engine::Transform* holder = Holder()->GetTransform();
    EXPECT_EQ(Holder()->Name(), key + "_holder");
    // The forward's horizontal part is used as it is: pitched 30 degrees, the dinosaur stands
    // 2.236068 cos 30 ahead, at the floor's height.
    const float ahead = kAhead * std::cos(30 / kDegrees);
    EXPECT_NEAR(holder->Position().x, 0.5f + ahead * std::sin(40 / kDegrees), 1e-4f);
    EXPECT_NEAR(holder->Position().z, -1 + ahead * std::cos(40 / kDegrees), 1e-4f);
    EXPECT_NEAR(holder->Position().y, -1.2f, 1e-5f);
    // 40 - 110 is -70, which reads back as 290 because the angle is reported within 0 to 360.
    EXPECT_NEAR(holder->EulerAngles().y, 290, 1e-3f) << "heading 40 - 110";
    EXPECT_EQ(Manager()->modelKey, key);
    EXPECT_EQ(Manager()->currDinoData, DinoDataHandler::GetDinoData(key));
    // Both lines give the plane's position, not the holder's: SpawnModel receives the plane's
    // point, but of that point just the height shows up in the holder's place.
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "First Plane added at pos : (0.00, -1.20, 0.00)"));
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "[ARManager/SpawnModel] : Instantiating model at pos = (0.00, -1.20, 0.00)"));
    // No detected plane is ever drawn; the walk surface shows for 1 s, then stays as a larger
    // invisible target.
    for (engine::DetectedPlane* plane : PlaneSession::Planes()) EXPECT_FALSE(plane->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PlaneSession::Planes().front()->GetGameObject()->Layer(), engine::LayerMask::NameToLayer("ARPlane"));
    ASSERT_NE(WalkSurface(), nullptr);
    EXPECT_EQ(WalkSurface()->Layer(), engine::LayerMask::NameToLayer("ARPlane"));
    EXPECT_TRUE(WalkSurface()->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_EQ(WalkSurface()->GetTransform()->LocalScale(), Vector3::One() * 0.5f);
    StepSeconds(1.1);
    EXPECT_FALSE(WalkSurface()->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_EQ(WalkSurface()->GetTransform()->LocalScale(), Vector3::One() * 2.0f);

    // A later plane never moves the dinosaur, and is hidden too.
    const Vector3 placed = holder->Position();
    // Differs from the floor in height and place, so a dinosaur that followed the newest plane
    // would visibly move.
    engine::HeadlessPlaneSession::Device().AddRoomPlane(Vector3(3, -0.4f, 3), Quaternion::Identity(), {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    StepFrames(2);
    EXPECT_EQ(PlaneSession::PlaneCount(), 2);
    EXPECT_EQ(Holder()->GetTransform()->Position(), placed);
    for (engine::DetectedPlane* plane : PlaneSession::Planes()) EXPECT_FALSE(plane->GetGameObject()->ActiveSelf());

    // The floor grows (updated) and goes away (removed): the first plane stays recorded and
    // the dinosaur where it is.
    const int floor = *Manager()->currentPlane;
    engine::HeadlessPlaneSession::Device().UpdateRoomPlane(floor, Vector3(0, -1.2f, 0), Quaternion::Identity(), {{-6, -6}, {-6, 6}, {6, 6}, {6, -6}});
    StepFrames(2);
    for (engine::DetectedPlane* plane : PlaneSession::Planes()) EXPECT_FALSE(plane->GetGameObject()->ActiveSelf());
    engine::HeadlessPlaneSession::Device().RemoveRoomPlane(floor);
    StepFrames(2);
    EXPECT_EQ(PlaneSession::PlaneCount(), 1);
    // The record outlives the plane. It marks that a first plane was found, and reset is what
    // empties it.
    EXPECT_EQ(Manager()->currentPlane, floor);
    EXPECT_EQ(Holder()->GetTransform()->Position(), placed);
}

// Starts by removing the placed dinosaur through a spawn that fails. With no holder left, the
// three taps can be told apart by whether one appears.
TEST_F(RoomARPlacement, ATapOnADetectedPlanePlacesOnlyWhenShortAndOnThePlane) {
    Enter();
    PlaceOnFloor();
    // A dinosaur without a model takes the placed one away and places nothing.
    ClearCaptured();
    EXPECT_FALSE(Manager()->SpawnModel("Nomodel", Vector3::Zero(), Quaternion::Identity()));
    // The old holder is gone after a frame has passed, so the null checks come after this step.
    StepFrames(1);
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_EQ(ModelView(), nullptr);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"[LoadObject] : Object not found : Models/Nomodel",
                                                     "[ARManager/SpawnModel] : Model not found in resources"}));

    // Worked out once and used for both the 10-frame and the 9-frame tap, so the two differ in
    // duration alone. Nine frames is the longest press that still counts as a tap.
    const engine::Vector2 floor = ScreenOf(Vector3(0.3f, -1.2f, 2));
    TapAt(floor, 10);
    EXPECT_EQ(Holder(), nullptr) << "held 10 frames: no tap";
    TapAt(ScreenOf(Vector3(0, 3, 4)));
    EXPECT_EQ(Holder(), nullptr) << "no plane under the tap";
    TapAt(floor, 9);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_NEAR(Holder()->GetTransform()->Position().y, -1.2f, 1e-4f);
    // The tapped point lies at x 0.3, z 2. The level camera at the origin puts the holder at z =
    // 2.236068 instead, so the tap decides when to place and the camera decides where.
    EXPECT_NEAR(Holder()->GetTransform()->Position().z, kAhead, 1e-4f) << "ahead of the camera, not where tapped";
    EXPECT_EQ(Manager()->touchCount, 0);
}

struct DistanceCase {
    const char* name;
    float squared;
    bool tooClose;
};

class RoomARTooClose : public RoomARFixture, public ::testing::WithParamInterface<DistanceCase> {};

// Moves the device next to the dinosaur and back again, checking that flag, detection, popup and
// voice-over follow together.
TEST_P(RoomARTooClose, SquaredDistanceBelowOneShowsThePopupAndPausesDetection) {
    Enter();
    PlaceOnFloor();
    const Vector3 dinosaur = Holder()->GetTransform()->Position();
    // The device is put at the dinosaur's own height and moved along x alone, so the distance is
    // exactly the root of the case's value: 1 for 1.0 and about 0.995 for 0.99. The limit is
    // strict, so 1.0 is not too close.
    engine::HeadlessPlaneSession::Device().SetDevicePose(dinosaur + Vector3(std::sqrt(GetParam().squared), 0, 0), Quaternion::Identity());
    StepFrames(2);
    EXPECT_EQ(Manager()->toCloseToDino, GetParam().tooClose);
    EXPECT_EQ(Manager()->planeManager.Get()->Enabled(), !GetParam().tooClose);
    EXPECT_EQ(UI()->arTooClosePopup.IsAlive(), GetParam().tooClose);
    EXPECT_EQ(HasTranscript("audio play ar_popuptooclose volume 1 loop 0"), GetParam().tooClose);

    // Back at the origin the holder is 2.236068 ahead and 1.2 below, 5 + 1.44 = 6.44 squared,
    // which is far enough to close the popup and resume detection.
    engine::HeadlessPlaneSession::Device().SetDevicePose(Vector3::Zero(), Quaternion::Identity());
    StepFrames(2);
    EXPECT_FALSE(Manager()->toCloseToDino);
    EXPECT_FALSE(UI()->arTooClosePopup.IsAlive());
    EXPECT_TRUE(Manager()->planeManager.Get()->Enabled());
}

// The lambda's result ends the test's name, so a failure tells which side of the limit broke.
INSTANTIATE_TEST_SUITE_P(Edge, RoomARTooClose,
                         ::testing::Values(DistanceCase{"Exactly1", 1.0f, false}, DistanceCase{"Below1", 0.99f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomARPlacement, TooCloseWithoutItsPopupTemplateAsksOnceAndStillCountsItsVoiceOver) {
    Enter();
    PlaceOnFloor();
    // The popup's template missing: the flag is set anyway, so nothing repeats every frame.
    UI()->popupsParent.Reset();
    engine::HeadlessPlaneSession::Device().SetDevicePose(Holder()->GetTransform()->Position() + Vector3(0.3f, 0, 0), Quaternion::Identity());
    ClearCaptured();
    // Five frames at 0.3 from the dinosaur: a manager that asked again on every frame would count
    // more than one of each sound.
    StepFrames(5);
    EXPECT_TRUE(Manager()->toCloseToDino);
    EXPECT_EQ(Count("audio play ar_popuptooclose volume 1 loop 0"), 1u);
    EXPECT_EQ(Count("audio play pop_up_sfx volume 1 loop 0"), 1u);
}

TEST_F(RoomARPlacement, ResetClosesTheTabRemovesDinosaurAndSurfaceAndStartsOver) {
    Enter();
    PlaceAndChoose();
    ChooseMode("FreeWalk");
    StepFrames(3);
    const std::string key = Manager()->modelKey;
    ClearCaptured();
    UI()->resetButton.Get()->Press();
    // Gives the closing and the removals frames to finish before the objects are looked up.
    StepFrames(2);
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_EQ(WalkSurface(), nullptr);
    EXPECT_EQ(Manager()->currARMode, ARKitMode::ARMode::None);
    EXPECT_FALSE(Manager()->currARTabView.IsAlive());
    EXPECT_FALSE(Manager()->arModeStarted);
    EXPECT_FALSE(Manager()->currentPlane.has_value());
    EXPECT_FALSE(Manager()->planeManager.Get()->Enabled());
    EXPECT_EQ(PlaneSession::PlaneCount(), 0);
    // The key survives the reset although the dinosaur and the plane record do not.
    EXPECT_EQ(Manager()->modelKey, key);
    // The start popup is back with its voice-over, which the reset does not cut off.
    EXPECT_TRUE(UI()->activePopupView.IsAlive());
    EXPECT_TRUE(HasTranscript("audio play ar_popup1 volume 1 loop 0"));
    EXPECT_FALSE(HasTranscript("audio stop ar_popup1"));

    // The next floor places the first dinosaur again, with a new walk surface.
    PlaceOnFloor();
    EXPECT_EQ(Manager()->modelKey, Manager()->FirstModelName());
    EXPECT_NE(WalkSurface(), nullptr);
}

// Spells out the steps of Enter because the registry has to be emptied between the boot and the
// entry into the mode, where the list of models is made.
TEST_F(RoomARPlacement, AnEmptyRegistryOffersTheFallbackKeysAndTheirMissingModelsPlaceNothing) {
    BootApp();
    DinoDataHandler::DictKeyToDinoDataMap() = {};
    BuildBase();
    controller->RequestChangeState(Zentor::Dino::DinoGameStates::ARKitMode);
    StepFrames(3);
    ASSERT_EQ(Manager()->modelsList.size(), 14u);
    EXPECT_EQ(Manager()->FirstModelName(), "Abelisaurus");
    EXPECT_EQ(Manager()->modelsList.back(), "Velociraptor");
    ASSERT_EQ(Picker()->modelNamesScrollSnap.Get()->PageCount(), 14);
    EXPECT_EQ(Picker()->modelNamesScrollSnap.Get()->Pages()[0]->Name(), "Page_0_Abelisaurus");
    StartScanning();
    // 2.1 + 2 = 4.1 s after the button, past the roughly 3 s at which the floor is found.
    // PlaceOnFloor cannot be used here, since it insists on a dinosaur.
    StepSeconds(2);
    EXPECT_TRUE(Manager()->currentPlane.has_value());
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "[LoadObject] : Object not found : Models/Abelisaurus"));
    // The screen was not told: it still shows the scan.
    EXPECT_FALSE(UI()->isFirstModelLoaded);
}

}  // namespace
