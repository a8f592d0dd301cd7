/*
 * Covers two start-up helpers: the manager that shows one overlay image at a time under its
 * canvas, and the check that finds out whether the device supports plane AR. The overlay tests
 * build a manager by hand, call it directly and read the result from its object reference, its
 * child order and the transcript. The AR tests choose a device answer in the settings, boot, start
 * the check and step frames until its result is in both the static flag and the stored preference.
 */
#include "tests/core/CoreFlowFixture.h"

#include "core/ARSessionCheckAvailability.h"
#include "core/OverlayImageManager.h"
#include "engine/core/Transform.h"
#include "engine/planes/PlaneSession.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using Zentor::OverlayImageManager;

namespace {

class OverlayImageManagerTest : public CoreFlowFixture {
protected:
    void SetUp() override {
        CoreFlowFixture::SetUp();
        Boot();
        manager = Create("OverlayImageManager");
        StepFrames(1);
        // Booting and building leave their own lines in the transcript; dropping them lets the
        // tests count templates from zero.
        ClearCaptured();
    }

    static OverlayImageManager* Create(const std::string& a_strName) {
        World::BeginBuild();
        GameObject* root = GameObject::Create(a_strName, nullptr, true);
        root->AddComponent<Canvas>();
        auto* overlay = root->AddComponent<OverlayImageManager>();
        // The canvas reference is filled in before EndBuild, so the manager already has it when
        // the build is closed.
        overlay->m_refCanvas = Ref<Canvas>(root->GetComponent<Canvas>());
        World::EndBuild();
        return overlay;
    }

    OverlayImageManager* manager = nullptr;
};

TEST_F(OverlayImageManagerTest, ItHoldsOneOverlayAtATime) {
    manager->ShowCustomOverlayScreenObjectInCanvas("dino-splashscreen-overlay-img");
    // The reference is kept aside so that the test can tell later whether this very object was
    // destroyed, even after the manager has let go of it.
    Ref<GameObject> first = manager->m_refCustomOverlayObject;
    ASSERT_TRUE(first.IsAlive());
    EXPECT_EQ(first.Get()->GetTransform()->Parent(), manager->GetTransform());

    manager->ShowCustomOverlayScreenObjectInCanvas("dino-splashscreen-overlay-img");
    // The second request for the overlay already on screen must not instantiate the template
    // again, so the count stays at 1 and the object is the same.
    EXPECT_EQ(CountTranscript("template dino-splashscreen-overlay-img"), 1u);
    EXPECT_TRUE(manager->m_refCustomOverlayObject == first);

    manager->RemoveOverlayImage();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(manager->m_refCustomOverlayObject.IsAlive());
    // Nothing left to remove.
    manager->RemoveCustomOverlayScreenObject();
    manager->MoveOverlayImageToLastChildIndex();

    manager->ShowCustomOverlayScreenObjectInCanvas("dino-splashscreen-overlay-img");
    // The transcript was not cleared in between, so 2 means one creation before the removal and
    // one after it.
    EXPECT_EQ(CountTranscript("template dino-splashscreen-overlay-img"), 2u);
    EXPECT_TRUE(manager->m_refCustomOverlayObject.IsAlive());
}

TEST_F(OverlayImageManagerTest, TheOverlayMovesAboveItsSiblings) {
    manager->ShowCustomOverlayScreenObjectInCanvas("dino-splashscreen-overlay-img");
    // The new sibling is created after the overlay and therefore starts out as the last child;
    // without the move the check below would find "Later" in the last place.
    GameObject::Create("Later", manager->GetTransform(), true);
    manager->MoveOverlayImageToLastChildIndex();
    Transform* parent = manager->GetTransform();
    EXPECT_EQ(parent->GetChild(parent->ChildCount() - 1)->GetGameObject(), manager->m_refCustomOverlayObject.Get());
}

TEST_F(OverlayImageManagerTest, AMissingTemplateShowsNothingAndAsksAgainLater) {
    manager->ShowCustomOverlayScreenObjectInCanvas("no-such-overlay");
    EXPECT_FALSE(manager->m_refCustomOverlayObject.IsAlive());
    EXPECT_EQ(CountWarnings("WWWWWWWWWW :: [OverlayImageManager/ShowCustomOverlayScreenObjectInCanvas] : "
                            "Template not found : no-such-overlay"),
              1u);
    // A failed lookup must leave the manager's slot empty, or the one-at-a-time rule would block
    // this valid request.
    manager->ShowCustomOverlayScreenObjectInCanvas("dino-splashscreen-overlay-img");
    EXPECT_TRUE(manager->m_refCustomOverlayObject.IsAlive());
}

TEST_F(OverlayImageManagerTest, TheFirstManagerIsKeptAndALaterCopyRemovesItself) {
    Ref<OverlayImageManager> copy(Create("OverlayImageManager (copy)"));
    EXPECT_FALSE(copy.IsAlive());
    EXPECT_EQ(OverlayImageManager::Instance.Get(), manager);
    // Loading another scene must leave the kept manager alive, since Instance has to go on
    // pointing to the same object.
    LoadSceneNow("DinoAppSetup");
    EXPECT_EQ(OverlayImageManager::Instance.Get(), manager);
}

// --- plane-AR check ----------------------------------------------------------------------

struct ARCheckCase {
    std::string planeAr;
    bool ready;
    std::string finalState;
    bool installs;
};

// Serves both the parameterised test and a plain TEST_F; GetParam may be called only in the
// former, because a plain test has no parameter.
class ARSessionCheckTest : public CoreFlowFixture, public ::testing::WithParamInterface<ARCheckCase> {
protected:
    void StartCheck() {
        World::BeginBuild();
        GameObject::Create("ARSessionCheckAvailability")->AddComponent<ARSessionCheckAvailability>();
        World::EndBuild();
    }
};

TEST_P(ARSessionCheckTest, TheAnswerIsPublishedAndStored) {
    const ARCheckCase& c = GetParam();
    settings.planeAr = c.planeAr;
    Boot();
    // A debug tester sees the check's steps.
    Zentor::Dino::DinoLoginHandler::SetUserForTests("tester@example.com", true);
    StartCheck();
    StepFrames(6);
    EXPECT_EQ(ARSessionCheckAvailability::IsARSessionReady, c.ready);
    // The default of -1 tells a result that was never stored apart from a stored 0, which is the
    // answer for an unsupported device.
    EXPECT_EQ(Prefs::GetInt("ar_session_ready_pref", -1), c.ready ? 1 : 0);
    EXPECT_TRUE(HasLog(LogLevel::Info, std::string("AR is supported on this device = ") + (c.ready ? "True" : "False") +
                                           ", sessionState = " + c.finalState));
    size_t installs = 0;
    for (const auto& line : logLines) installs += line.text == "Installing AR provider..." ? 1 : 0;
    EXPECT_EQ(installs, c.installs ? 1u : 0u);
}

// Both install rows expect exactly one install attempt, and only the user's choice decides the
// rest: accepting ends in Ready with 1 stored, declining stays at NeedsInstall with 0 stored.
INSTANTIATE_TEST_SUITE_P(Devices, ARSessionCheckTest,
                         ::testing::Values(ARCheckCase{"supported", true, "Ready", false},
                                           ARCheckCase{"unsupported", false, "Unsupported", false},
                                           ARCheckCase{"needs-install-accept", true, "Ready", true},
                                           ARCheckCase{"needs-install-decline", false, "NeedsInstall", true}));

TEST_F(ARSessionCheckTest, ReadersSeeTheLastRunsAnswerUntilTheCheckEndsAndOnlyTestersSeeItsSteps) {
    settings.planeAr = "unsupported";
    Boot();
    // The stored 1 plays the part of an earlier run and is the opposite of what this device will
    // answer. After one frame the flag must still be true, and after six it must be false with 0
    // stored, so the moment of the switch can be seen.
    Prefs::SetInt("ar_session_ready_pref", 1);
    StartCheck();
    StepFrames(1);
    EXPECT_TRUE(ARSessionCheckAvailability::IsARSessionReady);
    StepFrames(5);
    EXPECT_FALSE(ARSessionCheckAvailability::IsARSessionReady);
    EXPECT_EQ(Prefs::GetInt("ar_session_ready_pref", -1), 0);
    // No tester is set here, so none of the captured lines may contain "AR " or "Installing",
    // whichever part of the program wrote it.
    for (const auto& line : logLines) {
        EXPECT_EQ(line.text.find("AR "), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("Installing"), std::string::npos) << line.text;
    }
}

}  // namespace
