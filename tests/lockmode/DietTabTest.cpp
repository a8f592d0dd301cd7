/*
 * Checks the diet tab in the second mode of the close-up, where a food card is dragged to the
 * dinosaur's mouth to answer a question. The first part feeds questions and answers straight to
 * the function that builds the answer line. The second opens the tab, waits until the cards have
 * landed, drags one and follows the result over time through the question text, the sounds, the
 * objects in the scene and the logged completion. Changes to a dinosaur's record are made before
 * the tab is opened.
 */
#include "tests/lockmode/TabsFixture.h"

#include "lockmode/DinoLMDietView.h"
#include "lockmode/DragHandler.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class DietAnswerLineTest : public TabsFixture {};

TEST_F(DietAnswerLineTest, TheAnswerFillsTheBlankAndEnglishFitsItsArticle) {
    // The flag right picks the colour of the answer, #359335 or #FF7557. The article is fitted
    // only when english is set, and omnivore then turns "a" into "an".
    struct Case {
        const char* question;
        const char* word;
        bool right;
        bool english;
        bool omnivore;
        const char* line;
    };
    // Spaces around the question are dropped, as the second case shows. When words follow the
    // blank, the answer's underline is closed and the question's colour opened again for them.
    // With english off no article is added, so "Je suis ___ !" keeps just its own words.
    const Case cases[] = {
        {"Can you guess what I eat? I am a ________", "Herbivore", true, true, false,
         "<color=#627D93>Can you guess what I eat? I am a <color=#359335><u>Herbivore"},
        {"  Can you guess what I eat? I am a ________ ", "Omnivore", false, true, true,
         "<color=#627D93>Can you guess what I eat? I am an <color=#FF7557><u>Omnivore"},
        // The article is looked for before the blank only, never in the words after it.
        {"I am a ___ and I eat all day", "Carnivore", true, true, false,
         "<color=#627D93>I am a <color=#359335><u>Carnivore</u><color=#627D93>  and I eat all day "},
        {"Je suis ___ !", "Carnivore", true, false, false,
         "<color=#627D93>Je suis  <color=#359335><u>Carnivore</u><color=#627D93>  ! "},
        // No article before the blank: the blank is cut where it starts.
        {"What do I eat? ____", "Herbivore", true, true, false,
         "<color=#627D93>What do I eat?  a <color=#359335><u>Herbivore"},
        // No blank at all: the answer follows the question.
        {"What do I eat?", "Herbivore", false, false, false, "<color=#627D93>What do I eat? <color=#FF7557><u>Herbivore"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DinoLMDietView::AnswerLine(c.question, c.word, c.right, c.english, c.omnivore), c.line) << c.question;
    }
}

class DietTabTest : public TabsFixture {
protected:
    // The diet tab of the second mode, its cards landed.
    DinoLMDietView* OpenDiet(const std::string& a_strKey) {
        EnterAndSettle(a_strKey);
        NextMode();
        OpenTab(1);
        // Waits out the landing of the cards, since the tests take a card's position right after
        // this as its resting place.
        StepSeconds(0.8 + 1.3);
        return TabAs<DinoLMDietView>();
    }
    static engine::GameObject* Card(const std::string& a_strName) { return Find(a_strName); }
    // The card must exist here; a missing one is not checked for.
    static engine::Vector2 CardOnScreen(const std::string& a_strName) {
        return Card(a_strName)->GetRectTransform()->ScreenRect().Center();
    }
    engine::Vector2 Mouth(const std::string& a_strLocator) const {
        return OnScreen(Find(a_strLocator, true)->GetTransform()->Position());
    }
    static std::string Word(const std::string& a_strKey) { return LanguageManager::GetUIContentFromKey(a_strKey); }
    static std::string Question(DinoLMDietView* a_refView) { return TextOf(a_refView->titleText1); }
};

TEST_F(DietTabTest, TheRightFoodAtTheMouthIsEatenAndCompletesTheTab) {
    DinoLMDietView* view = OpenDiet(TABS_KEY);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Question(view), "<color=#627D93>Can you guess what I eat? I am a ________");
    EXPECT_TRUE(HasLog(LogLevel::Warning, "VO Audio file not found in resources for filename : Tabosaurus_dietques"));
    EXPECT_EQ(CountTranscript("audio play food_dropping_sfx volume 1 loop 0"), 3u);
    const engine::Vector3 start = Card("option_01")->GetTransform()->Position();
    // The drag handler must have noted the landed position, because that is where a refused card
    // flies back to.
    EXPECT_TRUE(Near(view->option01DH.Get()->startPos, start));

    DragAlong(CardOnScreen("option_01"), Mouth("food_loc"), 12);
    StepSeconds(0.35);
    EXPECT_TRUE(Played("success"));
    EXPECT_EQ(Question(view), "<color=#627D93>Can you guess what I eat? I am a <color=#359335><u>" + Word("Herbivore"));
    EXPECT_NE(Find("ar_diet_plant"), nullptr);
    EXPECT_EQ(Find("DinoLMDietHeadUI"), nullptr);
    // An eaten card may be gone, inactive or shrunk to nothing; any of the three passes.
    EXPECT_FALSE(Card("option_01") != nullptr && Card("option_01")->ActiveSelf() &&
                 Card("option_01")->GetTransform()->LocalScale().x > 0);
    // Completion is logged by 0.35 + 1.1 = 1.45 seconds after the drop, while the food may still
    // be there.
    StepSeconds(1.1);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode2 - Completed : 1"));
    // Eaten: the food goes once the eating is over.
    StepSeconds(0.6);
    EXPECT_EQ(Find("ar_diet_plant"), nullptr);
}

TEST_F(DietTabTest, AWrongFoodFliesBackAndAFoodLetGoAwayFromTheMouthToo) {
    DinoLMDietView* view = OpenDiet(TABS_KEY);
    ASSERT_NE(view, nullptr);
    const engine::Vector3 start = Card("option_02")->GetTransform()->Position();

    // Let go 120 pixels lower, away from the mouth: this is no answer, so no failure sound plays
    // and the card just returns.
    DragAlong(CardOnScreen("option_02"), CardOnScreen("option_02") + engine::Vector2(0, -120), 4);
    EXPECT_FALSE(Played("failure"));
    StepSeconds(0.35);
    EXPECT_TRUE(Near(Card("option_02")->GetTransform()->Position(), start));
    EXPECT_TRUE(view->option01DH.Get()->allowInteraction);

    DragAlong(CardOnScreen("option_02"), Mouth("food_loc"), 12);
    StepSeconds(0.35);
    EXPECT_TRUE(Played("failure"));
    // The wrong word is shown in the blank for a while, then the question comes back with its
    // blank and the card can be dragged again.
    EXPECT_EQ(Question(view), "<color=#627D93>Can you guess what I eat? I am a <color=#FF7557><u>" + Word("Carnivore"));
    EXPECT_NE(Find("wrong-answer-animation"), nullptr);
    StepSeconds(1.6);
    EXPECT_EQ(Question(view), "<color=#627D93>Can you guess what I eat? I am a ________");
    EXPECT_EQ(Find("wrong-answer-animation"), nullptr);
    EXPECT_TRUE(Near(Card("option_02")->GetTransform()->Position(), start));
    EXPECT_TRUE(view->option02DH.Get()->allowInteraction);
    EXPECT_FALSE(HasLog(LogLevel::Warning, "Mode2 - Completed : 1"));
}

TEST_F(DietTabTest, WithoutAFoodLocatorTheMouthIsAtTheHead) {
    // The record is changed before the tab opens, so that the tab is set up with this question and
    // answer.
    auto shapeless = DinoDataHandler::GetDinoData(TEST_KEY);
    shapeless->DietQuestion = "What do I eat?";
    shapeless->DietAnswer = "Herbivore";
    DinoLMDietView* view = OpenDiet(TEST_KEY);
    ASSERT_NE(view, nullptr);
    DragAlong(CardOnScreen("option_01"), Mouth("head-locator"), 12);
    StepSeconds(0.35);
    EXPECT_TRUE(HasLog(LogLevel::Warning,
                       "WWWWWWWWWW :: [DinoLMDietView/SetupDinoHeadLocatorUI] : No food locator for : Testosaurus"));
    // The question has no blank, so the answer follows it, here with the article "a" in front,
    // unlike the last case of the answer line test, where english is off.
    EXPECT_EQ(Question(view), "<color=#627D93>What do I eat? a <color=#359335><u>" + Word("Herbivore"));
    StepSeconds(1.1);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode2 - Completed : 1"));
}

TEST_F(DietTabTest, AnAnswerOutsideTheFourMakesNoCardRight) {
    // "Rocks" matches no card. The drag below is the same one that succeeds in the first test, so
    // the answer is the only difference.
    record->DietAnswer = "Rocks";
    DinoLMDietView* view = OpenDiet(TABS_KEY);
    ASSERT_NE(view, nullptr);
    DragAlong(CardOnScreen("option_01"), Mouth("food_loc"), 12);
    StepSeconds(0.35);
    EXPECT_TRUE(Played("failure"));
    // Longer than the 1.1 seconds after which a right answer has logged completion, so a late one
    // would be caught.
    StepSeconds(2);
    EXPECT_FALSE(HasLog(LogLevel::Warning, "Mode2 - Completed : 1"));
}

}  // namespace
