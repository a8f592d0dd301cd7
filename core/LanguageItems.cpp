/*
 * Builds the language list asset from the raw bytes of a JSON file. RecordFields::ReadRows fills
 * the rows, and a failed read returns null, so a partly filled list never reaches the caller.
 */
#include "core/LanguageItems.h"

namespace Zentor::Dino {

std::shared_ptr<LanguageItems> LanguageItems::FromResource(const std::string& /*a_strPath*/,
                                                           const std::string& a_strBytes, std::string& a_strError) {
    auto items = std::make_shared<LanguageItems>();
    if (!RecordFields::ReadRows(a_strBytes, "languageSelectionItems", "language", items->languageSelectionItems,
                                a_strError)) {
        return nullptr;
    }
    return items;
}

}  // namespace Zentor::Dino
