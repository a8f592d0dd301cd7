/*
 * Drives a simulated plane-detection device frame by frame and checks session states, plane
 * events, raycasts and the camera pose. A test sets up the device first, builds the AR objects if
 * it needs them, and then steps; state changes that depend on frames, and plane events, arrive
 * during those steps. The handler installed with the detector turns plane events into short
 * strings, which the tests compare. Device and session are shared static state, so the fixture
 * resets them around each test.
 */
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Packages.h"
#include "engine/device/Screen.h"
#include "engine/planes/ArSession.h"
#include "engine/planes/DetectedPlane.h"
#include "engine/planes/DevicePoseDriver.h"
#include "engine/planes/HeadlessPlaneSession.h"
#include "engine/planes/PlaneDetector.h"
#include "engine/planes/PlaneSession.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "tests/support/ListenerOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class PlanesTest : public ::testing::Test {
protected:
    void SetUp() override { StaticResets::ResetAll(); }
    void TearDown() override { StaticResets::ResetAll(); }

    // Records each step-2 delivery's state and plane changes.
    void Step(int frames = 1) {
        // Delivery runs before the sweep, so objects destroyed up to and during the delivery are
        // gone by the end of the same step. The reset test counts on this when it finds the floor
        // dead after one step.
        for (int i = 0; i < frames; ++i) {
            PlaneSession::DeliverEvents();
            World::DestroySweep();
        }
    }

    // An AR origin: the camera driven by the device pose, the session, the detector.
    void BuildOrigin() {
        // The camera hangs under the origin, which stays at its default placement, so the device
        // pose and the camera's world pose can be compared directly.
        auto* origin = GameObject::Create("AR Origin");
        auto* cameraObject = GameObject::Create("AR Camera", origin->GetTransform());
        cameraObject->SetTag("MainCamera");
        m_camera = cameraObject->AddComponent<Camera>();
        cameraObject->AddComponent<DevicePoseDriver>();
        m_session = origin->AddComponent<ArSession>();
        m_detector = origin->AddComponent<PlaneDetector>();
        // The handler captures the fixture and writes to m_changes, so it must not be called once
        // the fixture is gone.
        m_detector->PlanesChanged().Subscribe(m_detector, [this](const PlanesChangedArgs& args) {
            // Within one delivery, removals are recorded last. That is why a test can look for
            // "removed 1" at the back of the list.
            for (auto* p : args.added) m_changes.push_back("added " + std::to_string(p->Id()));
            for (auto* p : args.updated) m_changes.push_back("updated " + std::to_string(p->Id()));
            for (auto* p : args.removed) m_changes.push_back("removed " + std::to_string(p->Id()));
        });
    }

    // These stay null until BuildOrigin has run, so a test must call it before using them.
    Camera* m_camera = nullptr;
    ArSession* m_session = nullptr;
    PlaneDetector* m_detector = nullptr;
    // Entries look like "added 1" and pile up over the whole test. Later checks therefore look at
    // the last entry and not at the full list.
    std::vector<std::string> m_changes;
};

// When install is false the test returns early and afterInstall is not read.
struct AvailabilityCase {
    const char* setting;
    PlaneSessionState afterCheck;
    bool install;
    PlaneSessionState afterInstall;
};

class PlaneAvailabilityTest : public PlanesTest, public ::testing::WithParamInterface<AvailabilityCase> {};

// Walks one support setting through check and install. Each request changes the state at once to a
// "busy" value, and the next step brings the outcome.
TEST_P(PlaneAvailabilityTest, SettingDecidesTheStateSequence) {
    const auto& c = GetParam();
    ASSERT_TRUE(HeadlessPlaneSession::Device().SetSupport(c.setting));
    EXPECT_EQ(PlaneSession::State(), PlaneSessionState::None);
    AsyncOperationPtr check = PlaneSession::CheckAvailability();
    EXPECT_EQ(PlaneSession::State(), PlaneSessionState::CheckingAvailability);
    EXPECT_FALSE(check->IsDone());
    // Asking again while a check is pending hands back the same operation, so two callers wait on
    // one result.
    EXPECT_EQ(PlaneSession::CheckAvailability(), check);  // one check at a time
    Step();
    EXPECT_TRUE(check->IsDone());
    EXPECT_EQ(PlaneSession::State(), c.afterCheck);

    AsyncOperationPtr install = PlaneSession::Install();
    if (!c.install) {
        // With nothing to do, the operation comes back already finished and no step is needed; the
        // state stays as the check left it.
        EXPECT_TRUE(install->IsDone());  // nothing to install
        EXPECT_EQ(PlaneSession::State(), c.afterCheck);
        return;
    }
    EXPECT_EQ(PlaneSession::State(), PlaneSessionState::Installing);
    EXPECT_FALSE(install->IsDone());
    Step();
    EXPECT_TRUE(install->IsDone());
    EXPECT_EQ(PlaneSession::State(), c.afterInstall);
    // What the app's support test asks for: an accepted install leaves the device as a
    // supported one is.
    EXPECT_EQ(Packages::GetPackageInfo(PlaneSession::kServicePackage).Found(), c.afterInstall == PlaneSessionState::Ready);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PlaneAvailabilityTest,
    ::testing::Values(
        AvailabilityCase{"supported", PlaneSessionState::Ready, false, PlaneSessionState::Ready},
        AvailabilityCase{"unsupported", PlaneSessionState::Unsupported, false, PlaneSessionState::Unsupported},
        AvailabilityCase{"needs-install-accept", PlaneSessionState::NeedsInstall, true, PlaneSessionState::Ready},
        AvailabilityCase{"needs-install-decline", PlaneSessionState::NeedsInstall, true,
                         PlaneSessionState::NeedsInstall}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so
        // "needs-install-accept" becomes "needsinstallaccept". The results must also stay
        // distinct.
        std::string name = info.param.setting;
        std::erase(name, '-');
        return name;
    });

TEST_F(PlanesTest, UnknownSettingChangesNothingAndStateNamesAreTheEnumNames) {
    // Starts from a known value, so that the rejected string can be seen to leave it alone.
    HeadlessPlaneSession::Device().SetSupport(PlaneSupport::Unsupported);
    EXPECT_FALSE(HeadlessPlaneSession::Device().SetSupport("maybe"));
    EXPECT_EQ(HeadlessPlaneSession::Device().Support(), PlaneSupport::Unsupported);
    EXPECT_STREQ(PlaneSessionStateName(PlaneSessionState::SessionTracking), "SessionTracking");
    EXPECT_STREQ(PlaneSessionStateName(PlaneSessionState::CheckingAvailability), "CheckingAvailability");
}

// The floor is set to appear after 10 frames of detection. Detection frames count only while the
// detector is enabled: 30 steps with it off bring nothing, then nine bring nothing and the tenth
// adds the plane.
TEST_F(PlanesTest, SessionRunsAndTheFloorAppearsAfterDetectionFrames) {
    HeadlessPlaneSession::Device().SetFloor(-1.5f, 5, 10);
    BuildOrigin();
    m_detector->SetEnabled(false);
    EXPECT_EQ(PlaneSession::State(), PlaneSessionState::CheckingAvailability);  // the session checks by itself
    Step();
    // With a session present, a successful check goes on to initializing within the same step.
    EXPECT_EQ(PlaneSession::State(), PlaneSessionState::SessionInitializing);
    Step(HeadlessPlaneSession::Device().InitializingFrames());
    EXPECT_EQ(PlaneSession::State(), PlaneSessionState::SessionTracking);

    Step(30);  // detection off: nothing is found
    EXPECT_TRUE(m_changes.empty());
    m_detector->SetEnabled(true);
    Step(9);
    EXPECT_TRUE(m_changes.empty());
    Step();
    ASSERT_EQ(m_changes, std::vector<std::string>{"added 1"});
    std::vector<DetectedPlane*> planes = PlaneSession::Planes();
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_NEAR(planes[0]->Center().y, -1.5f, 1e-6f);
    // Plane objects are placed under the detector in the hierarchy.
    EXPECT_EQ(planes[0]->GetTransform()->Parent(), m_detector->GetTransform());
}

TEST_F(PlanesTest, RayCastHitsInsideThePolygonOnlyWhateverThePlaneObject) {
    // Leaves the square added below as the one plane in the room, which the count of 1 relies on.
    HeadlessPlaneSession::Device().ClearRoom();
    // A 1 m square 2 m ahead and 1 m below the device, found at once.
    int id = HeadlessPlaneSession::Device().AddRoomPlane(Vector3(0, -1, 2), Quaternion::Identity(),
                                        {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}});
    BuildOrigin();
    // One step for the availability check, then the initializing frames, then one for the plane to
    // be found.
    Step(1 + HeadlessPlaneSession::Device().InitializingFrames() + 1);
    ASSERT_EQ(PlaneSession::PlaneCount(), 1);
    // Looking from the origin towards (0, -1, 2) makes the ray through the screen's centre meet
    // the square in its middle, at a distance of sqrt(1 + 4), about 2.236.
    HeadlessPlaneSession::Device().SetDevicePose(Vector3::Zero(), Quaternion::LookRotation(Vector3(0, -1, 2)));
    // Switching the plane's object off must not change the answers below, since the query works on
    // the session's plane and not on its scene object.
    PlaneSession::Planes()[0]->GetGameObject()->SetActive(false);

    Vector2 centre(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    std::vector<PlaneHit> hits;
    ASSERT_TRUE(PlaneSession::Raycast(centre, hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].planeId, id);
    EXPECT_NEAR(Vector3::Distance(hits[0].position, Vector3(0, -1, 2)), 0, 1e-4f);
    EXPECT_NEAR(hits[0].distance, Vector3(0, -1, 2).Magnitude(), 1e-4f);

    // The square ends at x 0.5, so 0.8 is on the same infinite plane but outside the polygon. The
    // default kind misses there, while WithinInfinity hits.
    Vector3 outside = m_camera->WorldToScreenPoint(Vector3(0.8f, -1, 2));
    EXPECT_FALSE(PlaneSession::Raycast(Vector2(outside.x, outside.y), hits));
    EXPECT_TRUE(PlaneSession::Raycast(Vector2(outside.x, outside.y), hits, PlaneHitKind::WithinInfinity));
    // Reading the first entry also shows that the earlier polygon hit is no longer in the list.
    EXPECT_EQ(hits[0].kind, PlaneHitKind::WithinInfinity);
    Vector3 sky = m_camera->WorldToScreenPoint(Vector3(0, 5, 20));
    EXPECT_FALSE(PlaneSession::Raycast(Vector2(sky.x, sky.y), hits, PlaneHitKind::All));  // plane behind the ray
}

TEST_F(PlanesTest, ResetRemovesPlanesAndRestartsTracking) {
    HeadlessPlaneSession::Device().SetFloor(-1.2f, 5, 3);
    BuildOrigin();
    // One step for the check, then the initializing frames, then the three detection frames asked
    // of SetFloor.
    Step(1 + HeadlessPlaneSession::Device().InitializingFrames() + 3);
    ASSERT_EQ(m_changes, std::vector<std::string>{"added 1"});
    // Kept so that the plane can be asked about after its destruction, when a plain pointer would
    // dangle.
    Ref<DetectedPlane> floor(PlaneSession::Planes()[0]);

    m_session->Reset();
    // State and plane count change during the call itself; the removal event waits for the next
    // step.
    EXPECT_EQ(PlaneSession::State(), PlaneSessionState::SessionInitializing);
    EXPECT_EQ(PlaneSession::PlaneCount(), 0);
    Step();
    EXPECT_EQ(m_changes.back(), "removed 1");
    EXPECT_FALSE(floor.IsAlive());
    std::vector<PlaneHit> hits;
    // Even the kinds that ignore the polygon's outline find nothing, so no plane data outlives the
    // reset.
    EXPECT_FALSE(PlaneSession::Raycast(Vector2(Screen::Width() / 2.0f, 10), hits, PlaneHitKind::All));

    // The step after the reset already counted as one initializing frame, hence one fewer here.
    Step(HeadlessPlaneSession::Device().InitializingFrames() - 1);
    EXPECT_EQ(PlaneSession::State(), PlaneSessionState::SessionTracking);
    Step(3);
    // The floor found again is number 1 once more, so ids start over after a reset and do not
    // identify a plane across it.
    EXPECT_EQ(m_changes.back(), "added 1");

    // Without a session the device falls back to Ready and keeps no plane.
    m_session->SetEnabled(false);
    Step();
    EXPECT_EQ(PlaneSession::State(), PlaneSessionState::Ready);
    EXPECT_EQ(m_changes.back(), "removed 1");
}

TEST_F(PlanesTest, DevicePoseMovesTheArCamera) {
    BuildOrigin();
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    HeadlessPlaneSession::Device().SetDevicePose(Vector3(1, 1.4f, -2), yaw);
    // Checked without a step in between: setting the device pose moves the camera at once.
    EXPECT_EQ(m_camera->GetTransform()->Position(), Vector3(1, 1.4f, -2));
    EXPECT_EQ(m_camera->GetTransform()->Rotation(), yaw);
    // A position written by hand lasts only until the next step, when the driver applies the
    // device pose again.
    m_camera->GetTransform()->SetPosition(Vector3::Zero());
    Step();
    EXPECT_EQ(m_camera->GetTransform()->Position(), Vector3(1, 1.4f, -2));
}

}  // namespace
}  // namespace engine
