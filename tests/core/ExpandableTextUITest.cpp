/*
 * Checks that one component writes a text and a font size into several text layers stacked under
 * the same object. The layers are gathered from the active children once the component is awake,
 * and later writes go through that list, so a layer inactive at that moment is left out. Language
 * and fonts are shared static state, set before a write so that the layers pick up the current
 * language's font.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/ExpandableTextUI.h"
#include "core/LocalizationText.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

using namespace Zentor::Dino;

namespace {

class ExpandableTextUITest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        WriteLanguageContent();
        Boot();
        GameConfig::GameConfigData();
    }

    // The object is switched on or off before the text is added, so an inactive layer is already
    // hidden when the component under test gathers its list.
    static engine::Text* AddText(engine::GameObject* a_refParent, const std::string& a_strName, bool a_bActive = true) {
        engine::GameObject* object = engine::GameObject::Create(a_strName, a_refParent->GetTransform(), true);
        object->SetActive(a_bActive);
        auto* text = object->AddComponent<engine::Text>();
        text->SetFont(engine::Resources::Load<engine::Font>("Nunito-Bold SDF"));
        return text;
    }
};

TEST_F(ExpandableTextUITest, WritesOneTextIntoEveryLayerActiveAtCreation) {
    engine::GameObject* button = engine::GameObject::Create("TabButton", nullptr, true);
    engine::Text* front = AddText(button, "Front");
    engine::Text* shadow = AddText(button, "Shadow");
    // This layer is inactive when the component is added below, so two of the three are collected
    // and this one gets neither text nor localization component.
    engine::Text* hidden = AddText(button, "Hidden", /*active=*/false);
    auto* expandable = button->AddComponent<ExpandableTextUI>();
    EXPECT_EQ(expandable->uiTexts.size(), 2u);

    // The layers start with the `Nunito-Bold SDF` font; after the Korean update the write has to
    // leave them with `KR-Bold SDF`.
    LanguageManager::SetCurrentLanguage(DinoLanguages::Korean);
    FontUpdater::UpdateLanguageFonts(DinoLanguages::Korean);
    expandable->SetText("Say Hello");
    EXPECT_EQ(expandable->text(), "Say Hello");
    for (engine::Text* layer : {front, shadow}) {
        EXPECT_EQ(layer->GetText(), "Say Hello");
        ASSERT_NE(layer->GetComponent<LocalizationText>(), nullptr);
        EXPECT_TRUE(layer->GetComponent<LocalizationText>()->IsDynamic());
        EXPECT_EQ(layer->GetFont()->Name(), "KR-Bold SDF");
    }
    EXPECT_EQ(hidden->GetText(), "");
    EXPECT_EQ(hidden->GetComponent<LocalizationText>(), nullptr);

    expandable->SetFontSize(30);
    EXPECT_FLOAT_EQ(front->FontSize(), 30);
    EXPECT_FLOAT_EQ(shadow->FontSize(), 30);

    // A layer destroyed since is passed over.
    engine::Destroy(shadow->GetGameObject());
    expandable->SetText("Again");
    EXPECT_EQ(front->GetText(), "Again");
}

TEST_F(ExpandableTextUITest, NotYetWokenComponentCollectsOnFirstWrite) {
    engine::GameObject* button = engine::GameObject::Create("TabButton", nullptr, true);
    engine::Text* label = AddText(button, "Label");
    // Turned off before the component is added, so it cannot wake. The first text is lost to the
    // label, and it takes a second write after activation to reach it.
    button->SetActive(false);
    auto* expandable = button->AddComponent<ExpandableTextUI>();
    expandable->SetText("Hear Me Roar");
    EXPECT_EQ(label->GetText(), "");
    button->SetActive(true);
    EXPECT_EQ(expandable->uiTexts.size(), 1u);
    expandable->SetText("Hear Me Roar");
    EXPECT_EQ(label->GetText(), "Hear Me Roar");
}

}  // namespace
