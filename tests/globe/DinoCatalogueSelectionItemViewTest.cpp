/*
 * Runs a single catalogue tile through its setup for a record that is locked, unlocked but not yet
 * revealed, or revealed, and for keys where setup must fail. Each test builds the tile from plain
 * game objects after the app has started, then reads back the tile's fields and the material of
 * its picture. The record has to be in its final state before the tile is made, because setup
 * picks the look from it. Tests that watch the reveal then step time and check the fade on the
 * picture's material.
 */
#include "tests/globe/CatalogueFixture.h"

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Rect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Zentor::Dino;

namespace {

// Tiles built in code around one shared material, as the tile templates' pictures share theirs.
class DinoCatalogueSelectionItemViewTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        StartApp();
        shared = std::make_shared<engine::Material>("UI/CatalogueItemReveal");
        // 0.5 lies between the locked look (1) and the revealed look (0), so a value written by a
        // tile can be told from this starting one.
        shared->SetFloat(DinoCatalogueSelectionItemView::EFFECT_AMOUNT_PROPERTY, 0.5f);
    }

    DinoCatalogueSelectionItemView* MakeTile(const std::string& a_strKey) {
        using namespace engine;
        GameObject* tile = GameObject::Create("Tile", nullptr, true);
        tile->AddComponent<Button>();
        GameObject* picture = GameObject::Create("ItemImage", tile->GetTransform(), true);
        // The size matters to the offset test, which works from half of 400.
        picture->GetRectTransform()->SetSizeDelta({400, 400});
        picture->AddComponent<Image>()->SetMaterial(shared);
        GameObject::Create("ItemName", tile->GetTransform(), true)->AddComponent<Text>()->SetText("???");
        GameObject* holder = GameObject::Create("Reveal-Particles", tile->GetTransform());
        GameObject::Create("Sparkles", holder->GetTransform())->AddComponent<ParticleSystem>()->SetPlayOnAwake(false);
        // Nothing here hands the picture, name or particle holder to the item, so the whole tile
        // is built before the item is added and set up.
        auto* item = tile->AddComponent<DinoCatalogueSelectionItemView>();
        // The tile is returned even when setup fails; tests must look at ready before they trust
        // its fields.
        ready = item->SetupCatalogueSelectionItemView(nullptr, a_strKey);
        return item;
    }

    static float Effect(DinoCatalogueSelectionItemView* a_refTile) {
        return a_refTile->itemImage.Get()->GetMaterial()->GetFloat(DinoCatalogueSelectionItemView::EFFECT_AMOUNT_PROPERTY);
    }

    std::shared_ptr<engine::Material> shared;
    bool ready = false;
};

TEST_F(DinoCatalogueSelectionItemViewTest, LockedTileShowsTheLockedLookOnTheSharedMaterial) {
    DinoCatalogueSelectionItemView* tile = MakeTile("Triceratops");
    EXPECT_TRUE(ready);
    EXPECT_EQ(tile->itemImage.Get()->GetMaterial(), shared);
    // SetUp left 0.5 on this material, so the 1 was written by the tile straight to the shared
    // material.
    EXPECT_FLOAT_EQ(Effect(tile), 1);
    EXPECT_EQ(tile->itemName.Get()->GetText(), "???");
    EXPECT_FALSE(tile->m_refParticleRevealHolder.Get()->ActiveSelf());
    EXPECT_TRUE(tile->itemBtn.Get()->Interactable());
    EXPECT_EQ(tile->itemImage.Get()->GetSprite()->Name(), "triceratops");
}

TEST_F(DinoCatalogueSelectionItemViewTest, UnrevealedTileFadesOnItsOwnCopy) {
    SetEntry("Triceratops", false, false);
    DinoCatalogueSelectionItemView* tile = MakeTile("Triceratops");
    ASSERT_TRUE(ready);
    ASSERT_NE(tile->itemImage.Get()->GetMaterial(), shared);
    EXPECT_FLOAT_EQ(Effect(tile), 1);
    EXPECT_FLOAT_EQ(shared->GetFloat(DinoCatalogueSelectionItemView::EFFECT_AMOUNT_PROPERTY), 0.5f);
    EXPECT_EQ(tile->itemName.Get()->GetText(), "Triceratops");

    // The fade waits 0.5 s and then runs from 1 to 0 over 2 s, so 1.0 s into it the amount is
    // about 0.5.
    StepSeconds(0.5 + 1.0);
    EXPECT_FALSE(tile->itemBtn.Get()->Interactable());
    EXPECT_NEAR(Effect(tile), 0.5f, 0.05f);
    // That makes 2.6 s in all, a little past the end at 0.5 + 2 = 2.5 s.
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Effect(tile), 0);
    EXPECT_TRUE(tile->itemBtn.Get()->Interactable());
    EXPECT_TRUE(DinoDataHandler::GetDinoCatalogueData("Triceratops")->IsRevealed);
    EXPECT_FLOAT_EQ(shared->GetFloat(DinoCatalogueSelectionItemView::EFFECT_AMOUNT_PROPERTY), 0.5f);
}

TEST_F(DinoCatalogueSelectionItemViewTest, RevealedTileShowsThePicture) {
    SetEntry("Triceratops", false, true);
    DinoCatalogueSelectionItemView* tile = MakeTile("Triceratops");
    ASSERT_TRUE(ready);
    EXPECT_FLOAT_EQ(Effect(tile), 0);
    EXPECT_FALSE(tile->m_refParticleRevealHolder.Get()->ActiveSelf());
    // Longer than a full reveal, so a fade started by mistake would have shown.
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Effect(tile), 0);
}

TEST_F(DinoCatalogueSelectionItemViewTest, TileWithoutPictureOrRecordIsNotReady) {
    // The table's record is still there; just its picture cannot be loaded. The second key below
    // has no record at all.
    DinoDataHandler::GetDinoData("Triceratops")->ModelKey = "NoSuchPicture";
    MakeTile("Triceratops");
    EXPECT_FALSE(ready);
    MakeTile("NotInTheTable");
    EXPECT_FALSE(ready);
}

// A locked picture is moved by the part of its texture the sprite occupies.
TEST_F(DinoCatalogueSelectionItemViewTest, LockedPictureIsOffsetByThePackedRect) {
    auto packed = engine::Resources::Load<engine::Sprite>("triceratops");
    ASSERT_NE(packed, nullptr);
    const engine::Rect whole = packed->TextureRect();
    packed->SetTextureRect(engine::Rect(whole.width * 0.08f, 0, whole.width * 0.5f, whole.height * 0.75f));
    DinoCatalogueSelectionItemView* tile = MakeTile("Triceratops");
    ASSERT_TRUE(ready);
    // (400/2 - 0.5 * 400/2 - x/2, 400/2 - 0.75 * 400/2)
    const engine::Vector2 position = tile->itemImage.Get()->GetRectTransform()->AnchoredPosition();
    // With 0.08 of the width as x, the sum is 200 - 100 - 0.08 * width / 2, which is 100 - 0.04 *
    // width. For y it is 200 - 150 = 50.
    EXPECT_FLOAT_EQ(position.x, 100 - whole.width * 0.04f);
    EXPECT_FLOAT_EQ(position.y, 50);
    // The rect was changed on the loaded sprite itself, which the tile also uses, so the old one
    // is put back.
    packed->SetTextureRect(whole);
}

}  // namespace
