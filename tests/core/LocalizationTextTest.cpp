/*
 * Checks LocalizationText through creation, language switches, disabling and destruction. A switch
 * runs in steps: the config, the current language, the UI table, then one broadcast for fonts and
 * another for texts. The component listens to both broadcasts, so font and text change at
 * different moments, and the tests pin down which step changes what.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/LocalizationText.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class LocalizationTextTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        WriteLanguageContent();
        Boot();
        GameConfig::GameConfigData();
        ClearCaptured();
    }

    // A text as a template builds it: font, size and key set before the component wakes.
    static engine::Text* MakeText(const std::string& a_strName, const std::string& a_strKey,
                                  const std::string& a_strFont = "Nunito-Bold SDF", bool a_bActive = true) {
        engine::World::BeginBuild();
        engine::GameObject* object = engine::GameObject::Create(a_strName, nullptr, true);
        object->SetActive(a_bActive);
        auto* text = object->AddComponent<engine::Text>();
        text->SetText("authored");
        text->SetLineSpacing(12);
        // An empty font name leaves the text without a font, for the tests of that case.
        if (!a_strFont.empty()) text->SetFont(engine::Resources::Load<engine::Font>(a_strFont));
        // The key must be there before EndBuild, since waking already looks it up.
        object->AddComponent<LocalizationText>()->key = a_strKey;
        engine::World::EndBuild();
        return text;
    }

    static std::string FontName(const engine::Text* a_refText) {
        return a_refText->GetFont() != nullptr ? a_refText->GetFont()->Name() : "<none>";
    }

    // The language change as the language selection carries it out.
    static void ChangeLanguage(DinoLanguages a_eLanguage) {
        // The order matters: the table must be loaded before the last call, which makes the texts
        // read their keys again.
        GameConfig::UdpateCurrentLanguage(a_eLanguage);
        LanguageManager::SetCurrentLanguage(a_eLanguage);
        LanguageManager::UpdateUIContent(a_eLanguage);
        FontUpdater::UpdateLanguageFonts(a_eLanguage);
        LanguageManager::PropagateLanguageUpdate();
    }
};

TEST_F(LocalizationTextTest, CreationSetsTheTextAndRecordsTheFontRole) {
    engine::Text* text = MakeText("Greeting", "hello_text");
    auto* localization = text->GetComponent<LocalizationText>();
    EXPECT_EQ(text->GetText(), "Hello");
    // The component keeps the name of the font it woke with. That name decides the replacement in
    // other languages and the way back in English.
    EXPECT_EQ(localization->defaultFontName, "Nunito-Bold SDF");
    EXPECT_EQ(localization->uiText.Get(), text);
    EXPECT_EQ(localization->text(), "");
    EXPECT_FLOAT_EQ(text->LineSpacing(), 12);

    engine::Text* missing = MakeText("Sign", "nowhere");
    EXPECT_EQ(missing->GetText(), "authored");
    // The table lookup logs its own miss first, so just the last line is the component's.
    EXPECT_EQ(Lines(LogLevel::Warning).back(),
              "[LocalizationText] : GO name : Sign - No value found for key : nowhere :: leaving it as is");

    // A new key takes effect at once, without waiting for a language broadcast.
    localization->SetKey("only_english");
    EXPECT_EQ(text->GetText(), "Only English");
    localization->SetFontSize(48);
    EXPECT_FLOAT_EQ(text->FontSize(), 48);
}

TEST_F(LocalizationTextTest, FollowsTheLanguageSwitchStepByStep) {
    engine::Text* text = MakeText("Greeting", "hello_text");

    // Changes the stored choice only. Lookups still go by LanguageManager's own current language,
    // which stays English.
    GameConfig::UdpateCurrentLanguage(DinoLanguages::Korean);
    EXPECT_EQ(GameConfig::GameConfigData()->CurrentLanguage, DinoLanguages::Korean);
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::English);

    // Korean is current but its table is not loaded yet, so lookups still end in the English one.
    LanguageManager::SetCurrentLanguage(DinoLanguages::Korean);
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("only_english"), "Only English");

    LanguageManager::UpdateUIContent(DinoLanguages::Korean);
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("hello_text"), "Annyeong");
    // Loading the table alone changes nothing on screen, because the component waits for the
    // broadcasts.
    EXPECT_EQ(text->GetText(), "Hello");
    EXPECT_EQ(FontName(text), "Nunito-Bold SDF");

    // The font broadcast swaps the font and sets the line spacing from 12 to 0, but leaves the old
    // text standing until the next step.
    FontUpdater::UpdateLanguageFonts(DinoLanguages::Korean);
    EXPECT_EQ(FontName(text), "KR-Bold SDF");
    EXPECT_FLOAT_EQ(text->LineSpacing(), 0);
    EXPECT_EQ(text->GetText(), "Hello");

    LanguageManager::PropagateLanguageUpdate();
    EXPECT_EQ(text->GetText(), "Annyeong");

    // Back in English the role's default font returns; the line spacing stays 0.
    ChangeLanguage(DinoLanguages::English);
    EXPECT_EQ(FontName(text), "Nunito-Bold SDF");
    EXPECT_FLOAT_EQ(text->LineSpacing(), 0);
    EXPECT_EQ(text->GetText(), "Hello");
}

// A font is swapped only when the authored name is one of the known roles. Mikado has a Korean
// counterpart, while "JP-Bold SDF" is no role and stays as it is.
TEST_F(LocalizationTextTest, FontRolesAreRecognisedByTheAuthoredFontName) {
    engine::Text* mikado = MakeText("A", "", "Rondel Fonts - MikadoBold SDF");
    engine::Text* missingRole = MakeText("B", "", "Nunito-Regular SDF");
    engine::Text* other = MakeText("C", "", "JP-Bold SDF");
    engine::Text* noFont = MakeText("D", "", "");
    ChangeLanguage(DinoLanguages::Korean);
    EXPECT_EQ(FontName(mikado), "KR-Mikado SDF");
    // A role whose font cannot be loaded leaves the text without one.
    EXPECT_EQ(FontName(missingRole), "<none>");
    EXPECT_EQ(FontName(other), "JP-Bold SDF");
    EXPECT_EQ(FontName(noFont), "<none>");
    // The line spacing is reset even when there is no font to swap.
    EXPECT_FLOAT_EQ(noFont->LineSpacing(), 0);

    // A text left without a font is not swapped back either.
    ChangeLanguage(DinoLanguages::English);
    EXPECT_EQ(FontName(missingRole), "<none>");
    EXPECT_EQ(FontName(mikado), "Rondel Fonts - MikadoBold SDF");
}

// While its object is inactive the component misses both broadcasts. Enabling it refreshes the
// font alone, so the text stays in the old language until the next language broadcast.
TEST_F(LocalizationTextTest, DisabledTextCatchesUpWithItsFontOnlyWhenEnabled) {
    engine::Text* text = MakeText("Greeting", "hello_text");
    text->GetGameObject()->SetActive(false);
    ChangeLanguage(DinoLanguages::Korean);
    EXPECT_EQ(FontName(text), "Nunito-Bold SDF");
    EXPECT_EQ(text->GetText(), "Hello");

    text->GetGameObject()->SetActive(true);
    EXPECT_EQ(FontName(text), "KR-Bold SDF");
    EXPECT_EQ(text->GetText(), "Hello");
    LanguageManager::PropagateLanguageUpdate();
    EXPECT_EQ(text->GetText(), "Annyeong");
}

TEST_F(LocalizationTextTest, InactiveTextWakesWithTheCurrentLanguage) {
    ChangeLanguage(DinoLanguages::Korean);
    engine::Text* text = MakeText("Greeting", "hello_text", "Nunito-Bold SDF", /*active=*/false);
    // The component has not woken yet, so neither the key nor the language has been applied.
    EXPECT_EQ(text->GetText(), "authored");
    text->GetGameObject()->SetActive(true);
    // A first wake differs from being enabled again: it looks up the key as well as the font.
    EXPECT_EQ(text->GetText(), "Annyeong");
    EXPECT_EQ(FontName(text), "KR-Bold SDF");
    // The authored font is recorded before the swap. Were "KR-Bold SDF" stored instead, English
    // could not find its way back.
    EXPECT_EQ(text->GetComponent<LocalizationText>()->defaultFontName, "Nunito-Bold SDF");
}

TEST_F(LocalizationTextTest, DestroyedTextIsNeverCalled) {
    engine::Text* kept = MakeText("Kept", "hello_text");
    engine::Text* gone = MakeText("Gone", "hello_text");
    // Each live component holds one subscription to each of the two broadcasts, and this is the
    // starting count for the check after the destruction.
    EXPECT_EQ(FontUpdater::OnFontsUpdated().Count(), 2u);
    EXPECT_EQ(LanguageManager::OnLanguageUpdated().Count(), 2u);

    engine::Destroy(gone->GetGameObject());
    engine::Application::StepFrame();  // the sweep frees it
    ChangeLanguage(DinoLanguages::Korean);
    EXPECT_EQ(kept->GetText(), "Annyeong");
    // The destroyed component's subscriptions are gone from both lists, so neither broadcast can
    // call into a freed object.
    EXPECT_EQ(FontUpdater::OnFontsUpdated().Count(), 1u);
    EXPECT_EQ(LanguageManager::OnLanguageUpdated().Count(), 1u);
}

// The object has no Text beside the component, so the key, size, broadcast and font calls all have
// to cope with a null uiText.
TEST_F(LocalizationTextTest, ComponentWithoutATextDoesNothing) {
    engine::GameObject* object = engine::GameObject::Create("Bare");
    auto* localization = object->AddComponent<LocalizationText>();
    localization->SetKey("hello_text");
    localization->SetFontSize(20);
    ChangeLanguage(DinoLanguages::Korean);
    localization->UpdateFonts();
    EXPECT_EQ(localization->uiText.Get(), nullptr);
}

}  // namespace
