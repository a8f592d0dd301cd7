/*
 * Declares the asset type that holds the rows of the language list. LanguageManager loads it by
 * type through engine::Resources; FromResource turns the bytes of a ".json" file into the list, or
 * returns null with a_strError for the reason.
 */
#pragma once

#include "core/LanguageSelectionItem.h"
#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentor::Dino {

// The built-in language list, "DinoLanguageItems.json":
// {"languageSelectionItems": [{"dinoLanguage": 0, "SpriteName": "...", ...}, ...]}.
class LanguageItems : public engine::Asset {
public:
    std::vector<LanguageSelectionItem> languageSelectionItems;

    static std::vector<std::string> ResourceExtensions() { return {".json"}; }
    static std::shared_ptr<LanguageItems> FromResource(const std::string& a_strPath, const std::string& a_strBytes,
                                                       std::string& a_strError);
};

}  // namespace Zentor::Dino
