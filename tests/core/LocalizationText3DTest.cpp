/*
 * Checks LocalizationText3D on a single text object: the text and font it shows after a language
 * change, and how Japanese affects the minimum font size. Texts are built with their key in place,
 * then ChangeLanguage runs the steps of a switch in order. Dynamic texts follow the language with
 * their font only.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/LocalizationText3D.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class LocalizationText3DTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        WriteLanguageContent();
        Boot();
        GameConfig::GameConfigData();
    }

    // The font, sizes and key are set inside the build bracket because the component uses them as
    // soon as it wakes at EndBuild.
    static engine::Text* MakeText(const std::string& a_strKey) {
        engine::World::BeginBuild();
        engine::GameObject* object = engine::GameObject::Create("Sign3D", nullptr, true);
        auto* text = object->AddComponent<engine::Text>();
        text->SetFont(engine::Resources::Load<engine::Font>("Nunito-Bold SDF"));
        text->SetFontSize(36);
        text->SetFontSizeMin(10);
        text->SetLineSpacing(12);
        object->AddComponent<LocalizationText3D>()->key = a_strKey;
        engine::World::EndBuild();
        return text;
    }

    // The table is loaded before the final broadcast, as the texts look up their keys again when
    // it reaches them.
    static void ChangeLanguage(DinoLanguages a_eLanguage) {
        LanguageManager::SetCurrentLanguage(a_eLanguage);
        LanguageManager::UpdateUIContent(a_eLanguage);
        FontUpdater::UpdateLanguageFonts(a_eLanguage);
        LanguageManager::PropagateLanguageUpdate();
    }
};

// The minimum size is raised from its present value at each font refresh, not from the authored
// one. It goes from 10 to 30, then stops at 36, the font size set in MakeText, and stays there.
TEST_F(LocalizationText3DTest, JapaneseRaisesTheMinimumSizeOnEveryRefresh) {
    engine::Text* text = MakeText("hello_text");
    EXPECT_EQ(text->GetText(), "Hello");
    ClearCaptured();

    ChangeLanguage(DinoLanguages::Japanese);
    EXPECT_EQ(text->GetText(), "Konnichiwa");
    EXPECT_EQ(text->GetFont()->Name(), "JP-Bold SDF");
    EXPECT_FLOAT_EQ(text->FontSizeMin(), 30);
    EXPECT_FLOAT_EQ(text->LineSpacing(), 12);
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{"<color=green>UI Content updated for language : Japanese</color>",
                                        "b4 - GOName : Sign3D, key : hello_text, Font Name : Nunito-Bold SDF, def : "
                                        "Nunito-Bold SDF",
                                        "at - GOName : Sign3D, key : hello_text, Font Name : JP-Bold SDF"}));

    text->GetComponent<LocalizationText3D>()->UpdateFonts();
    EXPECT_FLOAT_EQ(text->FontSizeMin(), 36);
    text->GetComponent<LocalizationText3D>()->UpdateFonts();
    EXPECT_FLOAT_EQ(text->FontSizeMin(), 36);

    // Leaving Japanese changes the font but does not bring the minimum size back to 10.
    ChangeLanguage(DinoLanguages::Korean);
    EXPECT_FLOAT_EQ(text->FontSizeMin(), 36);
    EXPECT_EQ(text->GetFont()->Name(), "KR-Bold SDF");
}

TEST_F(LocalizationText3DTest, MissingKeyAndDynamicTexts) {
    engine::Text* text = MakeText("nowhere");
    // The warnings are searched rather than compared whole, because this fixture does not clear
    // what SetUp logged.
    std::vector<std::string> warnings = Lines(LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "[LocalizationText3D] : GO name : Sign3D - No value found for key : nowhere :: leaving it as is"),
              warnings.end());

    engine::GameObject* object = engine::GameObject::Create("Label3D", nullptr, true);
    auto* filled = object->AddComponent<engine::Text>();
    filled->SetFont(engine::Resources::Load<engine::Font>("Nunito-Bold SDF"));
    // A dynamic text gets its content from code and has no key to look up, so a switch may change
    // its font but must leave "Rex" alone.
    TextLocalizationExtension::AddDynamicLocalizationText3D(filled);
    ASSERT_NE(filled->GetComponent<LocalizationText3D>(), nullptr);
    EXPECT_TRUE(filled->GetComponent<LocalizationText3D>()->IsDynamic());
    filled->SetText("Rex");
    ChangeLanguage(DinoLanguages::Korean);
    EXPECT_EQ(filled->GetText(), "Rex");
    EXPECT_EQ(filled->GetFont()->Name(), "KR-Bold SDF");
    // MakeText never set a text here, and a missing key leaves it as it was: empty.
    EXPECT_EQ(text->GetText(), "");
}

}  // namespace
