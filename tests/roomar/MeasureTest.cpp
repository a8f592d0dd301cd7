/*
 * Checks the room mode's measuring tabs and its life-size comparison, from the turn of the
 * dinosaur to the closing of the view. Opening a tab first turns the dinosaur to suit the mode,
 * and only then does the tab's view appear, so the helpers step time before they use it. The
 * measuring tests then aim the camera at a slider handle and follow the filling scale to the label
 * above the dinosaur. The comparison tests follow the holder's scale up to 1 and back to the room
 * scale noted beforehand.
 */
#include "tests/roomar/RoomARFixture.h"

#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "engine/core/StaticResets.h"
#include "engine/storage/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "roomar/ARCompareView.h"
#include "roomar/ARHeightView.h"
#include "roomar/ARLengthView.h"

#include <cmath>

namespace {

using ARKitMode::ARCompareView;
using ARKitMode::ARMeasureView;
using ARKitMode::ARMode;
using engine::PlaneSession;
using engine::Quaternion;
using engine::Vector3;
using Zentor::Dino::DinoDataHandler;

float Heading(const engine::Transform* a_refTransform) { return a_refTransform->EulerAngles().y; }

// Gives the smallest angle between two headings, from 0 to 180 degrees, whatever signs or full
// turns they carry. 350 and 10 differ by 340, which becomes 360 - 340 = 20; -45 and 315 differ by
// 360, which fmod reduces to 0.
float AngleBetween(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

struct TurnCase {
    const char* name;
    const char* key;
    ARMode mode;
    float heading;   // the dinosaur's before the turn; the camera looks along 0
    float expected;  // its heading after the turn
    // The expected return value of the turn. It is also true for the flying length case, which
    // ends at 180 and not on the left.
    bool isLeft;
};

class RoomARTurn : public RoomARFixture, public ::testing::WithParamInterface<TurnCase> {};

// Side-on is a heading of 90 (right) or 270 (left). From 80 the right is 10 degrees away and the
// left 170, so Height goes right, yet Compare goes left from the same 80. At 0 both are 90 away
// and the right wins. A flying dinosaur's Length tab turns it to 180, facing the camera.
TEST_P(RoomARTurn, TheDinosaurTurnsSideOnToTheNearerSideOrFacesAsItsTabNeeds) {
    const TurnCase& c = GetParam();
    Enter();
    PlaceOnFloor();
    ASSERT_TRUE(Manager()->SpawnModel(c.key, Vector3(0, -1.2f, 0), Quaternion::Identity()));
    StepSeconds(0.6);
    Holder()->GetTransform()->SetRotation(Quaternion::Euler(0, c.heading, 0));
    // Set directly instead of opening the tab, so that the turn runs on its own; the mode decides
    // which way it goes.
    Manager()->currARMode = c.mode;
    bool done = false;
    // The side is returned at once, while the turn itself takes time and reports its end through
    // the callback. The heading may be read only after that.
    EXPECT_EQ(Manager()->RotateDinoToFaceCam(true, [&] { done = true; }), c.isLeft);
    ASSERT_TRUE(StepUntil([&] { return done; }, 60));
    EXPECT_LT(AngleBetween(Heading(Holder()->GetTransform()), c.expected), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomARTurn,
    ::testing::Values(TurnCase{"CompareAlwaysLeft", "Tyrannosaurus", ARMode::Compare, 80, 270, true},
                      TurnCase{"NearerRight", "Tyrannosaurus", ARMode::Height, 80, 90, false},
                      TurnCase{"NearerLeft", "Tyrannosaurus", ARMode::Length, -80, 270, true},
                      TurnCase{"EqualAnglesGoRight", "Tyrannosaurus", ARMode::Height, 0, 90, false},
                      TurnCase{"FlyingHeightLikeAnyOther", "Pteranodon", ARMode::Height, -80, 270, true},
                      TurnCase{"FlyingLengthFacesTheCamera", "Pteranodon", ARMode::Length, 20, 180, true}),
    [](const auto& info) { return std::string(info.param.name); });

class RoomARMeasure : public RoomARFixture {
protected:
    // The dinosaur placed and its tab open, the turn done and the view loaded.
    void Open(const std::string& a_strKey, const std::string& a_strButton) {
        Enter();
        PlaceAndChoose();
        if (Manager()->modelKey != a_strKey) {
            ASSERT_TRUE(Manager()->SpawnModel(a_strKey, Vector3(0, -1.2f, 0), Quaternion::Identity()));
            UI()->ShowTabMode(0);
            StepSeconds(0.6);
        }
        // Cleared before the mode is chosen, so that sounds and logs found by a test belong to
        // this opening of the tab.
        ClearCaptured();
        ChooseMode(a_strButton);
        StepSeconds(0.7);
        // A failed ASSERT leaves only this helper. Callers wrap Open in ASSERT_NO_FATAL_FAILURE so
        // that they stop too, before Bar() dereferences a null view.
        ASSERT_NE(View(), nullptr);
    }


    // Null when no tab view is open or the open one is not a measuring view. Bar() and Handle()
    // rely on it being there.
    static ARMeasureView* View() { return dynamic_cast<ARMeasureView*>(Manager()->currARTabView.Get()); }
    static engine::Slider* Bar() { return View()->slider.Get(); }

    static engine::BoxCollider* Handle(const std::string& a_strName) {
        engine::Transform* handle = Helper::FindDeepChild(Bar()->GetTransform(), a_strName);
        return handle != nullptr ? handle->GetGameObject()->GetComponent<engine::BoxCollider>() : nullptr;
    }

    // Searches the holder's direct children only, and returns null while no label hangs there.
    static engine::GameObject* Label() {
        for (engine::Transform* child : Holder()->GetTransform()->Children()) {
            if (child->GetGameObject()->Name() == "Text3DOnTopDino") return child->GetGameObject();
        }
        return nullptr;
    }
};

// The order under test: the gaze rests 1.5 s on the handle, the scale fills from 0 to the recorded
// height, the label appears, and then the sentence is spoken and the bar goes away. Checks sit on
// both sides of the dwell and of the fill.
TEST_F(RoomARMeasure, LookingAtTheHandleFillsTheHeightScaleAndShowsTheHeightAboveTheDinosaur) {
    ASSERT_NO_FATAL_FAILURE(Open("Tyrannosaurus", "Height"));
    auto record = DinoDataHandler::GetDinoData("Tyrannosaurus");
    EXPECT_EQ(View()->GetGameObject()->Name(), "ARHeightView");
    EXPECT_EQ(View()->GetTransform()->Parent(), Holder()->GetTransform());
    EXPECT_EQ(Bar()->MaxValue(), record->Height);
    EXPECT_EQ(Bar()->Value(), 0);
    EXPECT_FALSE(Bar()->Interactable());
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "Look along the line to see how big I am!");
    EXPECT_TRUE(HasTranscript("audio play ar_height volume 1 loop 0"));
    EXPECT_TRUE(Manager()->gazeRayCaster.Get()->GetGameObject()->ActiveSelf());

    // The canvas stands 0.05 outside the box on the side the turn chose, spanning its length
    // along z and its height.
    const auto c = Helper::GetColliderVertexPositions(ModelView()->GetDinoCollider()->GetGameObject());
    const bool left = View()->doLeftAlign;
    // The canvas starts from corner 0 or corner 1 depending on the side. Edge 0-3 gives the body's
    // length and edge 0-4 its height.
    const Vector3 corner = left ? c[0] : c[1];
    EXPECT_NEAR(Vector3::Distance(View()->GetTransform()->Position(), corner), 0.05f, 1e-4f);
    // World size is the lossy scale times the canvas's own size, so these two checks require the
    // canvas to cover exactly the edges it measures.
    EXPECT_NEAR(View()->GetTransform()->LossyScale().x * ARMeasureView::CANVAS_WIDTH, Vector3::Distance(c[0], c[3]), 1e-4f);
    EXPECT_NEAR(View()->GetTransform()->LossyScale().y * ARMeasureView::CANVAS_HEIGHT, Vector3::Distance(c[0], c[4]), 1e-4f);
    EXPECT_LT(AngleBetween(Heading(View()->GetTransform()), Heading(Holder()->GetTransform()) - 90), 0.01f);

    engine::BoxCollider* handle = Handle("HandleUI");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Size().z, 0.2f);
    EXPECT_EQ(handle->Size().x, handle->Size().y);
    ClearCaptured();
    LookAt(handle->GetBounds().center);
    // Just short of the 1.5 s dwell, when the pointer is 1.4 / 1.5 = 93 % full. The 0.2 s step
    // further down crosses the limit.
    StepSeconds(1.4);
    EXPECT_FALSE(View()->completed);
    // The pointer's fill follows the dwell (bound in the scene).
    engine::Transform* fill = Manager()->gazeRayCaster.Get()->GetTransform()->Find("Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->GetGameObject()->GetComponent<engine::Image>()->FillAmount(), 1.4f / 1.5f, 0.05f);
    StepSeconds(0.2);
    EXPECT_TRUE(View()->completed);
    EXPECT_TRUE(HasTranscript("audio play complete_glaze_sfx volume 1 loop 0"));
    EXPECT_FALSE(Manager()->gazeRayCaster.Get()->GetGameObject()->ActiveSelf());
    // The scale is partway 0.7 s after completion. By 1.6 s it must stand exactly on the recorded
    // height, as the comparison allows no tolerance.
    StepSeconds(0.7);
    EXPECT_GT(Bar()->Value(), 0);
    EXPECT_LT(Bar()->Value(), record->Height);
    StepSeconds(0.9);
    EXPECT_EQ(Bar()->Value(), record->Height);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Height interaction done"));
    EXPECT_TRUE(HasTranscript("audio play complete_line_sfx volume 1 loop 0"));
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "");

    engine::GameObject* label = Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponentInChildren<engine::Text>()->GetText(), "12 ft") << "3.7 m in English";
    const engine::Bounds body = ModelView()->GetDinoCollider()->GetBounds();
    const float s = Holder()->GetTransform()->LocalScale().y;
    // The label stands above the top of the box: twice the half-height, plus a quarter unit that
    // scales with the holder, measured from the holder's origin.
    EXPECT_NEAR(label->GetTransform()->Position().y - Holder()->GetTransform()->Position().y,
                2 * body.extents.y + 0.25f * s, 1e-4f);
    EXPECT_NEAR(label->GetTransform()->LossyScale().x, std::max(body.extents.x, body.extents.y), 1e-4f);
    StepSeconds(0.7);
    EXPECT_TRUE(HasTranscript("audio play Tyrannosaurus_height_sen volume 1 loop 0"));
    EXPECT_FALSE(Bar()->GetGameObject()->ActiveSelf());

    // Once per opening: looking again does nothing.
    ClearCaptured();
    // The camera has not been moved and 2 s is longer than the dwell, so a second completion would
    // show up here.
    StepSeconds(2);
    EXPECT_FALSE(HasTranscript("audio play complete_glaze_sfx volume 1 loop 0"));
    ASSERT_NE(Label(), nullptr);
    // A Ref outlasts the label, so its removal can be checked after the tab has changed.
    engine::Ref<engine::GameObject> shown(Label());
    Manager()->OpenARMode(ARMode::FreeWalk);
    StepFrames(1);
    EXPECT_FALSE(shown.IsAlive()) << "the label goes with the tab";
}

TEST_F(RoomARMeasure, TheLengthTabMeasuresTheLengthUnderTheHeightTitle) {
    ASSERT_NO_FATAL_FAILURE(Open("Tyrannosaurus", "Length"));
    auto record = DinoDataHandler::GetDinoData("Tyrannosaurus");
    EXPECT_EQ(View()->GetGameObject()->Name(), "ARLengthView");
    EXPECT_EQ(Bar()->MaxValue(), record->Length);
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "Look along the line to see how big I am!");
    EXPECT_TRUE(HasTranscript("audio play ar_length volume 1 loop 0"));
    EXPECT_EQ(engine::Prefs::GetInt("ARModeLengthHelperAudio"), 1);
    engine::BoxCollider* handle = Handle("Handle");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Center().x, handle->Size().x / 2) << "the length handle's box sits on its right";
    LookAt(handle->GetBounds().center);
    // Long enough for the 1.5 s dwell and the fill after it, at whose end the label is made. 12.3
    // x 3.28 = 40.3, shown as 40.
    StepSeconds(3.5);
    ASSERT_NE(Label(), nullptr);
    EXPECT_EQ(Label()->GetComponentInChildren<engine::Text>()->GetText(), "40 ft") << "12.3 m";
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Length interaction done"));
}

// The canvas spans edge 2-3 and starts at corner 2, where the Height tab uses edge 0-3. It is
// turned 180 degrees from the holder instead of -90, because the dinosaur faces the camera here
// and does not stand side-on.
TEST_F(RoomARMeasure, AFlyingDinosaursLengthSpansItsWingsFacingTheCamera) {
    ASSERT_NO_FATAL_FAILURE(Open("Pteranodon", "Length"));
    const auto c = Helper::GetColliderVertexPositions(ModelView()->GetDinoCollider()->GetGameObject());
    EXPECT_NEAR(View()->GetTransform()->LossyScale().x * ARMeasureView::CANVAS_WIDTH, Vector3::Distance(c[2], c[3]), 1e-4f);
    EXPECT_NEAR(Vector3::Distance(View()->GetTransform()->Position(), c[2]), 0.05f, 1e-4f);
    EXPECT_LT(AngleBetween(Heading(View()->GetTransform()), Heading(Holder()->GetTransform()) + 180), 0.01f);
}

TEST(RoomARSizeText, MetresAsStoredInAMetricLanguageElseWholeFeet) {
    using Zentor::Dino::DinoLanguages;
    using Zentor::Dino::LanguageManager;
    // No fixture is used here, so the test resets the static state itself, and again at the end so
    // that German does not carry over into later tests.
    engine::StaticResets::ResetAll();
    LanguageManager::LoadLanguagesContent();
    EXPECT_EQ(ARMeasureView::SizeText(4.2f), "14 ft");
    EXPECT_EQ(ARMeasureView::SizeText(10), "33 ft");
    EXPECT_EQ(ARMeasureView::SizeText(0.5f), "2 ft");
    LanguageManager::SetCurrentLanguage(DinoLanguages::German);
    EXPECT_EQ(ARMeasureView::SizeText(4.2f), "4.2 m");
    EXPECT_EQ(ARMeasureView::SizeText(12), "12 m");
    engine::StaticResets::ResetAll();
}

class RoomARCompare : public RoomARFixture {
protected:
    void OpenCompare() {
        Enter();
        PlaceAndChoose();
        // Read before the tab opens, because the tab scales the holder up to 1 and the shrink back
        // is measured against this value.
        roomScale = Holder()->GetTransform()->LocalScale().x;
        ClearCaptured();
        Manager()->OpenARMode(ARMode::Compare);
        // After the turn the view opens; its start and its load follow a frame apart.
        ASSERT_TRUE(StepUntil([] { return View() != nullptr; }, 30));
        StepFrames(2);
    }
    static ARCompareView* View() { return dynamic_cast<ARCompareView*>(Manager()->currARTabView.Get()); }
    static float Scale() { return Holder()->GetTransform()->LocalScale().x; }
    float roomScale = 0;
};

// The growth is still under way at 0.5 s and has ended by 1.1 s, and the comparison object stays
// hidden until then. Closing reverses it: the view is still alive at 0.25 s and gone by 0.6 s,
// with the scale back at roomScale.
TEST_F(RoomARCompare, TheDinosaurGrowsToLifeSizeAndShrinksBackWhenTheTabCloses) {
    ASSERT_NO_FATAL_FAILURE(OpenCompare());
    EXPECT_EQ(View()->GetTransform()->Parent(), UI()->TabViewsParent());
    EXPECT_TRUE(View()->comparePopup.Get()->ActiveSelf());
    EXPECT_EQ(View()->compareTitle.Get()->GetText(), "How big am I?");
    EXPECT_EQ(View()->compareSubHeader.Get()->GetText(), "Stand next to me and see!");
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "How big am I?");
    EXPECT_TRUE(HasTranscript("audio play ar_height volume 1 loop 0"));
    EXPECT_FALSE(View()->compareObj.Get()->ActiveSelf());
    EXPECT_FALSE(View()->doneButton.Get()->GetGameObject()->ActiveSelf());
    StepSeconds(0.5);
    EXPECT_GT(Scale(), roomScale);
    EXPECT_LT(Scale(), 1);
    StepSeconds(0.6);
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(View()->compareObj.Get()->ActiveSelf());
    ASSERT_TRUE(View()->toGoToObj.IsAlive()) << "the scene shows the target marker";
    EXPECT_EQ(View()->toGoToObj.Get()->GetTransform()->LocalScale(), Vector3::One() * 1.2f);
    // The popup goes 5 s after the load.
    StepSeconds(3.7);
    // 0.5 + 0.6 + 3.7 = 4.8 s have passed, just short of the popup's 5 s; the next step brings it
    // to 5.1 s.
    EXPECT_TRUE(View()->comparePopup.Get()->ActiveSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(View()->comparePopup.Get()->ActiveSelf());

    engine::Ref<ARCompareView> view(View());
    Manager()->OpenARMode(ARMode::FreeWalk);
    StepSeconds(0.25);
    EXPECT_TRUE(view.IsAlive()) << "it lives on while the dinosaur shrinks";
    EXPECT_LT(Scale(), 1);
    StepSeconds(0.35);
    EXPECT_NEAR(Scale(), roomScale, 1e-6f);
    EXPECT_FALSE(view.IsAlive());
}

TEST_F(RoomARCompare, ClosingDuringTheGrowthShrinksFromWhereItGot) {
    ASSERT_NO_FATAL_FAILURE(OpenCompare());
    StepSeconds(0.4);
    const float reached = Scale();
    engine::Ref<ARCompareView> view(View());
    Manager()->CloseARMode(ARMode::Compare);
    StepFrames(1);
    // One frame after closing, the scale may not exceed what was reached: the growth has stopped,
    // and the shrink starts from there without first jumping to 1.
    EXPECT_LE(Scale(), reached);
    StepSeconds(0.6);
    EXPECT_NEAR(Scale(), roomScale, 1e-6f);
    EXPECT_FALSE(view.IsAlive());
}

TEST_F(RoomARCompare, AScreenshotKeepsTheCompareDisplayOutAndBringsItBackWithoutThePopup) {
    ASSERT_NO_FATAL_FAILURE(OpenCompare());
    // By now the growth is over and the display is up, but the popup's 5 s are not. Its absence
    // after the screenshot is therefore not the work of its own timer.
    StepSeconds(1.2);
    ASSERT_TRUE(View()->compareObj.Get()->ActiveSelf());
    UI()->screenshotButton.Get()->Press();
    // These are checked before a frame is stepped, so the press itself has to hide them.
    EXPECT_FALSE(View()->compareObj.Get()->ActiveSelf());
    EXPECT_FALSE(View()->comparePopup.Get()->ActiveSelf());
    EXPECT_FALSE(View()->toGoToObj.Get()->ActiveSelf());
    StepFrames(2);
    EXPECT_TRUE(View()->compareObj.Get()->ActiveSelf());
    EXPECT_TRUE(View()->toGoToObj.Get()->ActiveSelf());
    EXPECT_FALSE(View()->comparePopup.Get()->ActiveSelf());
}

TEST_F(RoomARCompare, WithoutARecordItNeitherGrowsNorShrinksTheDinosaur) {
    Enter();
    PlaceAndChoose();
    const float scale = Holder()->GetTransform()->LocalScale().x;
    // Cleared only after placing, so the dinosaur stands in the room but the view finds no record
    // when it starts.
    Manager()->currDinoData = nullptr;
    Manager()->OpenARMode(ARMode::Compare);
    StepSeconds(1.5);
    ASSERT_NE(dynamic_cast<ARCompareView*>(Manager()->currARTabView.Get()), nullptr);
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "[ARCompareView/Start] : null dino data"));
    Manager()->CloseARMode(ARMode::Compare);
    StepSeconds(0.7);
    // Compared without tolerance, so even a small leftover from growing or shrinking would fail
    // here.
    EXPECT_EQ(Holder()->GetTransform()->LocalScale().x, scale);
}

}  // namespace
