/*
 * Exercises the whole grid as it is built from the stored record: the order of the tiles, the
 * template and font size each one gets, the reveal of a newly unlocked dinosaur and the reset
 * button. Most tests start the app, change the record or the dinosaur being searched for, and then
 * enter the catalogue, since the tiles are built from those values on entry. Changes made after
 * that show up when the grid is populated again. The reveal tests step time and compare the record
 * in memory, the one in the preferences and the tile itself.
 */
#include "tests/globe/CatalogueFixture.h"

#include "engine/assets/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "globe/LoadCatalogueData.h"

using namespace Zentor::Dino;

namespace {

class DinoCatalogueSelectionUIViewTest : public CatalogueFixture {
protected:
    static bool ResetButtonShown() { return Grid()->m_refResetButtonHolder.Get()->ActiveSelf(); }
    static std::shared_ptr<DinoCatalogueData> Entry(const std::string& a_strKey) {
        return DinoDataHandler::GetDinoCatalogueData(a_strKey);
    }
    // Tiles carry the name of the template they were made from, which is how the tests tell
    // locked, unlocked, phone and iPad tiles apart.
    static std::string TemplateOf(DinoCatalogueSelectionItemView* a_refTile) { return a_refTile->GetGameObject()->Name(); }
};

TEST_F(DinoCatalogueSelectionUIViewTest, FoundDinosaurComesFirstThenUnrevealedThenRevealedThenLocked) {
    StartApp();
    SetEntry("Stegosaurus", false, true);      // revealed
    SetEntry("Triceratops", false, false);     // opened from Explore, not yet revealed
    SetEntry("Brachiosaurus", false, true);    // revealed
    SetEntry("Velociraptor", false, false);    // not yet revealed
    // Building the grid has to unlock this entry and clear the search, so the same find is not
    // handled twice.
    catalogueState->DinoToFindInAR = "Mosasaurus";  // just found, still locked in the record
    EnterCatalogue();

    std::vector<std::string> expected = {"Mosasaurus", "Triceratops", "Velociraptor", "Stegosaurus", "Brachiosaurus"};
    // The rest are locked and are expected in table order, so they are appended just as the table
    // lists them.
    for (const std::string& key : DinoDataHandler::DictKeyToDinoDataMap().Keys()) {
        if (std::find(expected.begin(), expected.end(), key) == expected.end()) expected.push_back(key);
    }
    EXPECT_EQ(TileKeys(), expected);
    EXPECT_TRUE(catalogueState->DinoToFindInAR.empty());
    EXPECT_FALSE(Entry("Mosasaurus")->IsLocked);
    EXPECT_EQ(TemplateOf(TileOf("Mosasaurus")), "CatalogueItemUnlocked-Phone");
    EXPECT_EQ(TemplateOf(TileOf("Tyrannosaurus")), "CatalogueItemLocked-Phone");
    EXPECT_EQ(TileOf("Tyrannosaurus")->itemName.Get()->GetText(), "???");
    EXPECT_EQ(TileOf("Stegosaurus")->itemName.Get()->GetText(), "Stegosaurus");
    // Each entry that got a tile is marked ready; a key without a table record stays unready, as
    // the reset button test shows.
    for (auto* tile : Tiles()) EXPECT_TRUE(Entry(tile->dinoData->ModelKey)->IsReady) << tile->dinoData->ModelKey;
}

TEST_F(DinoCatalogueSelectionUIViewTest, FoundDinosaurBouncesFadesAndIsStoredRevealed) {
    StartApp();
    catalogueState->DinoToFindInAR = "Triceratops";
    EnterCatalogue();
    DinoCatalogueSelectionItemView* tile = TileOf("Triceratops");
    ASSERT_NE(tile, nullptr);
    engine::Transform* image = tile->itemImage.Get()->GetTransform();
    ASSERT_NE(tile->m_refParticleSystem.Get(), nullptr);
    // The particle holder is already on while the picture bounces, but the particles have not been
    // played yet.
    EXPECT_TRUE(tile->m_refParticleRevealHolder.Get()->ActiveSelf());
    EXPECT_EQ(tile->m_refParticleSystem.Get()->PlayCount(), 0);

    // Half a second is the moment the bounce reaches its peak scale of 1.2; the fade follows it.
    StepSeconds(0.5);
    EXPECT_NEAR(image->LocalScale().x, 1.2f, 1e-4f);
    StepFrames(2);
    EXPECT_EQ(tile->m_refParticleSystem.Get()->PlayCount(), 1);
    EXPECT_FALSE(tile->itemBtn.Get()->Interactable());
    // The record changes at the end of the fade and not at its start, so a reveal that is cut
    // short can run again.
    EXPECT_FALSE(Entry("Triceratops")->IsRevealed);

    // The fade runs on the tile's own copy of the picture's material; locked tiles keep the shared one.
    auto own = tile->itemImage.Get()->GetMaterial();
    auto shared = TileOf("Tyrannosaurus")->itemImage.Get()->GetMaterial();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(own, shared);
    // Locked tiles use the loaded asset itself. A fade written to it would change the look of each
    // of them at once.
    EXPECT_EQ(shared, engine::Resources::Load<engine::Material>("CatalogueUIElements/catalogue-item-image"));
    EXPECT_FLOAT_EQ(shared->GetFloat("_EffectAmount"), 1);

    // The fade takes 2 s and began about two frames ago, so 2.1 s carries it past its end.
    StepSeconds(2.1);
    EXPECT_TRUE(Entry("Triceratops")->IsRevealed);
    EXPECT_FLOAT_EQ(own->GetFloat("_EffectAmount"), 0);
    EXPECT_FLOAT_EQ(shared->GetFloat("_EffectAmount"), 1);
    EXPECT_TRUE(tile->itemBtn.Get()->Interactable());
    // The picture needs a little longer than the fade before its scale is checked at rest.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(image->LocalScale().x, 1.0f);

    DinosCatalogueData stored;
    // Parsed from the preferences text rather than taken from memory, to prove that the reveal was
    // saved.
    ASSERT_TRUE(DinosCatalogueData::FromText(engine::Prefs::GetString(DinoDataHandler::CATALOGUE_DATA_PREF_KEY), stored));
    ASSERT_NE(stored.dinosData.Find("Triceratops"), nullptr);
    EXPECT_FALSE((*stored.dinosData.Find("Triceratops"))->IsLocked);
    EXPECT_TRUE((*stored.dinosData.Find("Triceratops"))->IsRevealed);

    // A later build shows it revealed, without the animation.
    View()->dinoCatalogueSelectionUIView.Get()->ReloadUI();
    EXPECT_FALSE(TileOf("Triceratops")->m_refParticleRevealHolder.Get()->ActiveSelf());
}

TEST_F(DinoCatalogueSelectionUIViewTest, LeavingBeforeTheRevealEndsRevealsAgainNextTime) {
    StartApp();
    SetEntry("Triceratops", false, false);
    EnterCatalogue();
    // One second is 0.5 s of bounce and 0.5 s of a 2 s fade, so the grid is left with the reveal
    // unfinished.
    StepSeconds(1);
    controller->RequestChangeState(DinoGameStates::Homescreen);
    StepFrames(1);
    EXPECT_FALSE(Entry("Triceratops")->IsRevealed);

    EnterCatalogue();
    // Still unlocked and unrevealed, the entry again comes ahead of the locked ones and has its
    // particle holder switched on.
    EXPECT_EQ(TileKeys().front(), "Triceratops");
    EXPECT_TRUE(TileOf("Triceratops")->m_refParticleRevealHolder.Get()->ActiveSelf());
}

TEST_F(DinoCatalogueSelectionUIViewTest, ResetButtonOnlyWhenEveryTileIsUnlocked) {
    StartApp();
    UnlockAll();
    // One locked entry among unlocked ones is enough to hide the button.
    SetEntry("Diplodocus", true, false);
    EnterCatalogue();
    EXPECT_FALSE(ResetButtonShown());

    // A dinosaur the table no longer has gets no tile and does not hold the reset back.
    SetEntry("Diplodocus", false, true);
    // A new entry starts locked, so counting entries instead of tiles would keep the reset button
    // hidden here.
    DinoDataHandler::UpdateDinoCatalogueData("Dodo", std::make_shared<DinoCatalogueData>());
    // Drops the earlier log lines, so that the exact comparison of warnings below sees those of
    // this rebuild alone.
    ClearCaptured();
    Grid()->PopulateCatalogueItems();
    EXPECT_EQ(TileOf("Dodo"), nullptr);
    EXPECT_FALSE(Entry("Dodo")->IsReady);
    EXPECT_TRUE(Entry("Dodo")->IsLocked);
    EXPECT_TRUE(ResetButtonShown());
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{
                  "WWWWWWWWWW :: [DinoCatalogueSelectionItemView/SetupCatalogueSelectionItemView] : No dinosaur record for : Dodo"});
    // The extra entry adds no tile: the count still equals the number of dinosaurs in the table.
    EXPECT_EQ(Tiles().size(), DinoDataHandler::DictKeyToDinoDataMap().Count());
}

// The stored record can be missing, empty or unreadable: the grid shows every dinosaur locked.
TEST_F(DinoCatalogueSelectionUIViewTest, EmptyOrCorruptRecordGivesALockedGrid) {
    struct Case {
        const char* stored;
        bool warns;
    };
    // A warning is expected just for text that cannot be parsed. In the last case the text is
    // valid but one entry is a number: that entry falls back to locked without a warning, while
    // the one beside it is kept.
    for (const Case& c : {Case{"", false}, Case{"{}", false}, Case{R"({"dinosData":{}})", false},
                          Case{"{\"dinosData\": [1, 2", true}, Case{"not a record", true},
                          Case{R"({"dinosData":{"Triceratops":7,"Stegosaurus":{"IsLocked":false,"IsRevealed":true}}})", false}}) {
        SCOPED_TRACE(c.stored);
        // The order matters: a fresh run, then the stored text, then the start of the app, which
        // reads it. Text stored after BootApp would come too late for the warning checked here.
        Boot();
        // An empty text in the table means that the key is missing, so it is deleted rather than
        // stored as empty.
        if (std::string(c.stored).empty()) {
            engine::Prefs::DeleteKey(DinoDataHandler::CATALOGUE_DATA_PREF_KEY);
        } else {
            engine::Prefs::SetString(DinoDataHandler::CATALOGUE_DATA_PREF_KEY, c.stored);
        }
        engine::Prefs::Save();
        ClearCaptured();
        BootApp();
        bool warned = false;
        // Other warnings may appear during the start, so the lines are searched for this message
        // rather than compared as a whole.
        for (const std::string& line : Warnings()) warned |= line.find("Stored catalogue data is not readable") != std::string::npos;
        EXPECT_EQ(warned, c.warns);
        BuildBase();
        EnterCatalogue();

        ASSERT_EQ(Tiles().size(), DinoDataHandler::DictKeyToDinoDataMap().Count());
        for (auto* tile : Tiles()) {
            // The one unlocked tile is Stegosaurus, and only in the case whose text names it;
            // Triceratops with the value 7 stays locked.
            const bool unlocked = tile->dinoData->ModelKey == "Stegosaurus" && std::string(c.stored).find("Stegosaurus") != std::string::npos;
            EXPECT_EQ(tile->dinoCatalogueData->IsLocked, !unlocked) << tile->dinoData->ModelKey;
        }
        EXPECT_FALSE(ResetButtonShown());
    }
}

// Before any table is read the data handler holds no record at all.
TEST_F(DinoCatalogueSelectionUIViewTest, NoRecordAtAllGivesAnEmptyGrid) {
    Boot();
    // The grid is made straight from its template, because entering the catalogue would need the
    // app started and with it a record.
    auto asset = LoadCatalogueData::LoadCatalogueUIElement(DinoCatalogueView::GRID_TEMPLATE_NAME_PHONE);
    ASSERT_NE(asset, nullptr);
    auto* grid = engine::Instantiate(asset)->GetComponent<DinoCatalogueSelectionUIView>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(DinoDataHandler::dinosCatalogueData(), nullptr);
    grid->PopulateCatalogueItems();
    EXPECT_TRUE(grid->catalogueHolder.Get()->GetTransform()->Children().empty());
    // With no tiles there is nothing locked, and the button is expected on, unlike in a grid of
    // locked tiles.
    EXPECT_TRUE(grid->m_refResetButtonHolder.Get()->ActiveSelf());
}

TEST_F(DinoCatalogueSelectionUIViewTest, NameFontSizeByScreenShapeAndLanguage) {
    struct Case {
        int width;
        int height;
        DinoLanguages language;
        float size;
        const char* tile;
    };
    // Width over height is about 2.22, 1.6 and 1.33 for the three screens. The narrowest shape
    // switches to the iPad template, and there German takes the size from 53 down to 40.
    for (const Case& c : {Case{2400, 1080, DinoLanguages::English, 92, "CatalogueItemUnlocked-Phone"},
                          Case{1600, 1000, DinoLanguages::Korean, 65, "CatalogueItemUnlocked-Phone"},
                          Case{2048, 1536, DinoLanguages::English, 53, "CatalogueItemUnlocked-iPad"},
                          Case{2048, 1536, DinoLanguages::German, 40, "CatalogueItemUnlocked-iPad"}}) {
        SCOPED_TRACE(c.size);
        // The screen size is set before the app starts and the language before the grid is
        // entered, because the tiles get their template and font size while they are built.
        settings.screenWidth = c.width;
        settings.screenHeight = c.height;
        StartApp();
        // Unlocked so that each tile shows a real name and comes from the unlocked template.
        UnlockAll();
        LanguageManager::SetCurrentLanguage(c.language);
        EnterCatalogue();
        ASSERT_FALSE(Tiles().empty());
        for (auto* tile : Tiles()) {
            EXPECT_EQ(tile->itemName.Get()->FontSize(), c.size);
            EXPECT_EQ(TemplateOf(tile), c.tile);
        }
    }
}

TEST_F(DinoCatalogueSelectionUIViewTest, RebuildLeavesNoOldTiles) {
    StartApp();
    EnterCatalogue();
    const size_t count = Tiles().size();
    // Populating twice in the same frame is the hard case: the old tiles may be destroyed but
    // still listed under the holder.
    Grid()->PopulateCatalogueItems();
    Grid()->PopulateCatalogueItems();
    EXPECT_EQ(Tiles().size(), count);
    EXPECT_EQ(Grid()->dinoCatalogueItemViews.size(), count);
    size_t children = 0;
    for (engine::Transform* child : Grid()->catalogueHolder.Get()->GetTransform()->Children()) {
        // Destroyed children that have not been removed yet are left out, so the sum holds live
        // tiles alone.
        children += child->GetGameObject()->IsDestroyed() ? 0 : 1;
    }
    EXPECT_EQ(children, count);
}

}  // namespace
