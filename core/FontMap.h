/*
 * Holds the font asset names for one language, with the defaults given as member initializers.
 * Fields pairs each member with its stored name, so a row can be written and read by name. A new
 * role needs a member with a default and an entry in Fields.
 */
#pragma once

#include "core/DinoLanguages.h"
#include "core/RecordFields.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// The ten font assets one language uses, one per role; a new row, and a stored row's role
// that is absent, names the default font.
class FontMap {
public:
    // The row's language; the other members are the fonts used for it.
    DinoLanguages Langauge = DinoLanguages::English;
    // Asset names, not file paths. A default applies wherever a stored row leaves its role out, so
    // changing one also changes such rows.
    std::string MikadoBold = "Rondel Fonts - MikadoBold SDF";
    std::string MikadoMedium = "Rondel Fonts - MikadoMedium SDF";
    std::string MikadoRegular = "Rondel Fonts - MikadoRegular SDF";
    std::string NunitoBlack = "Nunito-Black SDF";
    std::string NunitoBlackItalic = "Nunito-BlackItalic SDF";
    std::string NunitoBold = "Nunito-Bold SDF";
    std::string NunitoExtraBold = "Nunito-ExtraBold SDF";
    std::string NunitoExtraBoldItalic = "Nunito-ExtraBoldItalic SDF";
    std::string NunitoRegular = "Nunito-Regular SDF";
    std::string NunitoSemiBold = "Nunito-SemiBold SDF";

    static constexpr auto Fields() {
        // The names match the members' spelling, "Langauge" included, and stored rows depend on
        // them.
        return std::tuple{Field("Langauge", &FontMap::Langauge),
                          Field("MikadoBold", &FontMap::MikadoBold),
                          Field("MikadoMedium", &FontMap::MikadoMedium),
                          Field("MikadoRegular", &FontMap::MikadoRegular),
                          Field("NunitoBlack", &FontMap::NunitoBlack),
                          Field("NunitoBlackItalic", &FontMap::NunitoBlackItalic),
                          Field("NunitoBold", &FontMap::NunitoBold),
                          Field("NunitoExtraBold", &FontMap::NunitoExtraBold),
                          Field("NunitoExtraBoldItalic", &FontMap::NunitoExtraBoldItalic),
                          Field("NunitoRegular", &FontMap::NunitoRegular),
                          Field("NunitoSemiBold", &FontMap::NunitoSemiBold)};
    }
};

}  // namespace Zentor::Dino
