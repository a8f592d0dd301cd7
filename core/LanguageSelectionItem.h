#pragma once

#include "core/DinoLanguages.h"
#include "core/RecordFields.h"

#include <string>
#include <tuple>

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

    static constexpr auto Fields() {
        return std::tuple{Field("dinoLanguage", &LanguageSelectionItem::dinoLanguage),
                          Field("SpriteName", &LanguageSelectionItem::SpriteName),
                          Field("LanguageNameKey", &LanguageSelectionItem::LanguageNameKey),
                          Field("showOnSelection", &LanguageSelectionItem::showOnSelection),
                          Field("useMetric", &LanguageSelectionItem::useMetric)};
    }
};

}  // namespace Zentor::Dino
