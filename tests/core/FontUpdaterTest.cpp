#include "tests/core/CoreContentFixture.h"

#include "core/FontUpdater.h"
#include "engine/ui/Font.h"
#include "tests/support/ListenerOwner.h"

using namespace Zentor::Dino;

namespace {

class FontUpdaterTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        WriteLanguageContent();
        Boot();
    }

    // Turns an empty role into a printable name, so that whole lists of roles can be compared
    // without dereferencing null.
    static std::string Name(const std::shared_ptr<engine::Font>& a_refFont) {
        return a_refFont != nullptr ? a_refFont->Name() : "<none>";
    }

    // The order is part of the contract: the expected lists below match the roles by position,
    // from Mikado bold to Nunito semi-bold.
    static std::vector<std::string> AllRoles() {
        return {Name(FontUpdater::CurrentSelectedLanguageFontMikadoBold()),
                Name(FontUpdater::CurrentSelectedLanguageFontMikadoMedium()),
                Name(FontUpdater::CurrentSelectedLanguageFontMikadoRegular()),
                Name(FontUpdater::CurrentSelectedLanguageFontNunitoBlack()),
                Name(FontUpdater::CurrentSelectedLanguageFontNunitoBlackItalic()),
                Name(FontUpdater::CurrentSelectedLanguageFontNunitoBold()),
                Name(FontUpdater::CurrentSelectedLanguageFontNunitoExtraBold()),
                Name(FontUpdater::CurrentSelectedLanguageFontNunitoExtraBoldItalic()),
                Name(FontUpdater::CurrentSelectedLanguageFontNunitoRegular()),
                Name(FontUpdater::CurrentSelectedLanguageFontNunitoSemiBold())};
    }
};

TEST_F(FontUpdaterTest, LoadsTheLanguagesRowAndTellsListeners) {
    int raised = 0;
    FontUpdater::OnFontsUpdated().Subscribe(testing_support::NewListenerOwner(), [&] { ++raised; });
    FontUpdater::UpdateLanguageFonts(DinoLanguages::Korean);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(AllRoles(), (std::vector<std::string>{"KR-Mikado SDF", "Rondel Fonts - MikadoMedium SDF",
                                                    "Rondel Fonts - MikadoRegular SDF", "<none>", "Nunito-BlackItalic SDF",
                                                    "KR-Bold SDF", "Nunito-ExtraBold SDF", "Nunito-ExtraBoldItalic SDF",
                                                    "<none>", "Nunito-SemiBold SDF"}));
    ASSERT_NE(FontUpdater::FontMappingData(), nullptr);
    EXPECT_EQ(FontUpdater::FontMappingData()->AllFontsMap.size(), 2u);

    // A language without a row uses the ten defaults.
    FontUpdater::UpdateLanguageFonts(DinoLanguages::French);
    // The listeners are told once per update, also when the language has no row and the defaults
    // are used.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(AllRoles(), (std::vector<std::string>{
                              FontUpdater::MikadoBold, FontUpdater::MikadoMedium, FontUpdater::MikadoRegular,
                              FontUpdater::NunitoBlack, FontUpdater::NunitoBlackItalic, FontUpdater::NunitoBold,
                              FontUpdater::NunitoExtraBold, FontUpdater::NunitoExtraBoldItalic,
                              FontUpdater::NunitoRegular, FontUpdater::NunitoSemiBold}));
}

TEST_F(FontUpdaterTest, WithoutAMappingEveryLanguageUsesTheDefaults) {
    // A number where the array belongs makes the whole mapping unusable. The mapping stays null,
    // Korean gets the default bold font instead of its own, and a single error naming the file is
    // logged.
    WriteResource("DinoFontMappingData.json", R"({"AllFontsMap": 3})");
    FontUpdater::UpdateLanguageFonts(DinoLanguages::Korean);
    EXPECT_EQ(FontUpdater::FontMappingData(), nullptr);
    EXPECT_EQ(Name(FontUpdater::CurrentSelectedLanguageFontNunitoBold()), "Nunito-Bold SDF");
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{(dataDir / "own-content/resources/DinoFontMappingData.json").string() +
                                       ": expected an object with the array \"AllFontsMap\""});
}

TEST_F(FontUpdaterTest, RolesByDefaultName) {
    FontUpdater::UpdateLanguageFonts(DinoLanguages::Japanese);
    std::shared_ptr<engine::Font> font;
    ASSERT_TRUE(FontUpdater::TryGetCurrentFontForDefaultName("Nunito-Bold SDF", font));
    EXPECT_EQ(Name(font), "JP-Bold SDF");
    // The key is the role's default font name, compared with its exact case. The name of the font
    // now filling the role, `JP-Bold SDF`, is not a key.
    EXPECT_FALSE(FontUpdater::TryGetCurrentFontForDefaultName("nunito-bold sdf", font));
    EXPECT_FALSE(FontUpdater::TryGetCurrentFontForDefaultName("JP-Bold SDF", font));
    // A true result means that the name belongs to a role, not that a font is there. The output is
    // overwritten with null here, so callers have to check the pointer too.
    FontUpdater::SetCurrentSelectedLanguageFontNunitoBold(nullptr);
    ASSERT_TRUE(FontUpdater::TryGetCurrentFontForDefaultName("Nunito-Bold SDF", font));
    EXPECT_EQ(font, nullptr);
}

}  // namespace
