/*
 * Drives the lock mode's buttons, tap markers and information panels in a running scene and checks
 * what a player would see and hear. A typical test enters the mode, opens a panel through UI() and
 * steps simulated time to points just before and after an expected change. Sounds and created
 * templates are read back from a captured transcript, everything else from the live objects.
 * Changes to a dinosaur's record or to the clip files are made before the panel opens, because its
 * text and sounds are taken from them.
 */
#include "tests/lockmode/LockModeFixture.h"

#include "engine/animation/Animator.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "lockmode/DinoLMTimePeriodUI.h"
#include "lockmode/DinoLMTimePeriodUIItem.h"
#include "lockmode/DinoLockModeDimensionsInfoProject.h"
#include "lockmode/DinoLockModeIntroUI.h"
#include "lockmode/DinoPronunciationUI.h"
#include "lockmode/DinoTapToPlayAudioUIHandler.h"
#include "lockmode/UIToFollow3DObject.h"

using namespace Zentor::Dino;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

namespace {

class UIAndPanelsTest : public LockModeFixture {
protected:
    // Dereferences the result of Find straight away, so the named object must exist: call it only
    // once the panel is open.
    static engine::Text* PanelText(const std::string& a_strObject) { return Find(a_strObject)->GetComponent<engine::Text>(); }
};

// The shape is the width over a height of 1080, and the limit lies between the first two rows:
// 1728 / 1080 = 1.6 gets the large button and wide margin, 1717 / 1080 = 1.59 the small ones. The
// third row is 2.22 and shares the phone layout, which leaves the animal to account for the
// missing room button.
TEST_F(UIAndPanelsTest, TheBackButtonIsLaidOutByTheScreensShapeAndWaterHidesTheRoomButton) {
    const struct {
        int width;
        std::string key;
        Vector2 position;
        Vector2 size;
        bool roomButton;
    } cases[] = {
        {1728, "Tyrannosaurus", {60, -60}, {260, 260}, true},  // 1.6: a phone
        {1717, "Quetzalcoatlus", {40, -40}, {160, 160}, true},  // 1.59: a tablet
        {2400, "Mosasaurus", {60, -60}, {260, 260}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // Set before Enter, so that the layout is made for this row's shape.
        engine::HeadlessScreen::Device().SetResolution(c.width, 1080);
        Enter(c.key);
        engine::RectTransform* back = UI()->m_refBackBtn.Get();
        EXPECT_EQ(back->AnchoredPosition(), c.position);
        EXPECT_EQ(back->SizeDelta(), c.size);
        EXPECT_EQ(UI()->m_ArKitButton.Get()->ActiveSelf(), c.roomButton);
        EXPECT_FALSE(UI()->m_refNextBtn.Get()->ActiveSelf()) << "hidden until a mode asks";
        // Leaves the mode and lets two frames pass, so that the next row enters afresh instead of
        // reading this row's UI.
        controller->OnHomeClickedInLockMode();
        StepFrames(2);
    }
}

TEST_F(UIAndPanelsTest, ButtonsFadeInOverHalfASecondAndOneAlreadyShownDoesNotFlash) {
    EnterAndSettle(TEST_KEY);
    auto* group = UI()->m_refNextBtn.Get()->GetComponent<engine::CanvasGroup>();
    UI()->SetupNextButton(false);
    // 0.6 s outlasts the half-second fade, so the fade-in below starts from a known alpha of 0.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    UI()->SetupNextButton(true);
    EXPECT_TRUE(UI()->m_refNextBtn.Get()->ActiveSelf());
    // Halfway through the fade. The wide bounds leave room for the easing curve and for the length
    // of a frame.
    StepSeconds(0.25);
    EXPECT_GT(group->Alpha(), 0.3f);
    EXPECT_LT(group->Alpha(), 0.8f);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // No time passes between this call and the check, so a fade restarted from 0 would show as an
    // alpha below 1.
    UI()->SetupNextButton(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    UI()->SetupNextButton(false);
    EXPECT_FALSE(UI()->m_refNextBtn.Get()->ActiveSelf()) << "hidden at once, faded after";
}

// 2048 canvas units stand for 1080 pixels, about 1.896 units a pixel, so an object 540 pixels up
// the screen puts its follower at 1024 units. The result is checked both ways: the anchored
// position in units, then the rectangle's centre back in pixels.
TEST_F(UIAndPanelsTest, AFollowerSitsOverItsObjectOnTheCanvasOf2048UnitsAndStaysWhenTheObjectGoes) {
    EnterAndSettle(TEST_KEY);
    engine::GameObject* head = Find("head-locator");
    engine::GameObject* marker = engine::GameObject::Create("Marker", UI()->m_refCanvas.Get()->GetTransform(), true);
    engine::RectTransform* rect = marker->GetRectTransform();
    // With both anchors at (0, 0) the anchored position counts from the same corner as screen
    // pixels, so a plain multiplication converts one into the other.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({100, 100});
    marker->AddComponent<UIToFollow3DObject>()->Init(head, LockCamera(), UI()->m_refUICamera.Get());
    StepFrames(1);
    const Vector2 screen = OnScreen(head->GetTransform()->Position());
    EXPECT_EQ(rect->AnchoredPosition(), screen * (2048.0f / 1080.0f));
    EXPECT_LT(Vector2::Distance(rect->ScreenRect().Center(), screen), 0.5f) << "the canvas's units back to pixels";

    // Where the dinosaur moves, the follower goes with it, the frame it moved.
    Model()->GetTransform()->SetPosition({1, 0, 0});
    StepFrames(1);
    EXPECT_LT(Vector2::Distance(rect->ScreenRect().Center(), OnScreen(head->GetTransform()->Position())), 0.5f);
    const Vector2 last = rect->AnchoredPosition();
    engine::Destroy(head);
    // The target is gone by now. The follower must keep its last place, neither jumping elsewhere
    // nor failing on the missing object.
    StepFrames(2);
    EXPECT_EQ(rect->AnchoredPosition(), last);
}

TEST_F(UIAndPanelsTest, TapMarkersReplaceTheirPredecessorsHideForTheOtherPartAndReturnAfterTheSound) {
    EnterAndSettle(TEST_KEY);
    engine::GameObject* head = Find("head-locator");
    engine::GameObject* tail = Find("tail-locator");
    UI()->ShowHeadLocatorForTapToPlayAudio(head, LockCamera());
    // Held as a Ref, not a raw pointer, because the next call replaces this marker and a Ref can
    // still be asked whether it is alive.
    const engine::Ref<DinoTapToPlayAudioUIHandler> first = UI()->m_refHeadLocatorUIHandler;
    UI()->ShowHeadLocatorForTapToPlayAudio(head, LockCamera());
    UI()->ShowTailLocatorForTapToPlayAudio(tail, LockCamera());
    EXPECT_FALSE(first.IsAlive()) << "no stray marker left behind";
    // Taken after the last Show call, since an earlier pointer would belong to a marker already
    // replaced.
    DinoTapToPlayAudioUIHandler* headMarker = UI()->m_refHeadLocatorUIHandler.Get();
    DinoTapToPlayAudioUIHandler* tailMarker = UI()->m_refTailLocatorUIHandler.Get();

    // The name matches neither part, so neither marker hides.
    UI()->OnClickedToHearRoarOrGruntSound("Wing");
    EXPECT_TRUE(headMarker->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(tailMarker->GetGameObject()->ActiveSelf());
    // The other part's marker goes at once, while the tapped one stays for its animation and hides
    // when that is over.
    UI()->OnClickedToHearRoarOrGruntSound("Head");
    EXPECT_FALSE(tailMarker->GetGameObject()->ActiveSelf());
    StepFrames(1);
    EXPECT_EQ(headMarker->m_refAnimator.Get()->GetCurrentAnimatorStateInfo(0).name, "tapped");
    StepSeconds(0.6);
    EXPECT_FALSE(headMarker->GetGameObject()->ActiveSelf()) << "its tapped animation over";
    tailMarker->RequestShowTapAnimation();  // inactive: ignored
    UI()->OnTapSoundFinished();
    EXPECT_TRUE(headMarker->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(tailMarker->GetGameObject()->ActiveSelf());
    // Still in its default state: the request made while the marker was inactive left nothing to
    // play on its return.
    EXPECT_EQ(tailMarker->m_refAnimator.Get()->GetCurrentAnimatorStateInfo(0).name, "default");
    UI()->RemoveTapLocatorsForDinoSounds();
    StepFrames(1);
    EXPECT_EQ(Find("dino-tap-to-play-audio-ui"), nullptr);
}

// Matching is case-sensitive and covers every occurrence: both uses of Rex in the first row are
// wrapped, while the lower-case one in the third stays plain. An empty title must return the line
// unchanged, since an empty search text would match at every position.
TEST_F(UIAndPanelsTest, TheIntroLineEmphasisesEveryTimeTheTitleIsSaid) {
    const struct {
        std::string line;
        std::string title;
        std::string shown;
    } cases[] = {
        {"Hi! I'm Rex. Rex roars!", "Rex", "Hi! I'm <color=#FFEF27><i><b>Rex</b></i></color>. "
                                           "<color=#FFEF27><i><b>Rex</b></i></color> roars!"},
        {"Hi, I roar!", "Rex", "Hi, I roar!"},
        {"rex is small", "Rex", "rex is small"},
        {"No title here", "", "No title here"},
    };
    for (const auto& c : cases) EXPECT_EQ(DinoLockModeIntroUI::EmphasiseTitle(c.line, c.title), c.shown) << c.line;
}

// The narration starts between 0.9 and 1.1 s after opening. The clip lasts 1 s, so it is over by
// about 2.1 s, and the next button is checked at 2.4 s.
TEST_F(UIAndPanelsTest, TheIntroPanelPlaysInNarratesAndPlaysOutBeforeItIsRemoved) {
    resources->files["Testosaurus/Testosaurus_intro.clip.json"] = R"({"name": "Testosaurus_intro", "length": 1})";
    DinoDataHandler::GetDinoData(TEST_KEY)->IntroLine1 = "I am Testosaurus!";
    EnterAndSettle(TEST_KEY);
    UI()->RemoveLastModeUI();
    UI()->ShowIntroUI();
    UI()->ShowIntroUI();
    EXPECT_EQ(CountTranscript("template dino-lm-intro-ui"), 1u) << "one intro panel at a time";
    EXPECT_EQ(PanelText("IntroText")->GetText(), "I am <color=#FFEF27><i><b>Testosaurus</b></i></color>!");
    StepSeconds(0.9);
    EXPECT_FALSE(HasTranscript("audio play Testosaurus_intro volume 1 loop 0")) << "after its entry animation";
    StepSeconds(0.2);
    EXPECT_TRUE(HasTranscript("audio play Testosaurus_intro volume 1 loop 0"));
    StepSeconds(1.3);
    EXPECT_TRUE(UI()->m_refNextBtn.Get()->ActiveSelf());
    UI()->RequestHideIntroUI();
    // The call above only requests the hiding, so the panel needs time for its exit before Find
    // comes back empty.
    StepSeconds(1);
    EXPECT_EQ(Find("dino-lm-intro-ui"), nullptr);
}

// The record's spelling is shown in capitals, with the colour tag around the syllable being
// spoken. Only syllable 1 has a clip, 0.5 s long, so by 1.05 s the highlight is gone and the 1 s
// title clip has started. By 2.55 s that has ended too, and the replay button is up.
TEST_F(UIAndPanelsTest, ThePronunciationPanelLightsEachSyllableWhileItIsSpokenThenSaysTheName) {
    DinoDataHandler::GetDinoData(TEST_KEY)->Pronunciation = "tes-TOE-sore";
    resources->files["Testosaurus/Testosaurus_pronunciation_1.clip.json"] = R"({"name": "p1", "length": 0.5})";
    resources->files["Testosaurus/Testosaurus_title.clip.json"] = R"({"name": "title", "length": 1})";
    EnterAndSettle(TEST_KEY);
    UI()->RemoveLastModeUI();
    UI()->ShowPronunciationUI();
    engine::Text* text = PanelText("PronunciationText");
    EXPECT_EQ(text->GetText(), "<color=#FFEF27>TES</color>-TOE-SORE");
    StepSeconds(1.05);
    // Syllables 2 and 3 have no clip and take no time.
    EXPECT_EQ(text->GetText(), "TES-TOE-SORE");
    EXPECT_TRUE(HasTranscript("audio play title volume 1 loop 0"));
    engine::GameObject* replay = Find("dino-lm-pronunciation-ui")->GetComponent<DinoPronunciationUI>()->m_refReplayButton.Get();
    EXPECT_FALSE(replay->ActiveSelf());
    StepSeconds(1.5);
    EXPECT_TRUE(replay->ActiveSelf());
    EXPECT_TRUE(UI()->m_refPreviousBtn.Get()->ActiveSelf());
    // Drops the lines of the first run, so the p1 line checked below can only come from the
    // replay.
    ClearCaptured();
    Find("dino-lm-pronunciation-ui")->GetComponent<DinoPronunciationUI>()->OnRepeatClicked();
    EXPECT_EQ(text->GetText(), "<color=#FFEF27>TES</color>-TOE-SORE");
    EXPECT_TRUE(HasTranscript("audio play p1 volume 1 loop 0"));
    UI()->RemovePronunciationUI();
    StepFrames(1);
    EXPECT_EQ(Find("dino-lm-pronunciation-ui"), nullptr);
}

// The period's text is longer than the name of the mark, yet the Jurassic mark lights, so the two
// need not be equal.
TEST_F(UIAndPanelsTest, TheTimePeriodPanelSelectsTheFirstMarkOfThePeriodAndSlidesInAndOut) {
    DinoDataHandler::GetDinoData(TEST_KEY)->TimePeriod = "Late Jurassic";
    EnterAndSettle(TEST_KEY);
    UI()->RemoveLastModeUI();
    UI()->ShowTimePeriodUI();
    engine::GameObject* panel = Find("dino-lm-time-period-ui");
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, -500);
    EXPECT_TRUE(Find("Jurassic")->GetComponent<DinoLMTimePeriodUIItem>()->m_refSelectedToggle.Get()->ActiveSelf());
    EXPECT_FALSE(Find("Triassic")->GetComponent<DinoLMTimePeriodUIItem>()->m_refSelectedToggle.Get()->ActiveSelf());
    StepSeconds(0.75);
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, 0);
    EXPECT_TRUE(UI()->m_refNextBtn.Get()->ActiveSelf()) << "no clip: shown as soon as it is up";
    UI()->RequestRemoveTimePeriodUI();
    StepSeconds(0.8);
    EXPECT_EQ(Find("dino-lm-time-period-ui"), nullptr);
    // The reference must be cleared along with the object, as the panel is opened a second time
    // below.
    EXPECT_EQ(UI()->m_refTimePeriodUI.Get(), nullptr);

    // A period without a mark selects nothing.
    DinoDataHandler::GetDinoData(TEST_KEY)->TimePeriod = "Long ago";
    UI()->ShowTimePeriodUI();
    for (const char* mark : {"Triassic", "Jurassic", "Cretaceous"}) {
        EXPECT_FALSE(Find(mark)->GetComponent<DinoLMTimePeriodUIItem>()->m_refSelectedToggle.Get()->ActiveSelf());
    }
}

// The density falls with size, down to 2 for the 30 case. A row's count is its measure times the
// density, rounded: 1 x 9.58 gives 10, and 2 x 9.58 = 19.16 gives 19. Feet are shown whole: 12.5 x
// 3.28 = 41.0 and 0.4 x 3.28 = 1.31, shown as 1.
TEST_F(UIAndPanelsTest, DimensionDotsAreDenseForSmallDinosaursAndLabelledInTheLanguagesUnits) {
    EXPECT_NEAR(DinoLockModeDimensionsInfoProject::MarkerDensity(1, 2), 9.578947f, 1e-4f);
    EXPECT_FLOAT_EQ(DinoLockModeDimensionsInfoProject::MarkerDensity(1, 30), 2);
    EXPECT_EQ(DinoLockModeDimensionsInfoProject::MeasureText(12.5f, true), "12.5 M");
    EXPECT_EQ(DinoLockModeDimensionsInfoProject::MeasureText(12.5f, false), "41 FT");
    EXPECT_EQ(DinoLockModeDimensionsInfoProject::MeasureText(0.4f, false), "1 FT");

    EnterAndSettle(TEST_KEY);
    Model()->AddHL3DElements();
    // A box 1 high and 2 long: 10 height markers and 19 length markers (two of them hidden).
    EXPECT_TRUE(HasLog(LogLevel::Info, "hcount 10"));
    EXPECT_TRUE(HasLog(LogLevel::Info, "lcount 19"));
    EXPECT_EQ(CountTranscript("template HW_Arrow"), 3u);  // the template and one per row
    // The leading 1 is the template itself. The rows add 9 and 18 dots, which with one arrow each
    // make up the counts of 10 and 19.
    EXPECT_EQ(CountTranscript("template HW_Dots"), 1u + 9 + 18);
    EXPECT_EQ(CountTranscript("template DinoVTextPrefab_2"), 3u);
    StepSeconds(0.6);
    EXPECT_TRUE(UI()->m_refPreviousBtn.Get()->ActiveSelf()) << "the measures are reported shown";
    Model()->RemoveHL3DElements();
    StepFrames(1);
    EXPECT_EQ(Find("Dino_HW_Info"), nullptr);
}

}  // namespace
