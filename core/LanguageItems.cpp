#include "core/LanguageItems.h"

namespace Zentor::Dino {

std::shared_ptr<LanguageItems> LanguageItems::FromResource(const std::string& /*a_strPath*/,
                                                           const std::string& a_strBytes, std::string& a_strError) {
    UnorderedJson json;
    if (!CoreJson::Parse(a_strBytes, json)) {
        a_strError = "not JSON";
        return nullptr;
    }
    const UnorderedJson* rows = CoreJson::Member(json, "languageSelectionItems");
    if (rows == nullptr || !rows->is_array()) {
        a_strError = "expected an object with the array \"languageSelectionItems\"";
        return nullptr;
    }
    auto items = std::make_shared<LanguageItems>();
    for (const UnorderedJson& row : *rows) {
        if (!row.is_object()) {
            a_strError = "every language row must be an object";
            return nullptr;
        }
        items->languageSelectionItems.push_back(LanguageSelectionItem::FromJson(row));
    }
    return items;
}

}  // namespace Zentor::Dino
