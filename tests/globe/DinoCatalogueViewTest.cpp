/*
 * Follows a tap on a tile, or on the reset button, through the catalogue view to what it opens. A
 * tile tap first needs a login; after that a locked tile leads to the AR scene and an unlocked one
 * to a detail panel. A reset passes through a confirmation popup and then a parental gate, and the
 * record changes only when the gate is solved. The tests call the handlers directly and then check
 * which objects are alive, which scenes are loaded and what the record holds.
 */
#include "tests/globe/CatalogueFixture.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "globe/DinoCatalogueItemDetailView.h"
#include "globe/DinoCatalogueResetPopupHandler.h"
#include "services/LoginRequiredPopupHandler.h"
#include "services/MintaloomParentalManager.h"

using namespace Zentor::Dino;

namespace {

class DinoCatalogueViewTest : public CatalogueFixture {
protected:
    // Gives null both when there is no view and when the view has no live popup, so a null check
    // also proves that the popup closed.
    static DinoCatalogueResetPopupHandler* ResetPopup() {
        DinoCatalogueView* view = View();
        return view != nullptr ? view->m_refResetPopupHandler.Get() : nullptr;
    }
    static bool ResetButtonShown() { return Grid()->m_refResetButtonHolder.Get()->ActiveSelf(); }
    static bool AllLocked() {
        for (const auto& [key, entry] : DinoDataHandler::dinosCatalogueData()->dinosData) {
            // An entry that is locked but still marked revealed counts as not reset. This reads
            // the record, not the tiles, so the tiles need a check of their own.
            if (!entry->IsLocked || entry->IsRevealed) return false;
        }
        return true;
    }
};

TEST_F(DinoCatalogueViewTest, LockedTileWithoutLoginAsksForLoginAndGoesNowhere) {
    StartApp();
    EnterCatalogue();
    // The template and sound lines checked below must come from the tap, not from entering the
    // grid.
    ClearCaptured();

    Tap("Triceratops");
    StepFrames(2);

    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Login needed"));
    EXPECT_TRUE(HasTranscript("template login-required-popup-phone"));
    auto popups = AllOf("LoginRequiredPopupHandler");
    ASSERT_EQ(popups.size(), 1u);
    auto* popup = static_cast<LoginRequiredPopupHandler*>(popups.front());
    EXPECT_EQ(popup->m_refTopImage.Get()->GetSprite()->Name(), "login-required-catalogue-img");
    EXPECT_TRUE(HasTranscript("audio play button-click volume 1 loop 0"));

    // A refused tap must leave no trace: no dinosaur to search for, no id in the analytics and no
    // change of scene.
    EXPECT_TRUE(catalogueState->DinoToFindInAR.empty());
    EXPECT_TRUE(catalogueState->CatalogueModeAnalytics.ListOfModelIDsClickedForAR.empty());
    EXPECT_TRUE(engine::SceneManager::IsLoaded("DinoCatalogue"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoCatalogueAR"));
}

TEST_F(DinoCatalogueViewTest, UnlockedTileWithoutLoginOpensNoPanel) {
    StartApp();
    // With the entries unlocked, a tap would open the detail panel if the missing login did not
    // stop it first.
    UnlockAll();
    EnterCatalogue();

    Tap("Triceratops");
    StepFrames(1);
    EXPECT_TRUE(AllOf("DinoCatalogueItemDetailView").empty());
    EXPECT_EQ(AllOf("LoginRequiredPopupHandler").size(), 1u);
}

TEST_F(DinoCatalogueViewTest, LockedTileSendsTheChildToTheGlobeOnce) {
    StartApp();
    LogIn();
    EnterCatalogue();

    Tap("Triceratops");
    // Had this tap been taken, the search would name Stegosaurus and the list below would hold a
    // second id.
    Tap("Stegosaurus");  // the same frame: the grid is already on its way out
    StepFrames(1);

    EXPECT_EQ(catalogueState->DinoToFindInAR, "Triceratops");
    // A single 2 in the list means that the first tap was recorded once and the second not at all.
    EXPECT_EQ(catalogueState->CatalogueModeAnalytics.ListOfModelIDsClickedForAR, std::vector<int>{2});
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoCatalogue"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("DinoCatalogueAR"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "DinoCatalogueAR");
    EXPECT_EQ(CountTranscript("scene load DinoCatalogueAR additive"), 1u);
    // The search runs in another scene but inside the same game state, so the state must not
    // change with the scene.
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Catalogue);
}

TEST_F(DinoCatalogueViewTest, UnlockedTileOpensOnePanelWithTheTilePicture) {
    StartApp();
    LogIn();
    UnlockAll();
    EnterCatalogue();
    ClearCaptured();

    Tap("Triceratops");
    // No frame is stepped first: the panel opens within the tap itself.
    auto panels = AllOf("DinoCatalogueItemDetailView");
    ASSERT_EQ(panels.size(), 1u);
    auto* panel = static_cast<DinoCatalogueItemDetailView*>(panels.front());
    // Both sides must be the very same sprite, not two sprites with equal pictures.
    EXPECT_EQ(panel->dinoImage.Get()->GetSprite(), TileOf("Triceratops")->itemImage.Get()->GetSprite());
    EXPECT_EQ(panel->dinoName.Get()->GetText(), "Triceratops");
    EXPECT_TRUE(HasTranscript("template CatalogueUIElements/DinoCatalogueSelectedItemDetailsUI-phone"));

    // While a panel is open, a second tap still plays the click, hence two sounds, but it neither
    // opens another panel nor changes the dinosaur on show.
    Tap("Stegosaurus");
    StepFrames(1);
    EXPECT_EQ(AllOf("DinoCatalogueItemDetailView").size(), 1u);
    EXPECT_EQ(panel->selectedDinoData->ModelKey, "Triceratops");
    EXPECT_EQ(CountTranscript("audio play button-click volume 1 loop 0"), 2u);
}

// The gate's own screen answers the manager; here the answer is given to it directly.
TEST_F(DinoCatalogueViewTest, ResetThroughTheGateLocksEverythingAgain) {
    StartApp();
    UnlockAll();
    EnterCatalogue();
    ASSERT_TRUE(ResetButtonShown());

    Grid()->OnResetButtonClicked();
    ASSERT_NE(ResetPopup(), nullptr);
    EXPECT_TRUE(HasTranscript("template dino-reset-catalogue-confirmation-popup-phone"));
    // A second press while the popup is open must not stack another one on top.
    Grid()->OnResetButtonClicked();
    EXPECT_EQ(AllOf("DinoCatalogueResetPopupHandler").size(), 1u);

    ResetPopup()->OnResetAllBtnClicked();
    EXPECT_EQ(ResetPopup(), nullptr);
    EXPECT_TRUE(AllOf("DinoCatalogueResetPopupHandler").empty());
    // The gate is held in a static member of the view, so it is reached through the class.
    Mintaloom::MintaloomParentalManager* gate = DinoCatalogueView::m_refParentalManager.Get();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(AllLocked());  // nothing happens before the gate answers

    // Solving the gate closes it, locks the record, saves it and rebuilds the tiles, all within
    // this call: no frame is stepped before the checks.
    gate->OnParentalSolved();
    EXPECT_FALSE(DinoCatalogueView::m_refParentalManager.IsAlive());
    EXPECT_TRUE(AllLocked());
    EXPECT_FALSE(ResetButtonShown());
    // The tiles are counted first, since the loop over them would pass on an empty grid.
    ASSERT_EQ(Tiles().size(), DinoDataHandler::DictKeyToDinoDataMap().Count());
    for (auto* tile : Tiles()) EXPECT_TRUE(tile->dinoCatalogueData->IsLocked) << tile->dinoData->ModelKey;

    // The stored record is locked too: a new run reads it back so.
    DinosCatalogueData stored;
    ASSERT_TRUE(DinosCatalogueData::FromText(engine::Prefs::GetString(DinoDataHandler::CATALOGUE_DATA_PREF_KEY), stored));
    for (const auto& [key, entry] : stored.dinosData) EXPECT_TRUE(entry->IsLocked) << key;

    // A gate solved a moment ago does not let the next reset through.
    UnlockAll();
    Grid()->PopulateCatalogueItems();
    View()->ShowParental(true);
    ASSERT_TRUE(DinoCatalogueView::m_refParentalManager.IsAlive());
    EXPECT_FALSE(AllLocked());
}

TEST_F(DinoCatalogueViewTest, ClosingTheResetPopupOrTheGateChangesNothing) {
    StartApp();
    UnlockAll();
    EnterCatalogue();

    // First way out: closing the popup, which must not bring up the gate.
    View()->OnResetButtonClicked();
    ResetPopup()->OnCloseBtnClicked();
    EXPECT_EQ(ResetPopup(), nullptr);
    EXPECT_TRUE(AllOf("DinoCatalogueResetPopupHandler").empty());
    EXPECT_FALSE(DinoCatalogueView::m_refParentalManager.IsAlive());

    View()->OnResetButtonClicked();
    // Second way out: the popup is confirmed, so the gate opens, and then the gate itself is
    // closed unsolved.
    ResetPopup()->OnResetAllBtnClicked();
    ASSERT_TRUE(DinoCatalogueView::m_refParentalManager.IsAlive());
    DinoCatalogueView::m_refParentalManager.Get()->OnCloseClickedInUI();
    EXPECT_FALSE(DinoCatalogueView::m_refParentalManager.IsAlive());
    for (const auto& [key, entry] : DinoDataHandler::dinosCatalogueData()->dinosData) EXPECT_FALSE(entry->IsLocked) << key;
    // The button still showing means that the grid was not rebuilt with locked tiles.
    EXPECT_TRUE(ResetButtonShown());
}

}  // namespace
