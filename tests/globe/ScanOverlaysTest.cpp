/*
 * Checks how the scan overlays answer to a tracker being found and to all of them being lost: the
 * scale animation, the hiding of the star and top bar, and the card of the dinosaur to find. The
 * tests call the handlers directly instead of going through tracking, step frames where an
 * animation has to run, and then read the handlers' own fields. The fixture boots the app and adds
 * a canvas that serves as parent for the overlays and cards. Dinosaur records have to be stored
 * before a card is made, because its texts come from the record and not from the caller.
 */
#include "core/DinoDataHandler.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Canvas.h"
#include "globe/ARStarHandler.h"
#include "globe/ARTopUIHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoToFindUI.h"
#include "services/DinoLoginHandler.h"
#include "tests/globe/GlobeScanFixture.h"

#include <algorithm>

namespace {

using namespace Zentor::Dino;

class ScanOverlaysTest : public GlobeScanFixture {
protected:
    void SetUp() override {
        GlobeScanFixture::SetUp();
        BootApp();
        canvas = engine::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
    }
    // The curve and speed are filled in between BeginBuild and EndBuild, so both are set when the
    // build ends and before a frame is stepped. The curve is taken by value and moved in, which
    // lets a caller reuse its own copy.
    DinoAROverlayHandler* MakeOverlay(engine::AnimationCurve a_curve, float a_fSpeed = 1) {
        engine::World::BeginBuild();
        auto* overlay = engine::GameObject::Create("Overlay", canvas->GetTransform(), true)->AddComponent<DinoAROverlayHandler>();
        overlay->m_refScalingCurve = std::move(a_curve);
        overlay->m_fSpeed = a_fSpeed;
        engine::World::EndBuild();
        return overlay;
    }

    // Reads x alone, which stands for the whole scale only while the overlay scales evenly; the
    // first test compares all three axes once.
    static float Scale(const DinoAROverlayHandler* a_refOverlay) { return a_refOverlay->GetTransform()->LocalScale().x; }

    // Frames until the scale animation has ended.
    int FramesToSettle(const DinoAROverlayHandler* a_refOverlay) {
        // The limit keeps a routine that never ends from hanging the run. The result is 0 when no
        // routine is running, and -1 at the limit, which falls below the lower bounds checked by
        // the callers.
        for (int frames = 0; frames < 200; ++frames) {
            if (!a_refOverlay->m_refScaleRoutine) return frames;
            StepFrames(1);
        }
        return -1;
    }

    // Titles differ from keys on purpose, so a card that showed the key in place of the title
    // would be noticed. Nopicsaurus is the one used for a key without a picture.
    void AddRecords() {
        DinoDataMap records;
        auto add = [&](const std::string& key, std::string title, std::vector<std::string> markers) {
            auto record = std::make_shared<DinoData>(key);
            record->Title = std::move(title);
            record->Markers = std::move(markers);
            records.Set(key, record);
        };
        add("Triceratops", "Three-horn", {"dinonorth_2", "dinowater_1"});
        add("Stegosaurus", "Plates", {"dinonorth_3"});
        add("Nopicsaurus", "No picture", {"dinosouth_1"});
        DinoDataHandler::PopulateDinosFromJSON(std::move(records));
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(ScanOverlaysTest, GrowsToThreeAndBackOverOneSecondPerUnitOfSpeed) {
    DinoAROverlayHandler* overlay = MakeOverlay(engine::AnimationCurve::Linear(0, 0, 1, 1));
    overlay->OnTrackerFound();
    // The first step is taken at once, at t = 0.
    EXPECT_EQ(Scale(overlay), 1);
    ASSERT_TRUE(overlay->m_refScaleRoutine);
    // Frames run at 30 a second, so 15 of them are half of the one-second growth: 1 + (3 - 1) *
    // 0.5 = 2.
    StepFrames(15);
    EXPECT_NEAR(Scale(overlay), 2, 0.1f);
    const int rest = FramesToSettle(overlay);
    // The whole growth should take about 30 frames; the range leaves room for the step taken at t
    // = 0 and for rounding of the frame times.
    EXPECT_GE(15 + rest, 29);
    EXPECT_LE(15 + rest, 32);
    // Compared exactly, as the last step has to land on 3 and not just close to it.
    EXPECT_EQ(Scale(overlay), 3);
    EXPECT_EQ(overlay->GetTransform()->LocalScale(), engine::Vector3(3, 3, 3));

    // Twice the speed, half the time.
    DinoAROverlayHandler* fast = MakeOverlay(engine::AnimationCurve::Linear(0, 0, 1, 1), 2);
    fast->OnTrackerFound();
    const int frames = FramesToSettle(fast);
    // One second divided by speed 2 is about 15 frames.
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 17);
    EXPECT_EQ(Scale(fast), 3);
}

TEST_F(ScanOverlaysTest, ReversesFromWhereverItIs) {
    DinoAROverlayHandler* overlay = MakeOverlay(engine::AnimationCurve::Linear(0, 0, 1, 1));
    overlay->OnTrackerFound();
    // One frame more than the 30 of a full growth, so the way back starts from rest at 3.
    StepFrames(31);
    ASSERT_EQ(Scale(overlay), 3);
    overlay->OnAllTrackersLost();
    StepFrames(15);
    const float halfWay = Scale(overlay);
    EXPECT_NEAR(halfWay, 2, 0.1f);

    // Found again half-way back: it grows from there, not from 1 or 3.
    overlay->OnTrackerFound();
    // The first step is taken inside the call, at t = 0, so the scale must not have moved yet.
    EXPECT_FLOAT_EQ(Scale(overlay), halfWay);
    StepFrames(1);
    // The two bounds together rule out a jump: a restart from 1 would fail the first and a snap to
    // 3 the second.
    EXPECT_GT(Scale(overlay), halfWay);
    EXPECT_LT(Scale(overlay), halfWay + 0.1f);
    FramesToSettle(overlay);
    EXPECT_EQ(Scale(overlay), 3);
}

TEST_F(ScanOverlaysTest, CurveOutsideZeroToOneIsClamped) {
    // Unclamped, the peak of 1.8 would scale to 1 + 2 * 1.8 = 4.6, and the dip of -0.8 to 1 - 2 *
    // 0.8 = -0.6.
    engine::AnimationCurve overshoot({{0, 0}, {0.5f, 1.8f}, {1, 1}});
    engine::AnimationCurve dip({{0, 0}, {0.5f, -0.8f}, {1, 1}});
    for (auto* curve : {&overshoot, &dip}) {
        DinoAROverlayHandler* overlay = MakeOverlay(*curve);
        overlay->OnTrackerFound();
        float lowest = Scale(overlay);
        float highest = Scale(overlay);
        // Forty frames outlast the 30 of the animation, so the extremes and the resting value are
        // all covered.
        for (int i = 0; i < 40; ++i) {
            StepFrames(1);
            lowest = std::min(lowest, Scale(overlay));
            highest = std::max(highest, Scale(overlay));
        }
        EXPECT_GE(lowest, 1);
        EXPECT_LE(highest, 3);
        EXPECT_EQ(Scale(overlay), 3);
    }
}

TEST_F(ScanOverlaysTest, LerpOutOffLeavesTheOverlayAlone) {
    DinoAROverlayHandler* overlay = MakeOverlay(engine::AnimationCurve::Linear(0, 0, 1, 1));
    overlay->LerpOut = false;
    overlay->OnTrackerFound();
    // No routine may be started at all; the 40 frames after it are longer than a full growth and
    // would show a late one.
    EXPECT_FALSE(overlay->m_refScaleRoutine);
    StepFrames(40);
    EXPECT_EQ(Scale(overlay), 1);
}

TEST_F(ScanOverlaysTest, StarAndTopBarHideWhileFound) {
    for (const char* name : {"dino-ar-star-phone", "dino-ar-star-ipad", "dino-ar-top-ui-phone", "dino-ar-top-ui-ipad"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = engine::Instantiate(name);
        ASSERT_NE(object, nullptr);
        auto* star = object->GetComponent<ARStarHandler>();
        auto* bar = object->GetComponent<ARTopUIHandler>();
        // Each template carries one of the two handlers, and the lines below use whichever is
        // there.
        ASSERT_TRUE(star != nullptr || bar != nullptr);
        engine::GameObject* holder = star != nullptr ? star->m_refHolder.Get() : bar->m_refHolder.Get();
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->ActiveSelf());
        star != nullptr ? star->OnTrackerFound() : bar->OnTrackerFound();
        EXPECT_FALSE(holder->ActiveSelf());
        // Only the holder is switched off; the object that carries the handler stays active.
        EXPECT_TRUE(object->ActiveSelf());
        star != nullptr ? star->OnAllTrackersLost() : bar->OnAllTrackersLost();
        EXPECT_TRUE(holder->ActiveSelf());
    }
    // Without a holder both do nothing.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ARStarHandler>();
    bare->OnTrackerFound();
    bare->OnAllTrackersLost();
    EXPECT_TRUE(bare->GetGameObject()->ActiveSelf());
}

TEST_F(ScanOverlaysTest, CardIsMadeOnceWithTheRecordsNamePictureAndMarkers) {
    AddRecords();
    engine::GameObject* object = engine::Instantiate(DinoMiscConstants::DINO_JUNGLE_OVERLAY_TEMPLATE_NAME, canvas->GetTransform());
    ASSERT_NE(object, nullptr);
    auto* overlay = object->GetComponent<DinoAROverlayHandler>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->LerpOut);
    EXPECT_EQ(Scale(overlay), 1);

    overlay->ShowDinoToFindUI("Triceratops");
    DinoToFindUI* card = overlay->m_refDinoToFindUI.Get();
    ASSERT_NE(card, nullptr);
    // The card hangs under the overlay's holder, not directly under the overlay.
    EXPECT_EQ(card->GetTransform()->Parent(), overlay->m_refDinoARToFindHolder.Get()->GetTransform());
    ASSERT_NE(card->m_refDinoImageHolder.Get()->GetSprite(), nullptr);
    EXPECT_EQ(card->m_refDinoImageHolder.Get()->GetSprite()->Name(), "triceratops") << "the picture the catalogue shows";
    EXPECT_EQ(card->m_refDinoNameText.Get()->GetText(), "Three-horn");
    // Each marker is followed by a comma and a space, the last one too.
    EXPECT_EQ(card->m_refDebugMarkerText.Get()->GetText(), "[dinonorth_2, dinowater_1, ]");
    // Not a debug tester: the marker list is hidden.
    EXPECT_FALSE(card->m_refDebugMarkerText.Get()->GetGameObject()->ActiveSelf());

    // A second call, with another key, keeps the first card as it is.
    overlay->ShowDinoToFindUI("Stegosaurus");
    // Same pointer and still one child: the second call neither replaces the card nor adds another
    // beside it.
    EXPECT_EQ(overlay->m_refDinoToFindUI.Get(), card);
    EXPECT_EQ(overlay->m_refDinoARToFindHolder.Get()->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(card->m_refDinoNameText.Get()->GetText(), "Three-horn");
}

TEST_F(ScanOverlaysTest, CardWithoutPictureOrRecordAndForATester) {
    AddRecords();
    // The flag makes this user a debug tester, which is why the marker list is visible further
    // down.
    DinoLoginHandler::SetUserForTests("tester@example.com", true);
    engine::GameObject* object = engine::Instantiate(DinoMiscConstants::DINO_AR_DINO_TO_FIND_TEMPLATE_NAME, canvas->GetTransform());
    ASSERT_NE(object, nullptr);
    auto* card = object->GetComponent<DinoToFindUI>();
    ASSERT_NE(card, nullptr);

    // A previous picture is cleared when the key has none; the texts are still filled.
    card->m_refDinoImageHolder.Get()->SetSprite(engine::Sprite::Create("old", 4, 4));
    // The title passed in loses to the record's own title, "No picture".
    card->Init("Nopicsaurus", "ignored title");
    EXPECT_EQ(card->m_refDinoImageHolder.Get()->GetSprite(), nullptr);
    EXPECT_EQ(card->m_refDinoNameText.Get()->GetText(), "No picture");
    EXPECT_EQ(card->m_refDebugMarkerText.Get()->GetText(), "[dinosouth_1, ]");
    EXPECT_TRUE(card->m_refDebugMarkerText.Get()->GetGameObject()->ActiveSelf());

    // No record at all: empty texts rather than a fault.
    card->Init("Unknownosaurus", "Unknown");
    // The passed title "Unknown" is not used as a fallback either.
    EXPECT_EQ(card->m_refDinoNameText.Get()->GetText(), "");
    EXPECT_EQ(card->m_refDebugMarkerText.Get()->GetText(), "");
}

}  // namespace
