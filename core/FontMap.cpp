/*
 * Converts a font row to JSON and back, with the language as a number and the fonts as asset
 * names. Both directions have to use the same keys.
 */
#include "core/FontMap.h"

namespace Zentor::Dino {

Json FontMap::ToJson() const {
    Json json = Json::object();
    // The key's spelling is part of the stored format; a different one here would no longer match
    // what FromJson reads.
    json["Langauge"] = static_cast<int>(Langauge);
    json["MikadoBold"] = MikadoBold;
    json["MikadoMedium"] = MikadoMedium;
    json["MikadoRegular"] = MikadoRegular;
    json["NunitoBlack"] = NunitoBlack;
    json["NunitoBlackItalic"] = NunitoBlackItalic;
    json["NunitoBold"] = NunitoBold;
    json["NunitoExtraBold"] = NunitoExtraBold;
    json["NunitoExtraBoldItalic"] = NunitoExtraBoldItalic;
    json["NunitoRegular"] = NunitoRegular;
    json["NunitoSemiBold"] = NunitoSemiBold;
    return json;
}

FontMap FontMap::FromJson(const UnorderedJson& a_jObject) {
    FontMap row;
    // Read through an int and seeded with the row's default, so a row without the key stays
    // English. A row holding only "NunitoBold" changes that font and keeps the other nine
    // defaults.
    int language = static_cast<int>(row.Langauge);
    CoreJson::Read(a_jObject, "Langauge", language);
    row.Langauge = static_cast<DinoLanguages>(language);
    CoreJson::Read(a_jObject, "MikadoBold", row.MikadoBold);
    CoreJson::Read(a_jObject, "MikadoMedium", row.MikadoMedium);
    CoreJson::Read(a_jObject, "MikadoRegular", row.MikadoRegular);
    CoreJson::Read(a_jObject, "NunitoBlack", row.NunitoBlack);
    CoreJson::Read(a_jObject, "NunitoBlackItalic", row.NunitoBlackItalic);
    CoreJson::Read(a_jObject, "NunitoBold", row.NunitoBold);
    CoreJson::Read(a_jObject, "NunitoExtraBold", row.NunitoExtraBold);
    CoreJson::Read(a_jObject, "NunitoExtraBoldItalic", row.NunitoExtraBoldItalic);
    CoreJson::Read(a_jObject, "NunitoRegular", row.NunitoRegular);
    CoreJson::Read(a_jObject, "NunitoSemiBold", row.NunitoSemiBold);
    return row;
}

}  // namespace Zentor::Dino
