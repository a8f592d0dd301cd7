/*
 * Drives the mode views of lock mode through screen taps and checks how tabs open and close, which
 * buttons and hints each mode shows, and how one mode gives way to the next. Set-up puts a
 * recording tab view into the template of every listed tab, and those views append what is asked
 * of them to one shared list, so the tests compare the order of calls. Time moves only when a test
 * steps it, so an expectation belongs to the frames stepped before it. Many step lengths are
 * picked to fall just before or just after a camera flight, a voice-over or a closing animation.
 */
#include "tests/lockmode/LockModeFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "lockmode/CustomTabButtonView.h"
#include "lockmode/DinoLockModeCameraController.h"
#include "lockmode/HelperAudioGuard.h"
#include "lockmode/LMModeView.h"
#include "lockmode/LMTabView.h"
#include "lockmode/Mode01View.h"
#include "lockmode/Mode02View.h"
#include "lockmode/Mode03View.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

// Shared by all the recording tabs and independent of their lifetime, so the notes of a destroyed
// tab can still be compared. SetUp empties it; tests clear it again when they want only the calls
// from one point on.
std::vector<std::string> g_calls;

// A tab view that notes what its mode view asks of it, and closes with a half-second
// animation, as the real tabs do.
class RecordingTabView : public LMTabView {
public:
    // The raw mode view pointer is wrapped in a Ref, so later uses have to ask for the view and
    // handle null. The note is written before loading starts, which is why "InitView X" precedes
    // "Loaded X" in the expected lists.
    void InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) override {
        dinoData = std::move(dinoDataRef);
        lMModeView = engine::Ref<LMModeView>(lmModeViewRef);
        g_calls.push_back("InitView " + GetGameObject()->Name());
        RestartLoadData(LoadData());
    }
    // Loading is stopped before anything else, so a tab hidden early does not go on to report
    // itself as loaded. The object lives half a second longer, which lets a test call Complete on
    // a tab that is already closing.
    void HideView() override {
        StopLoadData();
        g_calls.push_back("HideView " + GetGameObject()->Name());
        engine::Destroy(GetGameObject(), 0.5);
    }
    // Called by the tests, not by the tab itself. It passes this along, so the mode view can
    // credit the right tab even when another one is open by then.
    void Complete() {
        if (LMModeView* view = lMModeView.Get()) view->CompletedTab(this);
    }

private:
    // Its content takes a frame to load.
    engine::Routine LoadData() {
        co_await engine::NextFrame();
        g_calls.push_back("Loaded " + GetGameObject()->Name());
        // Asked for again after the wait, because the mode view may have gone during that frame.
        if (LMModeView* view = lMModeView.Get()) view->TabViewInitFinished();
    }
};

class ModeViewsTest : public LockModeFixture {
protected:
    void SetUp() override {
        LockModeFixture::SetUp();
        g_calls.clear();
        // The name must match the "type" written into the templates below, and it has to be
        // registered before a template is instantiated.
        engine::TypeRegistry::Instance().Register<RecordingTabView>("RecordingTabView");
        // One template for each tab that these tests reach. They differ only in the object's name,
        // which is what tells the tabs apart in g_calls.
        for (const char* name : {"DinoLMAboutUI", "HeightUIView", "LengthUIView", "WeightUIView", "DinoLMPronunciationUI",
                                 "DietUIView", "ExtraInfoView"}) {
            resources->files[std::string(name) + ".template.json"] =
                std::string(R"({"name": ")") + name + R"(", "rect": {}, "components": [{"type": "RecordingTabView"}]})";
        }
    }

    // Looked up afresh on each call, so after a change of mode it gives the new view. A pointer
    // kept from before still refers to the old one.
    static LMModeView* View() { return UI()->currentOpenModeView.Get(); }
    // Null when no tab is open or when the open tab is not a recording one.
    static RecordingTabView* OpenTab() { return dynamic_cast<RecordingTabView*>(View()->currentOpenTabView.Get()); }
    static engine::GameObject* TabButton(int a_iIndex) {
        return View()->buttonsPanel.Get()->GetChild(static_cast<size_t>(a_iIndex))->GetGameObject();
    }
    // Goes through the screen position and the input path instead of calling the view, so a hidden
    // or covered button would make the test fail.
    void TapTab(int a_iIndex) { TapAt(TabButton(a_iIndex)->GetRectTransform()->ScreenRect().Center()); }
    static bool Shown(const std::string& a_strButton) { return Find(a_strButton) != nullptr; }
    // Steps a single frame, so that a test can still look at the new mode while its helper
    // voice-over is speaking.
    void NextMode() {
        TapButton("NextButton");
        StepFrames(1);
    }
};

TEST_F(ModeViewsTest, TabsOpenOnceTheCameraArrivesAndCloseBeforeTheNextOneOpens) {
    EnterAndSettle(TEST_KEY);
    // Mode 1 opens say hello by itself, from the default locator where the camera already is.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitView DinoLMAboutUI", "Loaded DinoLMAboutUI"}));
    EXPECT_EQ(View()->currentCustomTabBtnView.Get()->GetGameObject(), TabButton(0));

    TapTab(1);  // height
    // No frame has passed since the tap, so the old tab is told to hide at once, before the camera
    // has arrived anywhere.
    EXPECT_EQ(g_calls.back(), "HideView DinoLMAboutUI");
    StepSeconds(1.1);
    EXPECT_EQ(g_calls.back(), "Loaded HeightUIView");
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfHeightTabClickedCount.back(), 1);

    // Length is left before its camera arrives: it is never started.
    g_calls.clear();
    TapTab(2);
    // Shorter than the camera's flight. The length view already exists, hence its HideView below,
    // but InitView has not been reached.
    StepSeconds(0.3);
    TapTab(3);
    StepSeconds(1.2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"HideView HeightUIView", "HideView LengthUIView", "InitView WeightUIView",
                                                 "Loaded WeightUIView"}));

    // The open tab again: counted and clicked, logged, nothing else.
    ClearCaptured();
    g_calls.clear();
    TapTab(3);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "[Mode01View/OpenTab] : Tab Already Opened = WEIGHT"));
    EXPECT_TRUE(g_calls.empty());
    // One for the tap that opened the tab and one for the tap that changed nothing.
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfWeightTabClickedCount.back(), 2);
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("audio play button-click volume 1 loop 0"));
}

TEST_F(ModeViewsTest, TheFourthDifferentTabDoneBringsTheNextButtonHintOnceARunAndALateReportCountsForItsOwnTab) {
    EnterAndSettle(TEST_KEY);
    RecordingTabView* about = OpenTab();
    about->Complete();
    about->Complete();  // the same tab twice counts once
    TapTab(1);
    // Say hello closes with an animation; its late report still counts for say hello.
    about->Complete();
    StepSeconds(1.1);
    OpenTab()->Complete();
    // Three reports from say hello leave a single 0, and the late one was not booked on height,
    // which was open by then.
    EXPECT_EQ(View()->completedTabs, (std::vector<int>{0, 1}));
    TapTab(2);
    StepSeconds(1.1);
    OpenTab()->Complete();
    ClearCaptured();
    TapTab(3);
    StepSeconds(1.1);
    OpenTab()->Complete();
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode1 - Completed : 4"));
    EXPECT_TRUE(HasTranscript("audio play lm_mode1_helpervo3 volume 1 loop 0"));
    EXPECT_EQ(Find("NextButton")->GetComponent<engine::Animator>()->LastTrigger(), "shake");
    EXPECT_EQ(engine::Prefs::GetInt(Mode01View::NEXT_BUTTON_PREF_KEY, 0), 1);

    // Back to mode 1 in the same run: the count starts again, the hint does not come back.
    NextMode();
    // The previous button stays hidden until mode 2's voice-over is over, so tapping it sooner
    // would find nothing.
    StepSeconds(5);
    TapButton("PreviousButton");
    StepSeconds(1.2);
    ClearCaptured();
    for (int tab = 0; tab < 4; ++tab) {
        // Tab 0 opens by itself on entering the mode, so only the other three need a tap.
        if (tab > 0) TapTab(tab);
        StepSeconds(1.1);
        OpenTab()->Complete();
    }
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode1 - Completed : 4"));
    EXPECT_FALSE(HasTranscript("audio play lm_mode1_helpervo3 volume 1 loop 0"));
}

TEST_F(ModeViewsTest, ModeHelperVoiceOversPlayAtMostOnceARunAndFiveTimesInAll) {
    // Stored counter, whether the hint plays, and the counter afterwards: 4 is the last value that
    // still plays and moves to 5, while 5 stays 5 in silence.
    const struct {
        int stored;
        bool plays;
        int after;
    } cases[] = {{0, true, 1}, {4, true, 5}, {5, false, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without a new run the second case would stay silent because the first has already
        // played, whatever its counter says.
        NextRun();
        engine::Prefs::SetInt(Mode02View::HELPER_AUDIO_PREF_KEY, c.stored);
        EnterAndSettle(TEST_KEY);
        ClearCaptured();
        NextMode();
        EXPECT_EQ(HasTranscript("audio play lm_mode2_helpervo1 volume 1 loop 0"), c.plays);
        EXPECT_EQ(engine::Prefs::GetInt(Mode02View::HELPER_AUDIO_PREF_KEY, 0), c.after);
        // The buttons wait for the voice-over and the tab buttons glow meanwhile.
        EXPECT_EQ(Shown("PreviousButton"), !c.plays);
        if (c.plays) {
            EXPECT_EQ(TabButton(0)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Highlight");
            StepSeconds(5);
            EXPECT_TRUE(Shown("PreviousButton"));
            EXPECT_EQ(TabButton(0)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Normal");
        }
        // Mode 2 again in the same run: nothing, whatever the counter.
        ClearCaptured();
        TapButton("PreviousButton");
        StepFrames(1);
        NextMode();
        // In the first case the counter stands at 1, well below five, so here it is the once-a-run
        // rule alone that keeps the hint quiet.
        EXPECT_FALSE(HasTranscript("audio play lm_mode2_helpervo1 volume 1 loop 0"));
        controller->OnHomeClickedInLockMode();
        StepFrames(2);
    }
    // The rule itself, for a voice-over without a clip: counted all the same.
    bool played = false;
    int followUps = 0;
    // With no clip the returned length is 0 and the follow-up has already run when Play returns,
    // so whatever waits for the hint is not held up.
    EXPECT_FLOAT_EQ(HelperAudioGuard::Play("SomeHint", played, "lm_nothing", [&] { ++followUps; }), 0);
    EXPECT_TRUE(played);
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(engine::Prefs::GetInt("SomeHint", 0), 1);
}

TEST_F(ModeViewsTest, EachModeShowsItsOwnButtonsAndTheThirdTurnsTheOrbitOnAndOff) {
    EnterAndSettle(TEST_KEY);
    EXPECT_TRUE(Shown("NextButton"));
    EXPECT_FALSE(Shown("PreviousButton"));
    NextMode();
    StepSeconds(5);
    EXPECT_TRUE(Shown("NextButton"));
    EXPECT_TRUE(Shown("PreviousButton"));
    EXPECT_EQ(View()->buttonsPanel.Get()->ChildCount(), 2u);
    NextMode();
    StepSeconds(6);
    EXPECT_FALSE(Shown("NextButton"));
    EXPECT_TRUE(Shown("PreviousButton"));
    ASSERT_NE(Environment()->m_refDinoLockModeCameraController.Get(), nullptr);
    EXPECT_TRUE(Environment()->m_refDinoLockModeCameraController.Get()->Enabled());
    std::vector<std::string> labels;
    for (engine::Transform* button : View()->buttonsPanel.Get()->Children()) {
        labels.push_back(button->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"All My Secrets", "Hear Me Roar", "Watch Me Walk"}));
    TapButton("PreviousButton");
    StepFrames(1);
    EXPECT_FALSE(Environment()->m_refDinoLockModeCameraController.Get()->Enabled());
}

TEST_F(ModeViewsTest, LeavingTheThirdModeDuringTheWalkTabsCameraMoveArmsNothing) {
    EnterAndSettle(TEST_KEY);
    NextMode();
    StepSeconds(5);
    NextMode();
    StepSeconds(6);
    // The camera is moved away first so that the walk tab has a flight to wait for. Already in
    // place, it would start without one.
    Driver()->MoveCameraToLocator("height", {});
    StepSeconds(1.1);
    TapTab(2);  // watch me walk: the camera flies back first
    EXPECT_EQ(View()->titleText.Get()->GetText(), "Tap the ground to make me walk!");
    StepSeconds(0.3);
    // The mode is taken down while the camera is still on its way.
    View()->HideModeView();
    // Runs well past the flight, so a start still pending from the closed mode would have shown
    // itself by now.
    StepSeconds(2);
    EXPECT_EQ(Environment()->GetComponent<engine::EventTrigger>(), nullptr) << "no free look after the mode";
    EXPECT_FALSE(HasTranscript("audio play lm_walk_helpervo1 volume 1 loop 0"));
}

TEST_F(ModeViewsTest, ClosingAModeWithATabOpenTakesItsButtonsAtOnceAndItselfASecondLater) {
    EnterAndSettle(TEST_KEY);
    // Taken before the change of mode, while it is still the open view.
    engine::GameObject* mode1 = Find("Mode01View");
    NextMode();
    EXPECT_NE(mode1->GetComponent<Mode01View>(), nullptr);
    EXPECT_FALSE(mode1->GetComponent<Mode01View>()->buttonsPanel.Get()->GetGameObject()->ActiveSelf());
    // Made while the object is alive, because the raw pointer must not be used once the object is
    // destroyed.
    const engine::Ref<engine::GameObject> closing(mode1);
    // With the frame stepped by NextMode this stays just under one second; the 0.2 s that follow
    // pass it.
    StepSeconds(0.9);
    EXPECT_TRUE(closing.IsAlive());
    StepSeconds(0.2);
    EXPECT_FALSE(closing.IsAlive());
}

TEST_F(ModeViewsTest, KoreanAndJapaneseButtonsGrowLessAndSitWiderApart) {
    const struct {
        DinoLanguages language;
        float highlighted;
        float normal;
        float spacing;
    } cases[] = {{DinoLanguages::Korean, 1.0f, 0.9f, 140},
                 {DinoLanguages::Japanese, 0.9f, 0.8f, 100},
                 {DinoLanguages::German, 1.2f, 1.0f, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.language));
        // Set before entering, so the buttons are built under the language being tested.
        LanguageManager::SetCurrentLanguage(c.language);
        EnterAndSettle(TEST_KEY);
        // Button 0 belongs to the tab that opened by itself and carries the highlighted scale;
        // button 1 shows the normal one.
        EXPECT_FLOAT_EQ(TabButton(0)->GetTransform()->LocalScale().x, c.highlighted);
        EXPECT_FLOAT_EQ(TabButton(1)->GetTransform()->LocalScale().x, c.normal);
        EXPECT_FLOAT_EQ(View()->buttonsPanel.Get()->GetGameObject()->GetComponent<engine::HorizontalLayoutGroup>()->Spacing(),
                        c.spacing);
        controller->OnHomeClickedInLockMode();
        StepFrames(2);
    }
}

TEST_F(ModeViewsTest, TheInfoTextFallsBackToTheModesOwnAndHidingKeepsWhatItSaid) {
    EnterAndSettle(TEST_KEY);
    LMModeView* view = View();
    view->SetInfoText(true, "How tall am I?");
    EXPECT_EQ(view->infoText.Get()->GetText(), "How tall am I?");
    view->SetInfoText(false, "");
    EXPECT_FALSE(view->infoText.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->infoText.Get()->GetText(), "How tall am I?");
    view->SetInfoText(true, "");
    EXPECT_EQ(view->infoText.Get()->GetText(), "About Me");
}

TEST_F(ModeViewsTest, ATabTemplateWithoutItsViewLeavesTheTabOpenAndEmpty) {
    // Replaces the templates from SetUp before anything is loaded: the object is still created,
    // but it has no tab view component.
    resources->files["DinoLMAboutUI.template.json"] = R"({"name": "DinoLMAboutUI", "rect": {}})";
    resources->files["HeightUIView.template.json"] = R"({"name": "HeightUIView", "rect": {}})";
    EnterAndSettle(TEST_KEY);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "currentOpenTabView is null for about"));
    TapTab(1);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "currentOpenTabView is null for height"));
    // The open tab's index moves on although there is no view behind it, so the next tap must cope
    // with a null view to close. The list below accordingly holds no HideView.
    EXPECT_EQ(View()->currentOpenTab, static_cast<int>(Mode01View::TabType::HEIGHT));
    EXPECT_EQ(View()->currentOpenTabView.Get(), nullptr);
    TapTab(2);
    StepSeconds(1.1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitView LengthUIView", "Loaded LengthUIView"}));
}

}  // namespace
