/*
 * Converts one row of the language list to JSON and back. Both directions use the same member
 * names, so a rename must be made in both, and the language travels as its integer value.
 */
#include "core/LanguageSelectionItem.h"

namespace Zentor::Dino {

Json LanguageSelectionItem::ToJson() const {
    Json json = Json::object();
    json["dinoLanguage"] = static_cast<int>(dinoLanguage);
    json["SpriteName"] = SpriteName;
    json["LanguageNameKey"] = LanguageNameKey;
    json["showOnSelection"] = showOnSelection;
    json["useMetric"] = useMetric;
    return json;
}

LanguageSelectionItem LanguageSelectionItem::FromJson(const UnorderedJson& a_jObject) {
    LanguageSelectionItem item;
    int language = static_cast<int>(item.dinoLanguage);
    // Read through an int that starts at the item's default language, then cast back to the enum.
    CoreJson::Read(a_jObject, "dinoLanguage", language);
    item.dinoLanguage = static_cast<DinoLanguages>(language);
    CoreJson::Read(a_jObject, "SpriteName", item.SpriteName);
    CoreJson::Read(a_jObject, "LanguageNameKey", item.LanguageNameKey);
    CoreJson::Read(a_jObject, "showOnSelection", item.showOnSelection);
    CoreJson::Read(a_jObject, "useMetric", item.useMetric);
    return item;
}

}  // namespace Zentor::Dino
