#include "tests/lockmode/TabsFixture.h"

#include "core/ExpandableTextUI.h"
#include "engine/storage/Prefs.h"
#include "lockmode/DinoLMAboutView.h"
#include "lockmode/DinoLMExtraInfoView.h"
#include "lockmode/DinoLMFactPopupView.h"
#include "lockmode/DinoLMPronunciationView.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class TalkingTabsTest : public TabsFixture {
protected:
    // The close-up opens with say hello once the camera has arrived.
    DinoLMAboutView* OpenHello() {
        EnterAndSettle(TABS_KEY);
        return TabAs<DinoLMAboutView>();
    }
    // The sentence as it reads at that moment, with the lit word.
    static std::string Lit(DinoLMAboutView* a_refView) { return TextOf(a_refView->titleText); }
    // The camera half way round the dinosaur, as a drag of the orbit takes it.
    static void TurnAround() {
        CameraTransform()->RotateAround(Driver()->GetDinoCollider()->GetBounds().center, engine::Vector3::Up(), 180);
    }
};

TEST(SayHelloTextTest, OneWordIsLitAtATimeAndEmptyWordsKeepTheirPlace) {
    const std::vector<std::string> words{"Hello!", "", "I"};
    EXPECT_EQ(DinoLMAboutView::Highlighted(words, 0), "<color=#F4A800>Hello!</color>  I");
    EXPECT_EQ(DinoLMAboutView::Highlighted(words, 1), "Hello! <color=#F4A800></color> I");
    EXPECT_EQ(DinoLMAboutView::Highlighted(words, 3), "Hello!  I");
}

TEST_F(TalkingTabsTest, SayHelloLightsEachWordForItsShareOfBothVoiceOvers) {
    // 8 words over 3 s + 2 s: 0.625 s a word; the second line starts after the fifth word.
    DinoLMAboutView* view = OpenHello();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(HasLog(LogLevel::Info, "dinoData.IntroLine1 : Hello! I am Tabosaurus."));
    const std::string plain = "Hello! I am Tabosaurus. I lived long ago.";
    // The strip is sliding in with the whole sentence.
    StepUntil([&] { return Played("Tabosaurus_intro1"); }, 60);
    EXPECT_EQ(Lit(view), DinoLMAboutView::HIGHLIGHT_COLOR_TAG + "Hello!</color> I am Tabosaurus. I lived long ago.");
    StepSeconds(0.625 * 4 + 0.05);
    EXPECT_EQ(Lit(view), "Hello! I am Tabosaurus. " + DinoLMAboutView::HIGHLIGHT_COLOR_TAG + "I</color> lived long ago.");
    EXPECT_FALSE(Played("Tabosaurus_intro2"));
    StepSeconds(0.625);
    EXPECT_TRUE(Played("Tabosaurus_intro2"));
    EXPECT_EQ(Lit(view), "Hello! I am Tabosaurus. I " + DinoLMAboutView::HIGHLIGHT_COLOR_TAG + "lived</color> long ago.");
    EXPECT_FALSE(view->replayButton.Get()->IsInteractable());
    StepSeconds(0.625 * 3);
    EXPECT_EQ(Lit(view), plain);
    EXPECT_TRUE(view->replayButton.Get()->IsInteractable());
    // The second line, begun after the fifth word, still has 0.125 s to speak: the replay
    // hint waits for it, plays once a run, and a second later the tab counts as done.
    EXPECT_FALSE(Played("lm_mode1_helpervo1"));
    StepSeconds(0.15);
    EXPECT_TRUE(Played("lm_mode1_helpervo1"));
    EXPECT_EQ(CountTranscript("audio stop Tabosaurus_intro2"), 0u);
    StepSeconds(3.1 + 1.1);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode1 - Completed : 1"));
    ClearCaptured();
    TapAt(view->replayButton.Get()->GetGameObject()->GetRectTransform()->ScreenRect().Center());
    StepSeconds(0.8);
    EXPECT_TRUE(Played("Tabosaurus_intro1"));
    EXPECT_FALSE(Played("lm_mode1_helpervo1"));
}

TEST_F(TalkingTabsTest, WithoutItsVoiceOversTheGreetingStillRunsThroughAndCompletes) {
    resources->files.erase(TABS_KEY + "_intro1.clip.json");
    resources->files.erase(TABS_KEY + "_intro2.clip.json");
    record->IntroLine2 = "";
    DinoLMAboutView* view = OpenHello();
    ASSERT_NE(view, nullptr);
    // Five words, the last one empty, half a second each.
    StepSeconds(0.7 + 5 * 0.5 + 0.1);
    EXPECT_EQ(Lit(view), "Hello! I am Tabosaurus. ");
    EXPECT_TRUE(HasLog(LogLevel::Warning, "VO Audio file not found in resources for filename : Tabosaurus_intro1"));
    EXPECT_TRUE(HasLog(LogLevel::Warning, "VO Audio file not found in resources for filename : Tabosaurus_intro2"));
    StepSeconds(3.1 + 1.1);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode1 - Completed : 1"));
}

TEST_F(TalkingTabsTest, SayMyNameLightsEachSyllableWithItsSpokenFormThenSaysTheName) {
    Clip(TABS_KEY + "_pronunciation_1", 1);
    Clip(TABS_KEY + "_pronunciation2", 1);  // the older spelling still serves
    Clip(TABS_KEY + "_title", 1.5f);
    EnterAndSettle(TABS_KEY);
    NextMode();
    OpenTab(0);
    auto* view = TabAs<DinoLMPronunciationView>();
    ASSERT_NE(view, nullptr);
    // Timed from the first syllable's clip.
    ClearCaptured();
    view->OnRepeatClicked();
    StepFrames(1);
    const std::string lit = DinoLMPronunciationView::HIGHLIGHT_COLOR_TAG;
    EXPECT_EQ(TextOf(view->titleText), lit + "Ta</color>bosaurus");
    EXPECT_EQ(view->expandableTextUI.Get()->textVal, "TAB");
    StepSeconds(1.5);
    EXPECT_EQ(TextOf(view->titleText), "Ta" + lit + "bo</color>saurus");
    EXPECT_TRUE(Played("Tabosaurus_pronunciation2"));
    StepSeconds(1.5);
    // No clip for the third syllable: half a second; the fourth has no spoken form of its own.
    EXPECT_EQ(TextOf(view->titleText), "Tabo" + lit + "sau</color>rus");
    EXPECT_EQ(view->expandableTextUI.Get()->textVal, "SORE");
    EXPECT_TRUE(HasLog(LogLevel::Warning, "VO Audio clip is null and can't be played"));
    StepSeconds(0.5);
    EXPECT_EQ(TextOf(view->titleText), "Tabosau" + lit + "rus</color>");
    EXPECT_EQ(view->expandableTextUI.Get()->textVal, "SORE");
    StepSeconds(0.5);
    EXPECT_TRUE(Played("Tabosaurus_title"));
    EXPECT_EQ(TextOf(view->finalText), "Tabosaurus");
    EXPECT_FALSE(view->titleBG.Get()->ActiveSelf());
    StepSeconds(2.0);
    EXPECT_TRUE(view->replayButton.Get()->IsInteractable());
    EXPECT_TRUE(Played("lm_pronunciation_helpervo1"));
    StepSeconds(4);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode2 - Completed : 1"));
}

TEST_F(TalkingTabsTest, AFactFacingTheCameraShowsItsButtonAndATapOpensItAwayFromTheHead) {
    EnterAndSettle(TABS_KEY);
    NextMode();
    NextMode();
    OpenTab(0);
    StepFrames(3);
    auto* view = TabAs<DinoLMExtraInfoView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(View()->titleText), LanguageManager::GetUIContentFromKey("rotate_secrets"));
    EXPECT_TRUE(Played("lm_facts_helpervo1"));
    ASSERT_EQ(view->moreInfoButtons.size(), 3u);
    // The buttons hide at the start; one returns only when its locator turns away and back.
    EXPECT_FALSE(view->moreInfoButtons[0].Get()->GetGameObject()->ActiveSelf());
    // The child turns the camera around the dinosaur, away and back.
    TurnAround();
    StepFrames(2);
    ClearCaptured();
    TurnAround();
    StepFrames(2);
    EXPECT_TRUE(Played("pop_up"));
    EXPECT_TRUE(view->moreInfoButtons[0].Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->moreInfoButtons[1].Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->moreInfoButtons[2].Get()->GetGameObject()->ActiveSelf());

    TapAt(view->moreInfoButtons[0].Get()->GetGameObject()->GetRectTransform()->ScreenRect().Center());
    EXPECT_FALSE(view->moreInfoButtons[0].Get()->GetGameObject()->ActiveSelf());
    DinoLMFactPopupView* popup = view->popupView.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->infoText), "I had a tail like a club.");
    EXPECT_FALSE(popup->dinoImage.Get()->GetGameObject()->ActiveSelf()) << "no picture of the fact";
    const bool headOnRight = LockCamera()->WorldToViewportPoint(Driver()->GetDinoHeadOrTailLocator(true)->GetTransform()->Position()).x >= 0.5f;
    EXPECT_EQ(popup->rightSideImg.Get()->ActiveSelf(), headOnRight);
    EXPECT_EQ(popup->leftSideImg.Get()->ActiveSelf(), !headOnRight);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Done ShowTitleData"));
    StepSeconds(0.6);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "VO Audio file not found in resources for filename : Tabosaurus_ff1"));
    EXPECT_TRUE(Played("lm_mode1_helpervo1"));
    EXPECT_TRUE(popup->replayButton.Get()->IsInteractable());

    // Turning away closes the popup.
    TurnAround();
    StepSeconds(0.7);
    EXPECT_EQ(view->popupView.Get(), nullptr);
    EXPECT_FALSE(view->moreInfoButtons[0].Get()->GetGameObject()->ActiveSelf());
}

TEST_F(TalkingTabsTest, ARecordWithoutFactsOrAModelWithoutFactLocatorsOpensAnEmptyTab) {
    record->Fact1.clear();
    record->Fact2.clear();
    record->Fact3.clear();
    resources->files["Models/" + TABS_KEY + ".model.json"] = R"({
      "root": { "name": "Tabosaurus", "colliders": [ { "type": "box", "center": [0, 1, 0], "size": [2, 2, 4] } ],
                "children": [ { "name": "default-camera-locator", "position": [0, 1.5, -12] } ] },
      "clips": [ { "name": "idle", "length": 2, "wrapMode": "loop" } ], "defaultClip": "idle" })";
    EnterAndSettle(TABS_KEY);
    NextMode();
    NextMode();
    OpenTab(0);
    StepSeconds(3);
    auto* view = TabAs<DinoLMExtraInfoView>();
    ASSERT_NE(view, nullptr);
    for (const auto& button : view->moreInfoButtons) EXPECT_FALSE(button.Get()->GetGameObject()->ActiveSelf());
    view->ShowMoreInfoUI(0);
    StepSeconds(1);
    ASSERT_NE(view->popupView.Get(), nullptr);
    EXPECT_EQ(TextOf(view->popupView.Get()->infoText), "");
}

}  // namespace
