#pragma once

#include "core/CoreJson.h"
#include "core/DinoLanguages.h"

#include <string>

namespace Zentor::Dino {

// The ten font assets one language uses, one per role; a new row names the default fonts.
class FontMap {
public:
    DinoLanguages Langauge = DinoLanguages::English;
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

    Json ToJson() const;
    // A missing role keeps its default font.
    static FontMap FromJson(const UnorderedJson& a_jObject);
};

}  // namespace Zentor::Dino
