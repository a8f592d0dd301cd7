/*
 * Drives image targets through a headless tracking device and checks what their observers hear and
 * where found targets are placed. A test makes targets whose pictures lie under a temporary
 * content root, injects found or lost events, and then calls TrackingKit::DeliverEvents. Injection
 * alone changes nothing that a probe can see; delivery is what updates the statuses and makes the
 * probes write to the log. The fixture resets the engine's static state around each test, so a
 * tracker or target from one test does not reach the next.
 */
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Paths.h"
#include "engine/tracking/HeadlessTracking.h"
#include "engine/tracking/ImageTarget.h"
#include "engine/tracking/ImageTracker.h"
#include "engine/tracking/TargetObserver.h"
#include "engine/tracking/TrackingKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes what it sees into a shared log: "<group> found" / "<group> lost" and the statuses.
class TargetProbe : public Component, public TargetObserver {
public:
    // Listens on two routes, so one status change gives two log lines, the status line first: "new
    // NoPose->Tracked", then "new found". Both pointers are kept as they are, so the target and
    // the log must stay alive while events can still arrive.
    void Watch(ImageTarget* target, std::vector<std::string>* log) {
        m_target = target;
        m_log = log;
        target->OnTargetFound().Subscribe(this, &TargetProbe::Found);
        target->OnTargetLost().Subscribe(this, &TargetProbe::Lost);
        target->AddObserver(this);
    }
    void OnTargetStatusChanged(ImageTarget& target, TargetStatus previous, TargetStatus current) override {
        m_log->push_back(target.Group() + " " + TargetStatusName(previous) + "->" + TargetStatusName(current));
    }

private:
    void Found() { m_log->push_back(m_target->Group() + " found"); }
    void Lost() { m_log->push_back(m_target->Group() + " lost"); }
    ImageTarget* m_target = nullptr;
    std::vector<std::string>* m_log = nullptr;
};

class TrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticResets::ResetAll();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_root = fs::temp_directory_path() / ("dinoglobe-tracking-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        // dinonorth_11 exists in two folders, which lets two targets share one name. dinosouth_5
        // is in neither, so a target made for it has no picture.
        for (const char* picture : {"dino/dinonorth_11.jpg", "dino_korrel/dinonorth_11.jpg", "dino/dinonorth_3.jpg"}) {
            fs::path file = m_root / "streaming" / picture;
            fs::create_directories(file.parent_path());
            // The content is no real JPEG; for these tests it is enough that the file exists.
            std::ofstream(file) << "jpeg";
        }
        Paths::SetContentRoot(m_root);
        m_tracker = GameObject::Create("ImageTracker")->AddComponent<ImageTracker>();
    }
    void TearDown() override {
        StaticResets::ResetAll();
        fs::remove_all(m_root);
    }

    // The picture's path is built from the folder and the name, and the name also becomes the
    // object's name and the one events are addressed by. The result of SetImageSource goes to
    // m_created, which the next call overwrites.
    ImageTarget* MakeTarget(const std::string& folder, const std::string& name, const std::string& group) {
        auto* target = GameObject::Create(name)->AddComponent<ImageTarget>();
        target->SetTracker(m_tracker);
        target->SetGroup(group);
        m_created = target->SetImageSource(folder + "/" + name + ".jpg", name, 1);
        return target;
    }

    static Camera* MakeMainCamera(Vector3 position) {
        auto* object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<Camera>();
    }

    fs::path m_root;
    ImageTracker* m_tracker = nullptr;
    bool m_created = false;
    std::vector<std::string> m_log;
};

TEST_F(TrackingTest, TargetWithoutPictureIsNeverReported) {
    ImageTarget* missing = MakeTarget("dino", "dinosouth_5", "old");
    EXPECT_FALSE(m_created);
    EXPECT_FALSE(missing->HasImage());
    GameObject::Create("Probe")->AddComponent<TargetProbe>()->Watch(missing, &m_log);

    // Injection is refused both by pointer and by name. The delivery below then shows that the
    // refused calls left nothing queued.
    EXPECT_FALSE(HeadlessTracking::Device().Inject(TrackingEvent::Found, missing));
    EXPECT_FALSE(HeadlessTracking::Device().Inject(TrackingEvent::Found, "dinosouth_5", ""));
    EXPECT_TRUE(TrackingKit::FindAll("dinosouth_5").empty());
    TrackingKit::DeliverEvents();
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(missing->Status(), TargetStatus::NoPose);

    // The file system would resolve "dino//dinonorth_3.jpg" to a picture that exists, so its
    // refusal has to come from the form of the path and not from a missing file.
    for (const char* unsafe : {"../dino/dinonorth_3.jpg", "/etc/passwd", "dino\\dinonorth_3.jpg", "dino//dinonorth_3.jpg"}) {
        EXPECT_FALSE(missing->SetImageSource(unsafe, "x")) << unsafe;
    }
    EXPECT_TRUE(missing->SetImageSource("dino/dinonorth_3.jpg", "dinonorth_3"));
}

TEST_F(TrackingTest, TwoTargetsOfOneNameAreAddressedByGroupInInjectionOrder) {
    ImageTarget* old = MakeTarget("dino", "dinonorth_11", "old");
    ImageTarget* fresh = MakeTarget("dino_korrel", "dinonorth_11", "new");
    GameObject::Create("ProbeOld")->AddComponent<TargetProbe>()->Watch(old, &m_log);
    GameObject::Create("ProbeNew")->AddComponent<TargetProbe>()->Watch(fresh, &m_log);
    EXPECT_EQ(TrackingKit::FindAll("dinonorth_11"), (std::vector<ImageTarget*>{old, fresh}));

    // The two targets are interleaved (new, old, new), so the log below can only match if delivery
    // keeps the order of injection instead of going target by target.
    ASSERT_TRUE(HeadlessTracking::Device().Inject(TrackingEvent::Found, "dinonorth_11", "new"));
    ASSERT_TRUE(HeadlessTracking::Device().Inject(TrackingEvent::Found, old));
    ASSERT_TRUE(HeadlessTracking::Device().Inject(TrackingEvent::Lost, "dinonorth_11", "new"));
    EXPECT_TRUE(m_log.empty());  // nothing before the platform-event step
    TrackingKit::DeliverEvents();
    EXPECT_EQ(m_log, (std::vector<std::string>{"new NoPose->Tracked", "new found", "old NoPose->Tracked", "old found",
                                               "new Tracked->NoPose", "new lost"}));
    EXPECT_TRUE(old->IsFound());
    EXPECT_FALSE(fresh->IsFound());

    // Found again while found: it only moves. Lost while lost: nothing.
    m_log.clear();
    HeadlessTracking::Device().Inject(TrackingEvent::Found, old, Vector2(10, 10));
    HeadlessTracking::Device().Inject(TrackingEvent::Lost, fresh);
    TrackingKit::DeliverEvents();
    EXPECT_TRUE(m_log.empty());
    // The name is known but no target of that name is in this group, so nothing is addressed.
    EXPECT_FALSE(HeadlessTracking::Device().Inject(TrackingEvent::Found, "dinonorth_11", "other"));
}

TEST_F(TrackingTest, FoundTargetIsPosedInFrontOfTheMainCamera) {
    // The camera stands away from the origin, so a pose worked out without its position would miss
    // the expected screen point.
    Camera* camera = MakeMainCamera(Vector3(1, 2, -3));
    ImageTarget* target = MakeTarget("dino", "dinonorth_3", "old");
    auto* child = GameObject::Create("model", target->GetTransform());
    child->GetTransform()->SetLocalPosition(Vector3(0, 0.1f, 0));

    HeadlessTracking::Device().Inject(TrackingEvent::Found, target, Vector2(300, 200));
    TrackingKit::DeliverEvents();
    Vector3 screen = camera->WorldToScreenPoint(target->GetTransform()->Position());
    EXPECT_NEAR(screen.x, 300, 0.05f);
    EXPECT_NEAR(screen.y, 200, 0.05f);
    EXPECT_NEAR(screen.z, HeadlessTracking::Device().TargetDistance(), 1e-4f);
    // The picture faces the camera, and what stands on it follows.
    Vector3 up = target->GetTransform()->Up();
    // A dot product of -1 means that the target's up axis points straight against the camera's
    // view direction, back towards the camera.
    EXPECT_NEAR(Vector3::Dot(up, camera->GetTransform()->Forward()), -1, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(child->GetTransform()->Position(), target->GetTransform()->Position() + up * 0.1f),
                0, 1e-5f);

    // Without a screen point the target goes to the middle of the screen. It is still found from
    // before, so this also shows that a repeated found event moves it.
    HeadlessTracking::Device().Inject(TrackingEvent::Found, target);
    TrackingKit::DeliverEvents();
    screen = camera->WorldToScreenPoint(target->GetTransform()->Position());
    EXPECT_NEAR(screen.x, Screen::Width() / 2.0f, 0.05f);
    EXPECT_NEAR(screen.y, Screen::Height() / 2.0f, 0.05f);
}

TEST_F(TrackingTest, StoppingTheTrackerLosesItsTargets) {
    ImageTarget* target = MakeTarget("dino", "dinonorth_3", "old");
    GameObject::Create("Probe")->AddComponent<TargetProbe>()->Watch(target, &m_log);
    HeadlessTracking::Device().Inject(TrackingEvent::Found, target);
    HeadlessTracking::Device().Inject(TrackingEvent::Lost, target);
    m_tracker->StopTracking();  // before delivery: both events are dropped
    TrackingKit::DeliverEvents();
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(HeadlessTracking::Device().Inject(TrackingEvent::Found, target));

    m_tracker->StartTracking();
    HeadlessTracking::Device().Inject(TrackingEvent::Found, target);
    TrackingKit::DeliverEvents();
    // Deactivating the tracker's object loses a found target just as stopping does. The log holds
    // one found and one lost entry, so the two events dropped earlier did not come back.
    m_tracker->GetGameObject()->SetActive(false);
    TrackingKit::DeliverEvents();
    EXPECT_EQ(m_log, (std::vector<std::string>{"old NoPose->Tracked", "old found", "old Tracked->NoPose", "old lost"}));
}

}  // namespace
}  // namespace engine
