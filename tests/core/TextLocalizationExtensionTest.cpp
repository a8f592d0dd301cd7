/*
 * Checks how text that code fills in at run time is tied to the language system:
 * AddDynamicLocalizationText puts a LocalizationText on it, after which the font follows a
 * language change while the words stay. Text with a key keeps its key and is translated. The cases
 * differ in when the component is added or woken and when the change is announced.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/LocalizationText.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

using namespace Zentor::Dino;

namespace {

class TextLocalizationExtensionTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        WriteLanguageContent();
        Boot();
        GameConfig::GameConfigData();
    }

    // The object is made inactive before it gets any component, so the text starts out asleep when
    // a_bActive is false.
    static engine::Text* MakeText(bool a_bActive = true) {
        engine::GameObject* object = engine::GameObject::Create("Filled", nullptr, true);
        object->SetActive(a_bActive);
        auto* text = object->AddComponent<engine::Text>();
        text->SetFont(engine::Resources::Load<engine::Font>("Nunito-Bold SDF"));
        return text;
    }

    // The notice goes last: current language, UI strings and fonts have been switched by then, so
    // a listener reached by it finds the new ones.
    static void ChangeLanguage(DinoLanguages a_eLanguage) {
        LanguageManager::SetCurrentLanguage(a_eLanguage);
        LanguageManager::UpdateUIContent(a_eLanguage);
        FontUpdater::UpdateLanguageFonts(a_eLanguage);
        LanguageManager::PropagateLanguageUpdate();
    }
};

TEST_F(TextLocalizationExtensionTest, CodeFilledTextKeepsItsContentWhileItsFontFollows) {
    ChangeLanguage(DinoLanguages::Korean);
    engine::Text* text = MakeText();
    TextLocalizationExtension::AddDynamicLocalizationText(text);
    auto* localization = text->GetComponent<LocalizationText>();
    ASSERT_NE(localization, nullptr);
    EXPECT_TRUE(localization->IsDynamic());
    EXPECT_EQ(text->GetFont()->Name(), "KR-Bold SDF");
    EXPECT_FLOAT_EQ(text->LineSpacing(), 0);

    text->SetText("Tyrannosaurus");
    ChangeLanguage(DinoLanguages::Japanese);
    EXPECT_EQ(text->GetFont()->Name(), "JP-Bold SDF");
    EXPECT_EQ(text->GetText(), "Tyrannosaurus");

    // A second call adds nothing.
    TextLocalizationExtension::AddDynamicLocalizationText(text);
    EXPECT_EQ(text->GetComponents<LocalizationText>().size(), 1u);
    TextLocalizationExtension::AddDynamicLocalizationText(nullptr);
}

TEST_F(TextLocalizationExtensionTest, KeyedTextStaysKeyed) {
    engine::World::BeginBuild();
    engine::Text* text = MakeText();
    text->GetGameObject()->AddComponent<LocalizationText>()->key = "hello_text";
    engine::World::EndBuild();
    LanguageManager::SetCurrentLanguage(DinoLanguages::Korean);
    LanguageManager::UpdateUIContent(DinoLanguages::Korean);
    FontUpdater::UpdateLanguageFonts(DinoLanguages::Korean);

    TextLocalizationExtension::AddDynamicLocalizationText(text);
    auto* localization = text->GetComponent<LocalizationText>();
    EXPECT_FALSE(localization->IsDynamic());
    EXPECT_EQ(localization->Key(), "hello_text");
    // The new strings are loaded but not yet announced, so the old text stands until
    // PropagateLanguageUpdate.
    EXPECT_EQ(text->GetText(), "Hello");
    LanguageManager::PropagateLanguageUpdate();
    EXPECT_EQ(text->GetText(), "Annyeong");
}

TEST_F(TextLocalizationExtensionTest, InactiveTextGetsItsRoleWhenItWakes) {
    engine::Text* text = MakeText(/*active=*/false);
    TextLocalizationExtension::AddDynamicLocalizationText(text);
    ChangeLanguage(DinoLanguages::Korean);
    // The change passes a sleeping text by. On waking, the font it still has is stored as
    // defaultFontName before the Korean one replaces it.
    EXPECT_EQ(text->GetFont()->Name(), "Nunito-Bold SDF");
    text->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->GetComponent<LocalizationText>()->defaultFontName, "Nunito-Bold SDF");
    EXPECT_EQ(text->GetFont()->Name(), "KR-Bold SDF");
}

}  // namespace
