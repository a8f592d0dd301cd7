#pragma once

#include "core/DinoLanguages.h"
#include "core/FontMappingData.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine {
class Font;
}

namespace Zentor::Dino {

// The current language's font for each of the ten font roles. A text's role is recognised by
// the name of the font it was authored with, which is the role's default (English) font.
class FontUpdater {
public:
    static inline const std::string MikadoBold = "Rondel Fonts - MikadoBold SDF";
    static inline const std::string MikadoMedium = "Rondel Fonts - MikadoMedium SDF";
    static inline const std::string MikadoRegular = "Rondel Fonts - MikadoRegular SDF";
    static inline const std::string NunitoBlack = "Nunito-Black SDF";
    static inline const std::string NunitoBlackItalic = "Nunito-BlackItalic SDF";
    static inline const std::string NunitoBold = "Nunito-Bold SDF";
    static inline const std::string NunitoExtraBold = "Nunito-ExtraBold SDF";
    static inline const std::string NunitoExtraBoldItalic = "Nunito-ExtraBoldItalic SDF";
    static inline const std::string NunitoRegular = "Nunito-Regular SDF";
    static inline const std::string NunitoSemiBold = "Nunito-SemiBold SDF";

    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontMikadoBold();
    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontMikadoMedium();
    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontMikadoRegular();
    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontNunitoBlack();
    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontNunitoBlackItalic();
    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontNunitoBold();
    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontNunitoExtraBold();
    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontNunitoExtraBoldItalic();
    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontNunitoRegular();
    static std::shared_ptr<engine::Font> CurrentSelectedLanguageFontNunitoSemiBold();
    static void SetCurrentSelectedLanguageFontMikadoBold(std::shared_ptr<engine::Font> a_refFont);
    static void SetCurrentSelectedLanguageFontMikadoMedium(std::shared_ptr<engine::Font> a_refFont);
    static void SetCurrentSelectedLanguageFontMikadoRegular(std::shared_ptr<engine::Font> a_refFont);
    static void SetCurrentSelectedLanguageFontNunitoBlack(std::shared_ptr<engine::Font> a_refFont);
    static void SetCurrentSelectedLanguageFontNunitoBlackItalic(std::shared_ptr<engine::Font> a_refFont);
    static void SetCurrentSelectedLanguageFontNunitoBold(std::shared_ptr<engine::Font> a_refFont);
    static void SetCurrentSelectedLanguageFontNunitoExtraBold(std::shared_ptr<engine::Font> a_refFont);
    static void SetCurrentSelectedLanguageFontNunitoExtraBoldItalic(std::shared_ptr<engine::Font> a_refFont);
    static void SetCurrentSelectedLanguageFontNunitoRegular(std::shared_ptr<engine::Font> a_refFont);
    static void SetCurrentSelectedLanguageFontNunitoSemiBold(std::shared_ptr<engine::Font> a_refFont);

    // The mapping asset once loaded.
    static std::shared_ptr<Zentor::Dino::FontMappingData> FontMappingData();
    // Raised at the end of every UpdateLanguageFonts.
    static engine::Event<FontUpdater>& OnFontsUpdated();

    // Loads the language's ten fonts (the default ones when the map has no row for it).
    static void UpdateLanguageFonts(DinoLanguages currLangauge);

    // When `a_strDefaultFontName` is one of the ten default names, the current font of that
    // role (possibly none) and true; false otherwise.
    static bool TryGetCurrentFontForDefaultName(const std::string& a_strDefaultFontName,
                                                std::shared_ptr<engine::Font>& a_refFont);
};

}  // namespace Zentor::Dino
