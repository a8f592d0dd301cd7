/*
 * Builds small user interfaces on a headless screen, in code or from JSON templates, and checks
 * hit testing, layout, widgets, queries and assets. Pointer input is queued through Input and
 * handled when Frame runs, so a gesture is a series of input calls with frames between them.
 * Clicks end up as names in one global list, which the fixture empties before each test. Screen
 * rectangles are in pixels from the lower-left corner, and the expected numbers assume a screen of
 * 1000 by 500 unless a test sets another resolution.
 */
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/Screen.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/PointerFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Buttons from MakeButton and ClickRecorder components both append here, so its content shows who
// took a tap and in which order. A test that checks several taps separately has to clear it in
// between.
std::vector<std::string> g_clicks;

// Takes clicks without being a Button, so a plain image can stand for whatever lies over or behind
// the button under test.
class ClickRecorder : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& /*e*/) override { g_clicks.push_back(Name()); }
};

// A component a template binds a button to.
class ClickCounter : public Component {
public:
    // Takes no arguments and is registered by name, so a template can bind to it with
    // "@:ClickCounter.Count".
    void Count() { ++count; }
    int count = 0;
};

// Compares with a tolerance of a thousandth of a pixel, because scaled layouts multiply floats.
// The checks don't stop at the first failure, so a wrong rectangle reports all of its wrong sides
// at once.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class UiTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        g_clicks.clear();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // Press and release are handled in separate frames, so the press is seen before the pointer
    // goes up. The pointer is released again at the end, which lets taps follow one another with
    // the same id.
    static void Tap(Vector2 at) {
        Input::Press(1, at);
        Frame();
        Input::Release(1);
        Frame();
    }

    // The last argument of Create gives the object a RectTransform, which the layout tests read
    // from the canvas. The canvas stays in overlay mode unless a test changes it.
    static GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* o = GameObject::Create(name, nullptr, true);
        o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return o;
    }

    // The position is the button's centre, measured from the parent's lower-left corner. The image
    // is what a pointer can hit. The name is captured by value, so the listener does not depend on
    // the caller's string.
    static Button* MakeButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size = {100, 100}) {
        GameObject* o = MakeRect(name, parent, at, size);
        o->AddComponent<Image>();
        Button* button = o->AddComponent<Button>();
        button->OnClick().AddListener(button, [name] { g_clicks.push_back(name); });
        return button;
    }
};

// One arrangement of a button and a larger cover around the same centre, with the one that should
// get the tap.
struct CoverCase {
    const char* name;
    bool raycastTarget;
    bool drawnBelow;        // the cover is an earlier sibling of the button
    // A negative value puts the cover on the button's canvas, where the order of siblings decides.
    int ownCanvasOrder;     // >= 0: the cover sits on its own canvas made before the button's
    bool groupBlocks;
    bool active;
    // Serves two checks: what UiQuery predicts about the button and who then really receives the
    // tap.
    bool buttonGetsTap;
};

class CoverTest : public UiTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTest, TheTopmostRaycastTargetTakesTheTap) {
    const CoverCase& c = GetParam();
    // The cover's canvas is made before the button's, so with equal sorting orders the order of
    // creation speaks for the button.
    GameObject* coverCanvas = c.ownCanvasOrder >= 0 ? MakeCanvas("CoverCanvas", c.ownCanvasOrder) : nullptr;
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* cover = nullptr;
    auto makeCover = [&] {
        cover = MakeRect("Cover", coverCanvas != nullptr ? coverCanvas : canvas, {200, 200}, {300, 300});
        cover->AddComponent<Image>()->SetRaycastTarget(c.raycastTarget);
        cover->AddComponent<ClickRecorder>();
        cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.groupBlocks);
        cover->SetActive(c.active);
    };
    // Siblings draw in the order they are created, the later one on top, so calling makeCover
    // before or after MakeButton is what puts the cover below or above.
    if (c.drawnBelow) makeCover();
    MakeButton("Button", canvas, {200, 200});
    if (!c.drawnBelow) makeCover();

    // The button is counted even while covered; the cover shows up in the covered and coveredBy
    // fields instead. The tap that follows checks the prediction against real event handling.
    TappableResult tappable = UiQuery::FindTappable("Button");
    ASSERT_EQ(tappable.count, 1);
    EXPECT_EQ(tappable.centre, Vector2(200, 200));
    EXPECT_EQ(tappable.covered, !c.buttonGetsTap);
    EXPECT_EQ(tappable.coveredBy, c.buttonGetsTap ? nullptr : cover);

    Tap(tappable.centre);
    EXPECT_EQ(g_clicks, std::vector<std::string>{c.buttonGetsTap ? "Button" : "Cover"});
}

// In the last two cases the cover has its own canvas, made first. With order 5 against 0 it wins
// all the same; with 0 against 0 the later canvas, the button's, is on top. The names in the cases
// become the names of the tests.
INSTANTIATE_TEST_SUITE_P(
    Ui, CoverTest,
    ::testing::Values(CoverCase{"Above", true, false, -1, true, true, false},
                      CoverCase{"AboveWithoutRaycastTarget", false, false, -1, true, true, true},
                      CoverCase{"DrawnBelow", true, true, -1, true, true, true},
                      CoverCase{"GroupNotBlocking", true, false, -1, false, true, true},
                      CoverCase{"Inactive", true, false, -1, true, false, true},
                      CoverCase{"EarlierCanvasHigherOrder", true, true, 5, true, true, false},
                      CoverCase{"EarlierCanvasSameOrder", true, true, 0, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, OverlayCanvasesDrawAboveCameraCanvases) {
    GameObject* cam = GameObject::Create("UiCamera");
    Camera* camera = cam->AddComponent<Camera>();
    // The sorting orders speak against the expected result, -10 for the overlay and 10 for the
    // camera canvas, so the overlay can only win by its render mode.
    GameObject* overlay = MakeCanvas("Overlay", -10);
    GameObject* cameraCanvas = MakeCanvas("CameraCanvas", 10);
    cameraCanvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    cameraCanvas->GetComponent<Canvas>()->SetWorldCamera(camera);
    MakeButton("Under", cameraCanvas, {200, 200});
    MakeButton("Over", overlay, {200, 200});
    Tap({200, 200});
    EXPECT_EQ(g_clicks, std::vector<std::string>{"Over"});
}

TEST_F(UiTest, MasksClipHitsAndAClosedIrisHidesEverything) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* iris = MakeRect("Iris", canvas, {200, 200}, {200, 200});
    // With raycasts off, the mask's own image cannot take a tap, so a recorded click comes from
    // the button alone.
    iris->AddComponent<Image>()->SetRaycastTarget(false);
    iris->AddComponent<Mask>();
    MakeButton("Wide", iris, {100, 100}, {600, 100});  // sticks out of the mask on both sides

    // The mask spans x 100 to 300 and the button, centred on it, -100 to 500. So x 250 lies in
    // both, while x 450 lies on the button but is clipped away.
    Tap({250, 200});
    Tap({450, 200});  // on the button, outside the mask
    EXPECT_EQ(g_clicks, std::vector<std::string>{"Wide"});

    g_clicks.clear();
    // A scale of zero leaves the mask no area, so nothing below it can be hit. The query then
    // finds no button at all, rather than a covered one.
    iris->GetTransform()->SetLocalScale({0, 0, 1});
    Tap({200, 200});
    EXPECT_TRUE(g_clicks.empty());
    EXPECT_EQ(UiQuery::FindTappable("Wide").count, 0);
}

TEST_F(UiTest, NonInteractableGroupStopsClicksButStillBlocks) {
    GameObject* canvas = MakeCanvas("Canvas");
    // Lies behind the panel and would record the tap if the disabled button let it through.
    GameObject* behind = MakeRect("Behind", canvas, {200, 200}, {300, 300});
    behind->AddComponent<Image>();
    behind->AddComponent<ClickRecorder>();
    GameObject* panel = MakeRect("Panel", canvas, {200, 200}, {300, 300});
    panel->AddComponent<CanvasGroup>()->SetInteractable(false);
    Button* button = MakeButton("Button", panel, {150, 150});

    EXPECT_FALSE(button->IsInteractable());
    // A button in a non-interactable group is not counted as tappable, unlike a covered one, which
    // is counted and marked as covered.
    EXPECT_EQ(UiQuery::FindTappable("Button").count, 0);
    Tap({200, 200});
    EXPECT_TRUE(g_clicks.empty());
    // Pressing from code obeys the group as well and reports the refusal.
    EXPECT_FALSE(button->Press());
}

TEST_F(UiTest, RemoveAllListenersKeepsTemplateBoundCalls) {
    TypeRegistry& registry = TypeRegistry::Instance();
    // The registry has to know both types first: the button's onClick field is looked up in it,
    // and the template reference names ClickCounter and its method.
    RegisterUiTypes(registry);
    registry.Add<ClickCounter>("ClickCounter").Method("Count", &ClickCounter::Count);

    GameObject* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas, {200, 200});
    auto* counter = canvas->AddComponent<ClickCounter>();
    LoadContext context("test.template.json");
    // The reference names no object before its colon, and the counter sits on the canvas, so the
    // canvas is made the root of the scope in which the reference is resolved.
    context.MutableScope().root = canvas;
    const FieldInfo* onClick = registry.Find("Button")->FindField("onClick");
    ASSERT_NE(onClick, nullptr);
    ASSERT_TRUE(onClick->read(*button, Json::array({"@:ClickCounter.Count"}), context)) << context.Errors().front();
    button->OnClick().AddListener(button, [] { g_clicks.push_back("code"); });

    // Two listeners were added from code, one inside MakeButton and one just above. Both must go,
    // which the empty click list shows, while the call bound through the template still counts the
    // tap.
    button->OnClick().RemoveAllListeners();
    Tap({200, 200});
    EXPECT_EQ(counter->count, 1);
    EXPECT_TRUE(g_clicks.empty());
}

TEST_F(UiTest, EventTriggerEntriesFromATemplate) {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterUiTypes(registry);
    registry.Add<ClickCounter>("ClickCounter").Method("Count", &ClickCounter::Count);

    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* target = MakeRect("Target", canvas, {200, 200}, {100, 100});
    target->AddComponent<Image>();
    auto* trigger = target->AddComponent<EventTrigger>();
    auto* counter = canvas->AddComponent<ClickCounter>();
    LoadContext context("test.template.json");
    context.MutableScope().root = canvas;
    const FieldInfo* triggers = registry.Find("EventTrigger")->FindField("triggers");
    ASSERT_NE(triggers, nullptr);
    ASSERT_TRUE(triggers->read(*trigger, Json::parse(R"([{"eventID": "PointerClick", "callback": ["@:ClickCounter.Count"]}])"),
                               context));
    // An unknown event kind fails the read, and so does an entry without one. The good entry read
    // before must survive both failures, or the tap below would count nothing.
    EXPECT_FALSE(triggers->read(*trigger, Json::parse(R"([{"eventID": "Pinch", "callback": []}])"), context));
    EXPECT_FALSE(triggers->read(*trigger, Json::parse(R"([{"callback": []}])"), context));
    ASSERT_EQ(trigger->Triggers().size(), 1u) << "a failed read leaves the entries as they were";

    Tap({200, 200});
    EXPECT_EQ(counter->count, 1);
}

TEST_F(UiTest, SliderClampsAndRaisesOnlyWhenTheValueChanges) {
    GameObject* canvas = MakeCanvas("Canvas");
    Slider* slider = MakeRect("Slider", canvas, {500, 250}, {400, 40})->AddComponent<Slider>();
    std::vector<float> raised;
    // Catches what the slider raises; the loop below empties it before each step, so a step is
    // judged by its own events alone.
    slider->OnValueChanged().AddListener(slider, [&](float v) { raised.push_back(v); });

    struct Step {
        const char* what;
        std::function<void()> run;
        float value;
        std::vector<float> raised;
    };
    // The steps build on one another, so their order matters. Lowering the maximum to 0.8 pulls
    // the value down from 1 and raises 0.8; raising it to 2 changes nothing; raising the minimum
    // to 1 lifts the value to 1. That is why 1.6 can later round up to 2 without being clamped,
    // and why 1.4, which rounds to the current 1, raises nothing.
    const std::vector<Step> steps = {
        {"set inside", [&] { slider->SetValue(0.5f); }, 0.5f, {0.5f}},
        {"set the same", [&] { slider->SetValue(0.5f); }, 0.5f, {}},
        {"set above max", [&] { slider->SetValue(7); }, 1, {1}},
        {"lower the max", [&] { slider->SetMaxValue(0.8f); }, 0.8f, {0.8f}},
        {"raise the max", [&] { slider->SetMaxValue(2); }, 0.8f, {}},
        {"raise the min", [&] { slider->SetMinValue(1); }, 1, {1}},
        {"whole numbers, already whole", [&] { slider->SetWholeNumbers(true); }, 1, {}},
        {"rounds down to the same", [&] { slider->SetValue(1.4f); }, 1, {}},
        {"rounds up", [&] { slider->SetValue(1.6f); }, 2, {2}},
        {"quietly", [&] { slider->SetValueWithoutNotify(1); }, 1, {}},
        {"not a number", [&] { slider->SetValue(std::nanf("")); }, 1, {}},
    };
    for (const Step& step : steps) {
        raised.clear();
        step.run();
        EXPECT_EQ(slider->Value(), step.value) << step.what;
        EXPECT_EQ(raised, step.raised) << step.what;
    }
}

TEST_F(UiTest, DraggingASliderReachesExactlyItsEnds) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* track = MakeRect("Slider", canvas, {500, 250}, {400, 40});
    track->AddComponent<Image>();
    Slider* slider = track->AddComponent<Slider>();
    // The range is set before the listener is added, since moving an end past the value raises an
    // event that would spoil the count below.
    slider->SetMinValue(0.1f);
    slider->SetMaxValue(0.7f);
    std::vector<float> raised;
    slider->OnValueChanged().AddListener(slider, [&](float v) { raised.push_back(v); });

    // The track runs from x 300 to 700, so x 400 is a quarter along: 0.1 + 0.25 * 0.6 = 0.25.
    Input::Press(1, {400, 250});  // a quarter along
    Frame();
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-5f);
    Input::Move(1, {402, 250});  // a slider drags at once, without the threshold
    Frame();
    Input::Move(1, {900, 250});
    Frame();
    // Compared exactly, not within a tolerance: past the end of the track the value must be the
    // maximum itself, free of any rounding from the interpolation.
    EXPECT_EQ(slider->Value(), 0.7f);
    Input::Move(1, {950, 250});
    Frame();
    Input::Release(1);
    Frame();
    // The press, the small move and the first move past the end each raised once. Moving from x
    // 900 to 950 kept the value at the maximum and raised nothing.
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_EQ(raised.back(), 0.7f);
}

TEST_F(UiTest, WorldRectOfAStretchedChildUnderAScaledCanvas) {
    HeadlessScreen::Device().SetResolution(2400, 1080);
    GameObject* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({2732, 2048});
    // Matching the height alone makes the scale 1080 / 2048, about 0.527, so the canvas is 2048
    // units high whatever the width of the screen.
    scaler->SetMatchWidthOrHeight(1);
    const float s = 1080.0f / 2048.0f;
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), s);
    EXPECT_NEAR(canvas->GetRectTransform()->Size().y, 2048, 1e-3f);

    GameObject* panel = GameObject::Create("Panel", canvas->GetTransform(), true);
    RectTransform* rect = panel->GetRectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With anchors at the parent's corners, a size delta is added to the parent's size. The panel
    // becomes 200 units narrower and 100 lower than the canvas, which leaves 100 at the left and
    // right and 50 at the top and bottom.
    rect->SetSizeDelta({-200, -100});
    ExpectRect(rect->ScreenRect(), Rect(100 * s, 50 * s, 2400 - 200 * s, 1080 - 100 * s));

    // A corner button of the panel, grown around its pivot.
    GameObject* corner = GameObject::Create("Corner", panel->GetTransform(), true);
    RectTransform* cornerRect = corner->GetRectTransform();
    cornerRect->SetAnchorMin({1, 1});
    cornerRect->SetAnchorMax({1, 1});
    cornerRect->SetPivot({1, 1});
    cornerRect->SetAnchoredPosition({-60, -60});
    cornerRect->SetSizeDelta({260, 260});
    corner->GetTransform()->SetLocalScale({2, 2, 1});
    // The corner's pivot lies 60 units inside the panel's upper-right corner, and the panel itself
    // ends 100 and 50 units inside the screen. That gives 160 units from the right and 110 from
    // the top.
    const float right = 2400 - 160 * s;
    const float top = 1080 - 110 * s;
    // The 260 unit square is doubled about its upper-right pivot, so it grows to 520 to the left
    // and downwards while that corner stays in place.
    ExpectRect(cornerRect->ScreenRect(), Rect(right - 520 * s, top - 520 * s, 520 * s, 520 * s));
    // An overlay canvas sits in screen pixels.
    Vector3 pivot = corner->GetTransform()->Position();
    EXPECT_NEAR(pivot.x, right, 1e-2f);
    EXPECT_NEAR(pivot.y, top, 1e-2f);

    // Moving it through the transform moves its anchored position.
    corner->GetTransform()->SetPosition({right - 10 * s, top, 0});
    // Ten units to the left are 10 * s pixels on screen, so the anchored x goes from -60 to -70.
    EXPECT_NEAR(cornerRect->AnchoredPosition().x, -70, 1e-2f);

    // Turning the screen lays the canvas out again.
    HeadlessScreen::Device().SetResolution(1080, 2400);
    const float t = 2400.0f / 2048.0f;
    ExpectRect(rect->ScreenRect(), Rect(100 * t, 50 * t, 1080 - 200 * t, 2400 - 100 * t));
}

TEST_F(UiTest, WorldPositionsFollowTheRectanglesAfterReparenting) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* left = MakeRect("Left", canvas, {250, 250}, {500, 500});
    // The anchored position stays at (250, 250) but now places the lower-left corner, so the panel
    // moves from 0..500 to 250..750 on both axes. Its centre is then (500, 500), where the item
    // sits.
    left->GetRectTransform()->SetPivot({0, 0});
    GameObject* item = GameObject::Create("Item", left->GetTransform(), true);  // centred by default
    // A corner of a panel that fills the item: it moves when the item's size does.
    GameObject* fill = GameObject::Create("Fill", item->GetTransform(), true);
    fill->GetRectTransform()->SetAnchorMin({0, 0});
    fill->GetRectTransform()->SetAnchorMax({1, 1});
    fill->GetRectTransform()->SetSizeDelta({0, 0});
    GameObject* corner = GameObject::Create("Corner", fill->GetTransform(), true);
    corner->GetRectTransform()->SetAnchorMin({1, 1});
    corner->GetRectTransform()->SetAnchorMax({1, 1});
    corner->GetRectTransform()->SetSizeDelta({10, 10});
    Vector3 corners[4];
    // Reading corners here, and running a frame before the next change, lets positions be worked
    // out before the reparenting, so one that was kept and not renewed would show.
    item->GetRectTransform()->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(450, 450, 0));
    Frame();
    EXPECT_EQ(corner->GetTransform()->Position(), Vector3(550, 550, 0));

    GameObject* right = MakeRect("Right", canvas, {750, 250}, {200, 200});
    // Passing false keeps the anchored position instead of the place on screen, so the item jumps
    // to the centre of its new parent.
    item->GetTransform()->SetParent(right->GetTransform(), false);
    Frame();
    EXPECT_EQ(item->GetRectTransform()->AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(item->GetTransform()->Position(), Vector3(750, 250, 0));
    ExpectRect(item->GetRectTransform()->ScreenRect(), Rect(700, 200, 100, 100));

    // Stretched over its new parent, the item changes size: what lies below follows.
    item->GetRectTransform()->SetAnchorMin({0, 0});
    item->GetRectTransform()->SetAnchorMax({1, 1});
    item->GetRectTransform()->SetSizeDelta({0, 0});
    // The stretched item takes the size of its parent. The corner two levels further down must
    // therefore move to the parent's upper-right corner, (750, 750) here and (850, 350) under the
    // other panel.
    item->GetTransform()->SetParent(left->GetTransform(), false);
    Frame();
    EXPECT_EQ(corner->GetTransform()->Position(), Vector3(750, 750, 0));
    item->GetTransform()->SetParent(right->GetTransform(), false);
    Frame();
    EXPECT_EQ(corner->GetTransform()->Position(), Vector3(850, 350, 0));

    // A move through the transform is kept, frame after frame, as its anchored position.
    corner->GetTransform()->SetPosition({840, 340, 0});
    Frame();
    Frame();
    EXPECT_EQ(corner->GetTransform()->Position(), Vector3(840, 340, 0));
    EXPECT_EQ(corner->GetRectTransform()->AnchoredPosition(), Vector2(-10, -10));
}

TEST_F(UiTest, LookupsFollowCanvasesScalersGroupsAndMasksThatComeAndGo) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeRect("Panel", canvas, {250, 250}, {500, 500});
    Button* button = MakeButton("Button", panel, {250, 250}, {400, 100});
    RectTransform* rect = button->GetGameObject()->GetRectTransform();
    Graphic* image = button->GetComponent<Image>();
    // Asks the raycaster directly, with no input or frame in between, so a change must show in the
    // very next lookup.
    auto topmost = [](Vector2 at) { return UiRaycaster::Topmost(at); };
    // Every change below comes after the rectangles and hits were read.
    ExpectRect(rect->ScreenRect(), Rect(50, 200, 400, 100));
    ASSERT_EQ(topmost({250, 250}), image);

    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(topmost({250, 250}), nullptr);
    Destroy(group);
    EXPECT_EQ(topmost({250, 250}), image) << "a destroyed group no longer counts";

    GameObject* clip = MakeRect("Clip", panel, {250, 250}, {200, 500});
    button->GetTransform()->SetParent(clip->GetTransform(), false);
    // The clip spans x 150 to 350, so an offset of 100 puts the button's centre back at x 250 and
    // its rectangle again at 50 to 450. The point at x 120 is then on the button but outside the
    // clip, and the mask must remove it.
    rect->SetAnchoredPosition({100, 250});
    ASSERT_EQ(topmost({120, 250}), image);
    clip->AddComponent<Mask>();
    EXPECT_EQ(topmost({120, 250}), nullptr);
    EXPECT_EQ(topmost({250, 250}), image);

    auto* scaler = canvas->AddComponent<CanvasScaler>();
    // Half the scale halves both the position and the size on screen. Once the scaler is
    // destroyed, the canvas returns to a scale of 1.
    scaler->SetScaleFactor(0.5f);
    ExpectRect(rect->ScreenRect(), Rect(25, 100, 200, 50));
    Destroy(scaler);
    ExpectRect(rect->ScreenRect(), Rect(50, 200, 400, 100));

    // A canvas of its own, switched off, hides the panel; a canvas on a bare rect root makes
    // it a screen.
    panel->AddComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(topmost({250, 250}), nullptr);
    GameObject* board = GameObject::Create("Board", nullptr, true);
    EXPECT_EQ(board->GetRectTransform()->Size(), Vector2(100, 100));
    board->AddComponent<Canvas>();
    // The board had its default size of 100 by 100 as a plain rectangle. With a canvas it takes
    // the size of the screen and follows a later change of resolution.
    HeadlessScreen::Device().SetResolution(800, 400);
    EXPECT_EQ(board->GetRectTransform()->Size(), Vector2(800, 400));
}

TEST_F(UiTest, RowsAndColumnsPlaceActiveChildrenAtTheirOwnSizesSpacedAndAligned) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* row = MakeRect("Row", canvas, {500, 250}, {600, 200});  // x 200..800, y 150..350
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    std::vector<GameObject*> items;
    for (Vector2 size : {Vector2(100, 50), Vector2(150, 80), Vector2(40, 40), Vector2(100, 50)}) {
        items.push_back(MakeRect("Item" + std::to_string(items.size()), row, {0, 0}, size));
    }
    // An inactive child takes up neither width nor a gap, so the fourth item directly follows the
    // second.
    items[2]->SetActive(false);
    Frame();
    // 100 + 150 + 100 and two gaps of 20: 390 wide, centred from x 305.
    ExpectRect(items[0]->GetRectTransform()->ScreenRect(), Rect(305, 225, 100, 50));
    ExpectRect(items[1]->GetRectTransform()->ScreenRect(), Rect(425, 210, 150, 80));
    ExpectRect(items[3]->GetRectTransform()->ScreenRect(), Rect(595, 225, 100, 50));

    // A grown item grows about its centre and moves nothing; a new spacing re-spaces the row.
    items[1]->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
    layout->SetSpacing(50);
    Frame();
    ExpectRect(items[0]->GetRectTransform()->ScreenRect(), Rect(275, 225, 100, 50));
    ExpectRect(items[1]->GetRectTransform()->ScreenRect(), Rect(410, 202, 180, 96));
    ExpectRect(items[3]->GetRectTransform()->ScreenRect(), Rect(625, 225, 100, 50));

    // A column from the upper left inside the padding.
    auto* column = MakeRect("Column", canvas, {500, 250}, {600, 200})->AddComponent<VerticalLayoutGroup>();
    // The first value is the left padding and the third the top one. The column's upper-left
    // corner at (200, 350) thus gives a start of (210, 345), and the second child's top lies 50 +
    // 10 lower, at 285.
    column->SetPadding({10, 0, 5, 0});
    column->SetSpacing(10);
    GameObject* a = MakeRect("A", column->GetGameObject(), {0, 0}, {100, 50});
    GameObject* b = MakeRect("B", column->GetGameObject(), {0, 0}, {60, 30});
    Frame();
    ExpectRect(a->GetRectTransform()->ScreenRect(), Rect(210, 295, 100, 50));
    ExpectRect(b->GetRectTransform()->ScreenRect(), Rect(210, 255, 60, 30));
}

TEST_F(UiTest, GridPlacesItsActiveChildrenAndKeepsThemThere) {
    GameObject* canvas = MakeCanvas("Canvas");
    // A width of 330 holds three cells of 100 with gaps of 10, which take 320; a fourth would need
    // 430.
    GameObject* panel = MakeRect("Panel", canvas, {500, 250}, {330, 400});
    GameObject* holder = GameObject::Create("Holder", panel->GetTransform(), true);
    RectTransform* holderRect = holder->GetRectTransform();
    holderRect->SetAnchorMin({0, 0});
    holderRect->SetAnchorMax({1, 1});
    holderRect->SetSizeDelta({0, 0});
    auto* grid = holder->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(GameObject::Create("Cell" + std::to_string(i), holder->GetTransform(), true));
    }
    // Cells by their upper-left corners on screen, from the holder's upper-left (335, 450).
    auto at = [&](int i) {
        Rect r = cells[static_cast<size_t>(i)]->GetRectTransform()->ScreenRect();
        return Vector2(r.XMin(), r.YMax());
    };
    Frame();
    EXPECT_EQ(at(0), Vector2(335, 450));
    EXPECT_EQ(at(2), Vector2(555, 450));
    EXPECT_EQ(at(3), Vector2(335, 340));

    // The cells after the inactive one move up a slot: cell 2 takes the second place at x 335 +
    // 110 = 445, and cell 4, now the fourth active cell, starts the second row.
    cells[1]->SetActive(false);
    Frame();
    EXPECT_EQ(at(2), Vector2(445, 450));
    EXPECT_EQ(at(4), Vector2(335, 340));

    // Moved by code or through the transform, a cell goes back to its place.
    cells[2]->GetRectTransform()->SetAnchoredPosition({300, 300});
    cells[3]->GetTransform()->SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(at(2), Vector2(445, 450));
    EXPECT_EQ(at(3), Vector2(555, 450));

    // A wider holder takes four in a row, at once when its panel moves under a wider parent.
    GameObject* wide = MakeRect("Wide", canvas, {500, 250}, {440, 400});
    panel->GetRectTransform()->SetAnchorMin({0, 0});
    panel->GetRectTransform()->SetAnchorMax({1, 1});
    panel->GetRectTransform()->SetSizeDelta({0, 0});
    panel->GetRectTransform()->SetAnchoredPosition({0, 0});
    // This frame arranges the cells in the full width of the canvas, so the columns have to be
    // worked out anew after the panel moves under its narrower parent.
    Frame();
    panel->GetTransform()->SetParent(wide->GetTransform(), false);
    // Called without a frame, so the grid must pick up the new width of 440 by itself; four cells
    // take 430 of it. Cell 4 fills the fourth slot, three steps of 110 from the left edge at -220.
    grid->Arrange();
    EXPECT_EQ(cells[4]->GetTransform()->LocalPosition(), Vector3(-220 + 330, 200, 0));
    Frame();
    EXPECT_EQ(at(0), Vector2(280, 450));
    EXPECT_EQ(at(4), Vector2(610, 450));
}

TEST_F(UiTest, CameraCanvasElementsSitWhereTheCameraSeesThem) {
    HeadlessScreen::Device().SetResolution(2400, 1080);
    GameObject* cam = GameObject::Create("UiCamera");
    Camera* camera = cam->AddComponent<Camera>();
    // A moved and turned camera gives the canvas a world pose that matches neither the axes nor
    // the origin, so mixing up world and screen coordinates would show.
    cam->GetTransform()->SetPosition({3, 1, -5});
    cam->GetTransform()->SetEulerAngles({0, 30, 0});
    GameObject* canvasObject = MakeCanvas("Canvas");
    Canvas* canvas = canvasObject->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10);
    canvas->SetScaleFactor(2);
    GameObject* card = MakeRect("Card", canvasObject, {300, 100}, {50, 50});
    card->AddComponent<Image>();
    card->AddComponent<ClickRecorder>();
    // Lays the canvas out at once, as no frame has run before the rectangles are read.
    Canvas::UpdateCanvases();

    // The scale factor of 2 turns the centre (300, 100) into pixel (600, 200) and the 50 unit card
    // into 100 pixels.
    ExpectRect(card->GetRectTransform()->ScreenRect(), Rect(550, 150, 100, 100));
    Vector3 onScreen = camera->WorldToScreenPoint(card->GetTransform()->Position());
    EXPECT_NEAR(onScreen.x, 600, 1e-2f);
    EXPECT_NEAR(onScreen.y, 200, 1e-2f);
    // The depth of the card equals the plane distance given to the canvas.
    EXPECT_NEAR(onScreen.z, 10, 1e-3f);
    Tap({620, 220});
    EXPECT_EQ(g_clicks, std::vector<std::string>{"Card"});
}

TEST_F(UiTest, WorldSpaceCanvasSeenThroughItsEventCamera) {
    GameObject* cam = GameObject::Create("ArCamera");
    Camera* camera = cam->AddComponent<Camera>();
    GameObject* canvasObject = MakeCanvas("Board");
    Canvas* canvas = canvasObject->GetComponent<Canvas>();
    // The mode is set before the size, because a canvas in overlay mode takes its rectangle from
    // the screen.
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    RectTransform* board = canvasObject->GetRectTransform();
    board->SetSizeDelta({2732, 2048});
    board->SetAnchoredPosition({0, 0});
    board->SetLocalPosition({0, 0, 10});
    board->SetLocalScale({0.001f, 0.001f, 0.001f});
    // This is the centre of the 2732 by 2048 board, which lies on the camera's axis, so the bar
    // appears in the middle of the screen.
    GameObject* bar = MakeRect("Bar", canvasObject, {1366, 1024}, {400, 400});
    bar->AddComponent<Image>();
    bar->AddComponent<ClickRecorder>();

    Rect onScreen = bar->GetRectTransform()->ScreenRect();
    EXPECT_NEAR(onScreen.Center().x, 500, 1e-2f);
    EXPECT_NEAR(onScreen.Center().y, 250, 1e-2f);
    Tap({500, 250});
    // One whole bar width from the centre is half a width past the edge, so this tap must miss.
    Tap({500 + onScreen.width, 250});
    EXPECT_EQ(g_clicks, std::vector<std::string>{"Bar"});

    // Turned away from the camera, it is not hit from behind.
    g_clicks.clear();
    // The bar is now behind the camera but still on its axis. A plain perspective projection would
    // put it in the middle of the screen again, so the hit test has to consider the side it lies
    // on.
    cam->GetTransform()->SetEulerAngles({0, 180, 0});
    Tap({500, 250});
    EXPECT_TRUE(g_clicks.empty());
}

// The canvas's fields are read after its children's rectangles are laid, so reading those
// rectangles must not lay the canvas out before its render mode is known.
TEST_F(UiTest, ATemplateCanvasIsLaidOutInTheModeItNames) {
    RegisterUiTypes(TypeRegistry::Instance());
    // Builds the same board and child each time; the render mode is the one thing that differs, so
    // the differing results below follow from it.
    auto build = [](const std::string& mode) {
        const std::string json = R"({"name": "Board",
            "rect": {"anchoredPosition": [5, 7], "sizeDelta": [2000, 1000], "scale": [0.01, 0.01, 0.01]},
            "components": [{"type": "Canvas", "renderMode": ")" + mode + R"("}],
            "children": [{"name": "Bar",
                "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [500, 250], "sizeDelta": [100, 100]}}]})";
        return Instantiate(TemplateAsset::FromText(json, "board.template.json", "board"));
    };

    GameObject* world = build("WorldSpace");
    ASSERT_NE(world, nullptr);
    RectTransform* board = world->GetRectTransform();
    EXPECT_EQ(board->SizeDelta(), Vector2(2000, 1000));
    EXPECT_EQ(board->AnchoredPosition(), Vector2(5, 7));
    EXPECT_EQ(board->LocalScale(), Vector3(0.01f, 0.01f, 0.01f));
    Vector3 corners[4];
    world->GetTransform()->GetChild(0)->GetGameObject()->GetRectTransform()->GetWorldCorners(corners);
    // At a scale of 0.01 the board is 20 by 10 world units around (5, 7), so its lower-left corner
    // is at (-5, 2). The bar's centre lies (5, 2.5) further on, at (0, 4.5), with half a unit to
    // each side.
    EXPECT_NEAR(corners[0].x, -0.5f, 1e-4f);
    EXPECT_NEAR(corners[0].y, 4.0f, 1e-4f);
    EXPECT_NEAR(corners[2].x, 0.5f, 1e-4f);
    EXPECT_NEAR(corners[2].y, 5.0f, 1e-4f);

    // An overlay canvas still takes the screen over.
    GameObject* overlay = build("ScreenSpaceOverlay");
    ASSERT_NE(overlay, nullptr);
    // The size, position and scale in the template give way to the screen's: 1000 by 500, centred
    // at (500, 250). The child's offset of (500, 250) is then in pixels.
    EXPECT_EQ(overlay->GetRectTransform()->SizeDelta(), Vector2(1000, 500));
    EXPECT_EQ(overlay->GetTransform()->Position(), Vector3(500, 250, 0));
    ExpectRect(overlay->GetTransform()->GetChild(0)->GetGameObject()->GetRectTransform()->ScreenRect(),
               Rect(450, 200, 100, 100));
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    auto make = [&](const char* name, Vector2 at, bool on) {
        GameObject* o = MakeRect(name, canvas, at, {100, 100});
        o->AddComponent<Image>();
        Toggle* toggle = o->AddComponent<Toggle>();
        // The starting state is set quietly, before the toggle joins the group and before the
        // listener is added, so the list of changes starts empty.
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        toggle->OnValueChanged().AddListener(
            toggle, [&changes, name](bool v) { changes.push_back(std::string(name) + (v ? " on" : " off")); });
        return toggle;
    };
    Toggle* a = make("A", {100, 100}, true);
    Toggle* b = make("B", {300, 100}, false);

    b->SetIsOn(true);
    // The group switches the old toggle off before the new one reports on, and listeners hear of
    // the changes in that order.
    EXPECT_EQ(changes, (std::vector<std::string>{"A off", "B on"}));
    changes.clear();
    // Refused, because the group would be left with none on. The value stays, so no event is
    // raised either.
    b->SetIsOn(false);
    EXPECT_TRUE(b->IsOn()) << "the last one on stays on";
    EXPECT_TRUE(changes.empty());
    Tap({100, 100});
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(b->IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"B off", "A on"}));
}

TEST_F(UiTest, InputFieldTypingSelectionAndLimits) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* fieldObject = MakeRect("Field", canvas, {200, 200}, {300, 60});
    fieldObject->AddComponent<Image>();
    InputField* field = fieldObject->AddComponent<InputField>();
    GameObject* label = MakeRect("Label", fieldObject, {0, 0}, {300, 60});
    field->SetTextComponent(label->AddComponent<Text>());
    field->SetContentType(ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    std::vector<std::string> events;
    field->OnValueChanged().AddListener(field, [&](const std::string& t) { events.push_back("changed " + t); });
    field->OnEndEdit().AddListener(field, [&](const std::string& t) { events.push_back("end " + t); });
    field->OnSelectEvent().AddListener(field, [&](const std::string&) { events.push_back("select"); });
    field->OnDeselectEvent().AddListener(field, [&](const std::string&) { events.push_back("deselect"); });

    // Typing selects the field, goes character by character and ends the edit. The letter and the
    // second minus are dropped, and the limit of 4, which counts the leading minus, cuts off 4 and
    // 5. Dropped characters raise no change, so four change events remain.
    ASSERT_TRUE(field->TypeText("-1a2-345"));
    EXPECT_EQ(field->GetText(), "-123");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "-123");
    EXPECT_EQ(events, (std::vector<std::string>{"select", "changed -", "changed -1", "changed -12", "changed -123",
                                                "end -123"}));
    // Ending the edit does not deselect the field; that takes the press elsewhere below.
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), fieldObject);

    // A press on nothing selectable clears the selection.
    events.clear();
    Tap({800, 400});
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"deselect"});

    events.clear();
    Tap({200, 200});
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), fieldObject);
    EXPECT_EQ(events, std::vector<std::string>{"select"});

    // Read-only stops typing but not SetText from code, which still filters by content type: "77x"
    // becomes "77".
    field->SetReadOnly(true);
    EXPECT_FALSE(field->TypeText("9"));
    field->SetText("77x");
    EXPECT_EQ(field->GetText(), "77");
}

// A line type and a content type, with the text that should be left when both have filtered the
// same input.
struct LineCase {
    const char* name;
    LineType lineType;
    ContentType contentType;
    const char* kept;  // of "one\ntwo\r\n3", typed or set
};

class LineTypeTest : public UiTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTypeTest, OnlyAMultiLineFieldKeepsLineBreaks) {
    const LineCase& c = GetParam();
    InputField* field = MakeRect("Field", MakeCanvas("Canvas"), {200, 200}, {300, 60})->AddComponent<InputField>();
    field->SetLineType(c.lineType);
    field->SetContentType(c.contentType);
    ASSERT_TRUE(field->TypeText("one\ntwo\r\n3"));
    EXPECT_EQ(field->GetText(), c.kept);
    // Emptied first, so that the second check cannot pass on text left over from typing. Setting
    // and typing have to filter alike.
    field->SetText("");
    field->SetText("one\ntwo\r\n3");
    EXPECT_EQ(field->GetText(), c.kept);
}

// A line break stays only where the line type and the content type both allow it. The number type
// drops it along with the letters and leaves "3", and the address type drops it even in a
// multi-line field. A dropped "\r\n" loses both of its characters.
INSTANTIATE_TEST_SUITE_P(
    Ui, LineTypeTest,
    ::testing::Values(LineCase{"SingleLine", LineType::SingleLine, ContentType::Standard, "onetwo3"},
                      LineCase{"MultiLine", LineType::MultiLine, ContentType::Standard, "one\ntwo\r\n3"},
                      LineCase{"MultiLineDigits", LineType::MultiLine, ContentType::IntegerNumber, "3"},
                      LineCase{"MultiLineAddress", LineType::MultiLine, ContentType::EmailAddress, "onetwo3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ATemplateFieldChoosesItsLineType) {
    RegisterUiTypes(TypeRegistry::Instance());
    // In the first field the text stands before the line type. Its break must survive all the
    // same, so the text may not be cut down for good as single-line before the line type is known.
    // The raw string keeps the backslash, so \n is a JSON escape here.
    const std::string json = R"({"name": "Form", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [
            {"name": "Story", "rect": {}, "components": [{"type": "InputField", "text": "a\nb", "lineType": "MultiLine"}]},
            {"name": "Address", "rect": {}, "components": [{"type": "InputField", "text": "a\nb"}]}]})";
    GameObject* form = Instantiate(TemplateAsset::FromText(json, "form.template.json", "form"));
    ASSERT_NE(form, nullptr);
    auto* story = form->GetTransform()->Find("Story")->GetGameObject()->GetComponent<InputField>();
    auto* address = form->GetTransform()->Find("Address")->GetGameObject()->GetComponent<InputField>();
    EXPECT_EQ(story->GetLineType(), LineType::MultiLine);
    EXPECT_EQ(story->GetText(), "a\nb");
    EXPECT_EQ(address->GetLineType(), LineType::SingleLine);
    EXPECT_EQ(address->GetText(), "ab");

    // Made single line, a field drops the line breaks it holds, and says so.
    std::vector<std::string> changes;
    story->OnValueChanged().AddListener(story, [&](const std::string& t) { changes.push_back(t); });
    story->SetLineType(LineType::SingleLine);
    EXPECT_EQ(story->GetText(), "ab");
    EXPECT_EQ(changes, std::vector<std::string>{"ab"});
}

TEST_F(UiTest, ScrollViewContentSizeAndNormalizedPosition) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeRect("Scroll", canvas, {500, 250}, {1200, 1000});
    auto* scroll = view->AddComponent<ScrollRect>();
    view->AddComponent<Image>();
    GameObject* content = GameObject::Create("Content", view->GetTransform(), true);
    RectTransform* contentRect = content->GetRectTransform();
    // With anchors and pivot at the upper left, the content's anchored x is minus the distance
    // scrolled.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({0, 1});
    contentRect->SetPivot({0, 1});
    scroll->SetContent(contentRect);
    scroll->SetVertical(false);
    std::vector<Vector2> raised;
    scroll->OnValueChanged().AddListener(scroll, [&](Vector2 v) { raised.push_back(v); });

    // Seven items in two rows need four columns, as 3.5 is rounded up: 4 * 600 = 2400. The view
    // shows 1200 of it, so 1200 are left to scroll, and position 1 means an anchored x of -1200.
    scroll->SetContentSize({std::ceil(7 * 0.5f) * 600, 1000});
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_EQ(scroll->ContentSize(), Vector2(2400, 1000));
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0);

    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(contentRect->AnchoredPosition().x, -1200);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back().x, 1);

    // Dragging right by 300 pixels shows a quarter more of the left; beyond the edge it stops.
    raised.clear();
    // Dragging by 300 of the 1200 scrollable pixels changes the position by a quarter, from 1 to
    // 0.75.
    Input::Press(1, {500, 250});
    Frame();
    Input::Move(1, {800, 250});
    Frame();
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.75f, 1e-5f);
    Input::Move(1, {5000, 250});
    Frame();
    Input::Release(1);
    Frame();
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    // One event for each move that changed the position; the release adds none.
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(UiTest, ScrollSnapPagesAndPageChanged) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeRect("Picker", canvas, {500, 250}, {400, 300});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    auto* snap = view->AddComponent<ScrollSnap>();
    GameObject* content = GameObject::Create("Content", view->GetTransform(), true);
    RectTransform* contentRect = content->GetRectTransform();
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    scroll->SetContent(contentRect);
    // The pages are given no size or place here. The content's height of 900 below comes from
    // three pages, each as high as the view's 300.
    for (const char* name : {"P0", "P1", "P2"}) GameObject::Create(name, content->GetTransform(), true);
    std::vector<int> pages;
    snap->OnPageChanged().AddListener(snap, [&](int page) { pages.push_back(page); });
    Frame();  // Start lays the pages out

    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(contentRect->Size().y, 900);
    EXPECT_EQ(snap->CurrentPageObject()->Name(), "P0");
    snap->GoToScreen(2);
    // Going to the current page again raises nothing, and neither does asking for a page after the
    // last one. That leaves a single entry.
    snap->GoToScreen(2);
    snap->NextScreen();
    EXPECT_EQ(pages, std::vector<int>{2});
    EXPECT_EQ(snap->CurrentPageObject()->Name(), "P2");
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);

    // A drag that leaves the content past half a page settles on the next page up.
    pages.clear();
    // The pointer goes down by 200 pixels, more than half of a 300 pixel page, and takes the
    // content with it, so the page before comes into view. Page 1 of 0 to 2 lies at a normalized
    // position of 0.5.
    Input::Press(1, {500, 250});
    Frame();
    Input::Move(1, {500, 50});
    Frame();
    Input::Release(1);
    Frame();
    EXPECT_EQ(pages, std::vector<int>{1});
    EXPECT_EQ(snap->CurrentPageObject()->Name(), "P1");
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(UiTest, EventTriggerTakesOnlyTheKindsItHasEntriesFor) {
    GameObject* canvas = MakeCanvas("Canvas");
    // Has no image, so the hit lands on the child and the click reaches the parent by passing up
    // the hierarchy.
    GameObject* parent = MakeRect("Parent", canvas, {200, 200}, {300, 300});
    std::vector<std::string> calls;
    parent->AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerClick, parent,
                                                      [&](BaseEventData&) { calls.push_back("parent click"); });
    GameObject* child = MakeRect("Child", parent, {150, 150}, {100, 100});
    child->AddComponent<Image>();
    // The child's trigger has an entry for the press alone. It must not swallow the click merely
    // because it is a trigger, or the parent would hear nothing.
    child->AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerDown, child,
                                                     [&](BaseEventData&) { calls.push_back("child down"); });
    Tap({200, 200});
    EXPECT_EQ(calls, (std::vector<std::string>{"child down", "parent click"}));
}

TEST_F(UiTest, DumpOfTheVisibleUi) {
    GameObject* canvas = MakeCanvas("Home");
    MakeButton("Play", canvas, {200, 200});
    GameObject* label = MakeRect("Label", canvas->GetTransform()->Find("Play")->GetGameObject(), {50, 50}, {80, 40});
    label->AddComponent<Text>()->SetText("Let's\n<b>go</b>");
    MakeButton("Off", canvas, {400, 200})->SetInteractable(false);
    // The inactive, the fully transparent and the off-screen element are all absent from the
    // expected dump, each for its own reason.
    MakeRect("Hidden", canvas, {600, 200}, {50, 50})->SetActive(false);
    MakeRect("Faded", canvas, {600, 200}, {50, 50})->AddComponent<CanvasGroup>()->SetAlpha(0);
    MakeRect("Offscreen", canvas, {5000, 200}, {50, 50});
    // Each level is indented by two spaces. A line break inside a text is written as a backslash
    // and an n, so an element keeps to one line, and rich text tags stay as they are.
    EXPECT_EQ(UiQuery::DumpVisibleTree(),
              "Home [canvas overlay 0]\n"
              "  Play [button]\n"
              "    Label \"Let's\\n<b>go</b>\"\n"
              "  Off [button, not interactable]\n");
}

TEST_F(UiTest, TappableByNameOrPath) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* a = MakeRect("PopupA", canvas, {250, 250}, {500, 500});
    GameObject* b = MakeRect("PopupB", canvas, {750, 250}, {500, 500});
    MakeButton("Ok", a, {100, 100});
    MakeButton("Ok", b, {100, 100});
    // A bare name counts all buttons that bear it, so a caller has to check the count before
    // relying on a position. The path below narrows the search to one popup.
    EXPECT_EQ(UiQuery::FindTappable("Ok").count, 2);
    TappableResult result = UiQuery::FindTappable("PopupB/Ok");
    ASSERT_EQ(result.count, 1);
    // The second popup starts at x 500, and the button's centre lies 100 further in.
    EXPECT_EQ(result.centre, Vector2(600, 100));
    EXPECT_TRUE(result.reachable);
    EXPECT_EQ(UiQuery::FindTappable("pupB/Ok").count, 0) << "paths match whole names";
}

TEST_F(UiTest, SpriteAndFontAssets) {
    std::string error;
    std::string png = Texture2D(48, 20).EncodeToPNG();
    auto fromPng = Sprite::FromResource("UI/icon", png, error);
    ASSERT_NE(fromPng, nullptr) << error;
    EXPECT_EQ(fromPng->Size(), Vector2(48, 20));
    EXPECT_EQ(fromPng->TextureRect(), Rect(0, 0, 48, 20));

    // Here the resource is a JSON description instead of a picture. The sprite keeps its full size
    // of 256 by 128, while the texture rectangle covers just a part of it.
    auto packed = Sprite::FromResource(
        "UI/tile", R"({"name": "tile", "width": 256, "height": 128, "textureRect": [8, 8, 200, 100]})", error);
    ASSERT_NE(packed, nullptr) << error;
    EXPECT_EQ(packed->Name(), "tile");
    EXPECT_EQ(packed->GetRect(), Rect(0, 0, 256, 128));
    EXPECT_EQ(packed->TextureRect(), Rect(8, 8, 200, 100));

    // In turn: no data, a PNG signature with no picture after it, a width of zero, a missing
    // height, and a pivot with one number instead of two.
    for (const char* bad : {"", "\x89PNG\r\n\x1a\n broken", R"({"width": 0, "height": 5})", R"({"width": 5})",
                            R"({"width": 5, "height": 5, "pivot": [1]})"}) {
        // Cleared on each pass, so a message left by the previous bad input cannot stand in for a
        // missing one.
        error.clear();
        EXPECT_EQ(Sprite::FromResource("UI/bad", bad, error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(Sprite::FromResource("UI/bad", std::string("\x89PNG\r\n\x1a\n", 8) + "junk", error), nullptr);

    auto font = Font::FromResource("Fonts/nunito", R"({"name": "Nunito-Bold SDF"})", error);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Name(), "Nunito-Bold SDF");
    // Valid JSON, but an array where the font needs an object with fields.
    EXPECT_EQ(Font::FromResource("Fonts/bad", "[1]", error), nullptr);
}

}  // namespace
