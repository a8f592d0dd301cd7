#pragma once

#include "core/CoreJson.h"
#include "core/DinoLanguages.h"

#include <string>

namespace Zentor::Dino {

// One language of the language list: its picture and name key on the selection screen,
// whether it is listed there, and its units.
class LanguageSelectionItem {
public:
    DinoLanguages dinoLanguage = DinoLanguages::English;
    std::string SpriteName;
    std::string LanguageNameKey;
    bool showOnSelection = false;
    // Metres and kilograms; otherwise feet and pounds.
    bool useMetric = false;

    Json ToJson() const;
    static LanguageSelectionItem FromJson(const UnorderedJson& a_jObject);
};

}  // namespace Zentor::Dino
