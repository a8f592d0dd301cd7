/*
 * Checks the catalogue's detail panel: how sizes are turned into text, how a record fills the
 * panel, and how viewing time is recorded. The first test calls the panel's static text functions
 * without an app; the others open a panel by tapping a tile in an unlocked grid. A viewing
 * interval starts with the panel and is closed by the back button, by the screen hiding the panel,
 * or by the app going to the background.
 */
#include "tests/globe/CatalogueFixture.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "globe/DinoCatalogueItemDetailView.h"

using namespace Zentor::Dino;

namespace {

using Panel = DinoCatalogueItemDetailView;

// Lengths and heights are stored in metres and weights in pounds, so imperial weight is shown as
// given. Feet are rounded to whole numbers. Kilograms get one decimal below 1 and none from 1 up:
// 1.5 lb is 0.68 kg and gives 0.7, 3 lb is 1.36 and gives 1, and 2.2 lb is 0.998, which rounds up
// to 1 and is shown without a decimal.
TEST(DinoCatalogueItemDetailViewUnits, SizesInMetricAndImperial) {
    struct Case {
        const char* what;
        float value;
        bool metric;
        const char* text;
    };
    const Case cases[] = {
        {"length", 12.5f, true, "12.5 m"},
        {"length", 12.5f, false, "41 Ft"},  // 41.01 ft
        {"length", 12.3f, true, "12.3 m"},
        {"length", 2.0f, false, "7 Ft"},  // 6.56 ft
        {"height", 3.7f, false, "12 Ft"},  // 12.14 ft
        {"height", 0.5f, true, "0.5 m"},
        {"height", 0.5f, false, "2 Ft"},  // 1.64 ft
        {"weight", 2000.0f, true, "907 kgs"},
        {"weight", 1.5f, true, "0.7 kgs"},
        {"weight", 2.0f, true, "0.9 kgs"},
        {"weight", 3.0f, true, "1 kgs"},
        {"weight", 2.2f, true, "1 kgs"},  // 0.998 kg, one decimal below 1
        {"weight", 0.0f, true, "0 kgs"},
        {"weight", 154000.0f, true, "69853 kgs"},
        {"weight", 17600.0f, false, "17600 lbs"},
        {"weight", 1.5f, false, "1.5 lbs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.value) + (c.metric ? " metric" : " imperial"));
        std::string text = std::string(c.what) == "length" ? Panel::LengthText(c.value, c.metric)
                           : std::string(c.what) == "height" ? Panel::HeightText(c.value, c.metric)
                                                             : Panel::WeightText(c.value, c.metric);
        EXPECT_EQ(text, c.text);
    }
}

class DinoCatalogueItemDetailViewTest : public CatalogueFixture {
protected:
    // Gives null unless exactly one panel is present, so an open panel has to be closed before the
    // next is opened.
    Panel* OpenPanel(const std::string& a_strKey) {
        Tap(a_strKey);
        auto panels = AllOf("DinoCatalogueItemDetailView");
        return panels.size() == 1 ? static_cast<Panel*>(panels.front()) : nullptr;
    }
    void OpenReadyGrid() {
        StartApp();
        LogIn();
        // Unlocking comes before the taps, since a tap on a locked tile starts the find step
        // instead of opening the panel.
        UnlockAll();
        EnterCatalogue();
    }
};

TEST_F(DinoCatalogueItemDetailViewTest, FillsThePanelInTheLanguagesUnits) {
    OpenReadyGrid();
    Panel* panel = OpenPanel("Tyrannosaurus");
    ASSERT_NE(panel, nullptr);
    auto record = DinoDataHandler::GetDinoData("Tyrannosaurus");

    EXPECT_TRUE(panel->dinoDetailsItemPanel.Get()->ActiveSelf());
    EXPECT_EQ(panel->dinoName.Get()->GetText(), record->Title);
    EXPECT_EQ(panel->dinoProperty.Get()->GetText(), record->IntroLine1);
    EXPECT_EQ(panel->dinoLength.Get()->GetText(), "40 Ft");  // 12.3 m
    EXPECT_EQ(panel->dinoHeight.Get()->GetText(), "12 Ft");
    EXPECT_EQ(panel->dinoWeight.Get()->GetText(), "17600 lbs");
    EXPECT_EQ(panel->dinoFood.Get()->GetText(), "Carnivore");
    EXPECT_EQ(panel->dinoWhereItLived.Get()->GetText(), record->Location);
    EXPECT_EQ(panel->dinoWhenItLived.Get()->GetText(), record->TimePeriod);
    EXPECT_EQ(engine::Prefs::GetInt("LifeTimeCatalogueModelsSeen"), 1);
    EXPECT_EQ(catalogueState->CatalogueModeAnalytics.ListOfModelIDsClickedForDetails, std::vector<int>{1});

    panel->OnBackButtonClicked();
    // The texts are made when the panel opens, so the language is changed between two openings.
    // 17600 lb × 0.4536 gives 7983 kg.
    LanguageManager::SetCurrentLanguage(DinoLanguages::Korean);
    panel = OpenPanel("Tyrannosaurus");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->dinoLength.Get()->GetText(), "12.3 m");
    EXPECT_EQ(panel->dinoHeight.Get()->GetText(), "3.7 m");
    EXPECT_EQ(panel->dinoWeight.Get()->GetText(), "7983 kgs");
}

// Herbivore is matched in any case, and the other answers tried, "Omnivore" and the empty one
// included, get the carnivore icon. The text keeps the answer's own spelling.
TEST_F(DinoCatalogueItemDetailViewTest, DietIconFollowsTheAnswerWhateverItsCase) {
    OpenReadyGrid();
    struct Case {
        const char* answer;
        bool herbivore;
    };
    for (const Case& c : {Case{"Herbivore", true}, Case{"herbivore", true}, Case{"HERBIVORE", true},
                          Case{"Carnivore", false}, Case{"Omnivore", false}, Case{"", false}}) {
        SCOPED_TRACE(c.answer);
        // Changes the shared record that the panel reads, so it has to come before the opening.
        DinoDataHandler::GetDinoData("Triceratops")->DietAnswer = c.answer;
        Panel* panel = OpenPanel("Triceratops");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->dinoFoodIcon.Get()->GetSprite(),
                  c.herbivore ? panel->herbivorousFoodIcon : panel->carnivorousFoodIcon);
        EXPECT_EQ(panel->dinoFood.Get()->GetText(), c.answer);
        panel->HideCatalogueItemDetailsPanel();
    }
}

// Each viewing interval is one identifier and one time, and the part before the background
// goes out with the record sent there.
TEST_F(DinoCatalogueItemDetailViewTest, BackgroundSplitsTheViewingIntoTwoIntervals) {
    OpenReadyGrid();
    Panel* panel = OpenPanel("Stegosaurus");
    ASSERT_NE(panel, nullptr);
    StepSeconds(30);

    // Pausing closes the interval: 30 seconds, or 0.5 minutes, go out with id 3. Resuming opens a
    // new one for the same dinosaur in a fresh record, so the 12 seconds give 0.2 and the
    // background minute counts in neither.
    engine::Application::Pause();
    const engine::AnalyticsEvent* sent = LastEvent("CatalogueData");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(TextProperty(*sent, "catalogue_mode_models_details_seen"), "3");
    EXPECT_NEAR(std::stof(TextProperty(*sent, "catalogue_mode_time_spent_in_details")), 0.5f, 0.002f);
    engine::Application::AdvanceBackgroundTime(60);
    engine::Application::Resume();
    StepSeconds(12);
    panel->OnBackButtonClicked();

    const auto& record = catalogueState->CatalogueModeAnalytics;
    EXPECT_EQ(record.ListOfModelIDsClickedForDetails, std::vector<int>{3});
    ASSERT_EQ(record.ListOfTimeSpentPerModelInDetailView.size(), 1u);
    EXPECT_NEAR(record.ListOfTimeSpentPerModelInDetailView[0], 0.2f, 0.002f);
    StepFrames(1);
    EXPECT_TRUE(AllOf("DinoCatalogueItemDetailView").empty());
}

// The grid shown again (a rebuild of the screen) closes the panel and keeps its time.
TEST_F(DinoCatalogueItemDetailViewTest, ScreenHidesAnOpenPanelAndRecordsItOnce) {
    OpenReadyGrid();
    ASSERT_NE(OpenPanel("Stegosaurus"), nullptr);
    StepSeconds(6);

    View()->ShowCatalogueSelectionUI();
    EXPECT_EQ(View()->dinoCatalogueItemDetailsView.Get(), nullptr);
    // Hiding the panel must not add its time twice: 6 seconds give a single entry of 0.1.
    ASSERT_EQ(catalogueState->CatalogueModeAnalytics.ListOfTimeSpentPerModelInDetailView.size(), 1u);
    EXPECT_NEAR(catalogueState->CatalogueModeAnalytics.ListOfTimeSpentPerModelInDetailView[0], 0.1f, 0.002f);
    EXPECT_TRUE(AllOf("DinoCatalogueItemDetailView").empty());
}

}  // namespace
