/*
 * Checks the height, length and weight tabs of the close-up by opening them on a dinosaur and
 * comparing what they show with values worked out again from its box and record. The measure tabs
 * are driven by setting the slider, the weight tab by tapping answers, and both end in the same
 * "Mode1 - Completed : 1" log line. Tests change the record or the resources before entering,
 * since the tabs take their data from them when opened. Time is stepped by hand, so the waits
 * follow the order hint, voice over, pictures, completion. Two plain tests cover the rounding
 * rules without a scene.
 */
#include "tests/lockmode/TabsFixture.h"

#include "core/Helper.h"
#include "engine/device/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/GridLayoutGroup.h"
#include "lockmode/CustomTabButtonView.h"
#include "lockmode/DinoLMHeightView.h"
#include "lockmode/DinoLMLengthView.h"
#include "lockmode/DinoLMWeightView.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class MeasureAndWeightTabsTest : public TabsFixture {
protected:
    // Canvas units per screen pixel, for a canvas 2048 units high. On a screen 1024 pixels high
    // this is 2, so an edge of 100 pixels measures 200 units.
    static float CanvasScale() { return 2048.0f / static_cast<float>(engine::Screen::Height()); }
    // The box's edge from one corner to another, as long as it shows on the screen, in canvas units.
    float OnScreenLength(size_t a_iFrom, size_t a_iTo, float a_fRaise = 0) const {
        // The indices follow the corner order of GetColliderVertexPositions: 3 to 7 is the edge
        // used for height, 2 to 3 the one for length. The raise is added in world space before
        // projecting, so perspective changes the length as it does for a raised bar.
        const auto corners = Helper::GetColliderVertexPositions(Driver()->GetDinoCollider()->GetGameObject());
        const engine::Vector3 raise(0, a_fRaise, 0);
        return engine::Vector3::Distance(LockCamera()->WorldToScreenPoint(corners[a_iFrom] + raise),
                                         LockCamera()->WorldToScreenPoint(corners[a_iTo] + raise)) *
               CanvasScale();
    }
    static engine::Slider* Bar(DinoLMMeasureView* a_refView) { return a_refView->slider.Get(); }
    static size_t Items(DinoLMMeasureView* a_refView) { return a_refView->comparePanel.Get()->GetTransform()->ChildCount(); }
};

// A length that is already a multiple of 64 still moves up a whole step: 128 / 64 = 2, and (2 + 1)
// * 64 = 192. In the same way 800 / 64 = 12.5 is cut to 12, giving 13 * 64 = 832, and a length of
// 0 still gets a bar of 64.
TEST(MeasureBarTest, TheBarIsTheNextStepOfSixtyFourAboveItsLength) {
    const std::pair<float, float> cases[] = {{128, 192}, {0, 64}, {63.9f, 64}, {64.1f, 128}, {800, 832}};
    for (const auto& [length, bar] : cases) EXPECT_FLOAT_EQ(DinoLMMeasureView::BarLength(length), bar) << length;
}

TEST_F(MeasureAndWeightTabsTest, TheHeightBarRunsUpTheBoxAndCompletesTheTabOnlyAtItsTop) {
    EnterAndSettle(TABS_KEY);
    OpenTab(1);
    StepFrames(2);
    auto* view = TabAs<DinoLMHeightView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "[LoadData]: HeightView Init Tabosaurus"));
    EXPECT_EQ(TextOf(View()->titleText), LanguageManager::GetUIContentFromKey("how_tall_i_am_text"));
    EXPECT_TRUE(Played("lm_height_helpervo1"));
    // The stored count starts from the default 0, so reading 1 shows that playing the helper was
    // recorded.
    EXPECT_EQ(engine::Prefs::GetInt("Mode1_HeightHelperAudio", 0), 1);

    engine::Slider* bar = Bar(view);
    EXPECT_FLOAT_EQ(bar->MaxValue(), 4);
    // The bar's length is its x size even though it measures height; y is the thickness.
    const float length = bar->GetGameObject()->GetRectTransform()->SizeDelta().x;
    EXPECT_FLOAT_EQ(length, DinoLMMeasureView::BarLength(OnScreenLength(3, 7)));
    EXPECT_EQ(bar->GetGameObject()->GetRectTransform()->SizeDelta().y, 100);
    const auto corners = Helper::GetColliderVertexPositions(Driver()->GetDinoCollider()->GetGameObject());
    const engine::Vector2 at = bar->GetGameObject()->GetRectTransform()->AnchoredPosition();
    // The box corner where the measured edge starts, turned from pixels into canvas units to
    // compare with the bar's anchored position.
    const engine::Vector2 start = LockCamera()->WorldToScreenPoint(corners[3]).XY() * CanvasScale();
    EXPECT_NEAR(at.x, start.x, 1e-2f);
    EXPECT_NEAR(at.y, start.y, 1e-2f);

    // The arrow hint holds the slider for two cycles of a second.
    EXPECT_FALSE(bar->IsInteractable());
    StepSeconds(2.1);
    EXPECT_TRUE(bar->IsInteractable());
    // Just short of the maximum of 4: no pictures and no sentence may appear yet.
    bar->SetValue(3.9f);
    StepFrames(2);
    EXPECT_EQ(Items(view), 0u);
    EXPECT_EQ(TextOf(view->titleText), "");

    bar->SetValue(4);
    // No frame is stepped after the value reaches 4, so locking the slider, hiding the question
    // and showing the sentence must all happen within SetValue.
    EXPECT_FALSE(bar->IsInteractable());
    EXPECT_FALSE(View()->titleText.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf(view->titleText), "I was as tall as 2 children!");
    StepSeconds(0.75);
    EXPECT_TRUE(Played("Tabosaurus_height_sen"));
    StepFrames(3);
    ASSERT_EQ(Items(view), 2u);
    const auto* item = view->comparePanel.Get()->GetTransform()->GetChild(0)->GetGameObject()->GetRectTransform();
    // The two pictures share the bar's length equally, so a bar of 832 units would give 416 each.
    EXPECT_FLOAT_EQ(item->SizeDelta().x, length / 2);
    // The pictures are out but the sentence is still being spoken, and completion has to wait for
    // it.
    EXPECT_FALSE(HasLog(LogLevel::Warning, "Mode1 - Completed : 1"));
    // The sentence's 2 s and one more.
    StepSeconds(3.0);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode1 - Completed : 1"));
}

TEST_F(MeasureAndWeightTabsTest, AFlyingDinosaurMeasuresItsWingsAndASingleItemRaisesTheBar) {
    // Category and picture count are set before entering; Air selects the question about wings and
    // its own helper voice over.
    record->Category = DinoCategory::Air;
    record->LengthNumberofIcons = 1;
    EnterAndSettle(TABS_KEY);
    OpenTab(2);
    StepFrames(2);
    auto* view = TabAs<DinoLMLengthView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(View()->titleText), LanguageManager::GetUIContentFromKey("how_long_wings_text"));
    EXPECT_TRUE(Played("lm_length_helpervo2"));
    // Half the height of the box in world units. The expected length is that of the raised edge,
    // not of the edge at the box's foot.
    const float raise = Driver()->GetDinoCollider()->GetBounds().Size().y / 2;
    engine::RectTransform* rect = Bar(view)->GetGameObject()->GetRectTransform();
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, DinoLMMeasureView::BarLength(OnScreenLength(2, 3, raise)));
    // With a single picture the bar's height on the screen is fixed at 150 pixels above the
    // middle, whatever the box. On a screen 1024 pixels high that is (150 + 512) * 2 = 1324 canvas
    // units.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, (150 + static_cast<float>(engine::Screen::Height() / 2)) * CanvasScale());
}

TEST_F(MeasureAndWeightTabsTest, WithoutItsSentenceVoiceOverOrIconsTheTabStillCompletesASecondLater) {
    // The clip is removed before the tab can ask for it, and the loss must only be logged.
    resources->files.erase(TABS_KEY + "_height_sen.clip.json");
    record->HeightNumberofIcons = 0;
    EnterAndSettle(TABS_KEY);
    OpenTab(1);
    // Outlasts the two one-second cycles of the arrow hint, which keep the slider locked.
    StepSeconds(2.3);
    auto* view = TabAs<DinoLMHeightView>();
    ASSERT_NE(view, nullptr);
    Bar(view)->SetValue(4);
    StepSeconds(0.75);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "VO Audio file not found in resources for filename : Tabosaurus_height_sen"));
    // With no clip to wait for, only the closing second remains, against 3 s in the test with a
    // sentence of 2 s.
    StepSeconds(1.1);
    EXPECT_EQ(Items(view), 0u);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode1 - Completed : 1"));
}

TEST_F(MeasureAndWeightTabsTest, ADinosaurWithoutModelOrSizesOpensItsTabsWithNothingToMeasure) {
    EnterAndSettle(SHAPELESS_KEY);
    OpenTab(1);
    StepSeconds(2.5);
    auto* height = TabAs<DinoLMHeightView>();
    ASSERT_NE(height, nullptr);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoLMHeightView/SetSliderUI] : No dinosaur box or camera to measure"));
    // Without a box there is no edge to lay the bar along, so it is hidden and cannot be dragged
    // to completion.
    EXPECT_FALSE(Bar(height)->GetGameObject()->ActiveSelf());
    OpenTab(3);
    StepSeconds(0.5);
    auto* weight = TabAs<DinoLMWeightView>();
    ASSERT_NE(weight, nullptr);
    // No answers: no buttons, and no weight to compare with.
    EXPECT_EQ(weight->buttonsPanel.Get()->GetTransform()->ChildCount(), 0u);
    EXPECT_EQ(TextOf(View()->titleText), "");
}

// A pound is about 0.4536 kg, so 14000 gives 6350.4 and shows "6350", while 1 gives 0.45 and shows
// "0.5". At 2.2 the result is 0.998, still below one, but it rounds to 1.0 and is written without
// the decimal.
TEST(WeightTextTest, KilogramsAreRoundedToOneDecimalBelowOneAndWholeAbove) {
    const std::pair<float, const char*> cases[] = {
        {1, "0.5"}, {14000, "6350"}, {6, "3"}, {180, "82"}, {2.2f, "1"}, {45, "20"}, {0, "0"}};
    for (const auto& [pounds, text] : cases) EXPECT_EQ(DinoLMWeightView::KilogramsText(pounds), text) << pounds;
}

// Opens the weight tab and finds its answers by label. OpenWeight must run before the other
// helpers, as they all go through the view it stores.
class WeightTabTest : public MeasureAndWeightTabsTest {
protected:
    void OpenWeight() {
        EnterAndSettle(TABS_KEY);
        OpenTab(3);
        StepFrames(2);
        view = TabAs<DinoLMWeightView>();
        // ASSERT_NE needs a function that returns void, so the view is handed over through the
        // field.
        ASSERT_NE(view, nullptr);
    }
    // Matches the label exactly and looks at inactive texts too. Null means no such answer, which
    // Colour and Choose do not check for.
    CustomTabButtonView* Answer(const std::string& a_strLabel) const {
        for (engine::Transform* child : view->buttonsPanel.Get()->GetTransform()->Children()) {
            auto* text = child->GetGameObject()->GetComponentInChildren<engine::Text>(true);
            if (text != nullptr && text->GetText() == a_strLabel) return child->GetGameObject()->GetComponent<CustomTabButtonView>();
        }
        return nullptr;
    }
    engine::Color Colour(const std::string& a_strLabel) const {
        return Helper::FindDeepChild(Answer(a_strLabel)->GetTransform(), "btn-bg")->GetGameObject()->GetComponent<engine::Image>()->GetColor();
    }
    void Choose(const std::string& a_strLabel) {
        TapAt(Answer(a_strLabel)->GetGameObject()->GetRectTransform()->ScreenRect().Center());
    }
    size_t Pictures() const { return view->comparePanel.Get()->GetTransform()->ChildCount(); }
    float Cell() const { return view->comparePanel.Get()->GetComponent<engine::GridLayoutGroup>()->CellSize().x; }

    DinoLMWeightView* view = nullptr;
};

TEST_F(WeightTabTest, AWrongAnswerFlashesCoralAndTheRightOneCompletesTheTab) {
    // The first argument is the right answer, the list holds the wrong ones.
    record->WeightAnswers = DinoLMWeightAnswers("8", {"2", "5"});
    OpenWeight();
    EXPECT_EQ(TextOf(View()->titleText), LanguageManager::GetUIContentFromKey("bears_weight_text"));
    EXPECT_EQ(TextOf(view->dinoWeightText), "52 " + LanguageManager::GetUIContentFromKey("lbs_text"));
    EXPECT_EQ(TextOf(view->compareWeightText), "1300 " + LanguageManager::GetUIContentFromKey("lbs_text"));
    EXPECT_EQ(Pictures(), 1u);
    ASSERT_NE(Answer("8"), nullptr);
    ASSERT_NE(Answer("2"), nullptr);
    ASSERT_NE(Answer("5"), nullptr);
    // Taken before any choice, as the colour each wrong answer must return to.
    const engine::Color normal = Colour("5");

    // Each wrong answer shows its count of bears, in cells that suit the count.
    const std::pair<const char*, float> wrong[] = {{"5", 420}, {"2", 500}};
    for (const auto& [answer, cell] : wrong) {
        Choose(answer);
        EXPECT_TRUE(HasLog(LogLevel::Warning, std::string("[SelectedOption] : ") + answer));
        EXPECT_EQ(Colour(answer), Helper::GetColorFromHex("FF7557"));
        StepFrames(6);
        EXPECT_EQ(Pictures(), static_cast<size_t>(std::stoi(answer)));
        EXPECT_FLOAT_EQ(Cell(), cell);
        // Taps while a choice shows count for nothing.
        Choose("8");
        // The log is searched from the start of the run, so this holds only while the right answer
        // has never been accepted.
        EXPECT_FALSE(HasLog(LogLevel::Warning, "[SelectedOption] : 8"));
        StepSeconds(2);
        EXPECT_EQ(Colour(answer), normal);
        EXPECT_EQ(Pictures(), 1u);
    }
    EXPECT_EQ(CountTranscript("audio play error_pop_up volume 1 loop 0"), 2u);

    Choose("8");
    EXPECT_EQ(Colour("8"), Helper::GetColorFromHex("009621"));
    StepFrames(10);
    // Still two, one for each wrong answer: the right one plays no error sound.
    EXPECT_EQ(CountTranscript("audio play error_pop_up volume 1 loop 0"), 2u);
    EXPECT_EQ(Pictures(), 8u);
    EXPECT_FLOAT_EQ(Cell(), 350);
    StepSeconds(0.5);
    EXPECT_FALSE(view->buttonsPanel.Get()->ActiveSelf());
    EXPECT_EQ(TextOf(view->titleText), "I weighed as much as 8 bears!");
    StepSeconds(0.8);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "VO Audio file not found in resources for filename : Tabosaurus_weight_sen"));
    StepSeconds(1.1);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Mode1 - Completed : 1"));
}

TEST_F(WeightTabTest, AnAnswerThatIsNoWholeNumberIsSkippedAndAnUnknownReferenceWeighsNothing) {
    record->WeightAnswers = DinoLMWeightAnswers("eight", {"2", "lots"});
    record->WeightIconToUse = "Teapot";
    OpenWeight();
    EXPECT_EQ(TextOf(View()->titleText), "");
    EXPECT_EQ(TextOf(view->compareWeightText), "0 " + LanguageManager::GetUIContentFromKey("lbs_text"));
    // Neither "eight" nor "lots" is a whole number, which leaves "2" as the only button.
    EXPECT_EQ(view->buttonsPanel.Get()->GetTransform()->ChildCount(), 1u);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoLMWeightView/LoadData] : Correct weight answer is not a whole number : eight"));
    Choose("2");
    StepSeconds(3);
    // The right answer above completes the tab in about two and a half seconds, so 3 s would be
    // long enough to catch a wrong completion.
    EXPECT_FALSE(HasLog(LogLevel::Warning, "Mode1 - Completed : 1"));
}

TEST_F(WeightTabTest, AMetricLanguageShowsKilograms) {
    LanguageManager::SetCurrentLanguage(DinoLanguages::French);
    ASSERT_TRUE(LanguageManager::IsCurrLanguageUsesMetric());
    OpenWeight();
    // The same weights as in pounds: 52 lbs is 23.6 kg, shown as 24, and 1300 lbs is 589.7 kg,
    // shown as 590.
    EXPECT_EQ(TextOf(view->dinoWeightText), "24 kgs");
    EXPECT_EQ(TextOf(view->compareWeightText), "590 kgs");
}

}  // namespace
