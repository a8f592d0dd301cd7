#pragma once

namespace engine {
class Text;
}

// For texts that code fills: gives the text a dynamic localization component, so only its
// font follows the language, and applies the current language's font at once. A text that
// already has one keeps it as it is.
class TextLocalizationExtension {
public:
    // A canvas text: LocalizationText.
    static void AddDynamicLocalizationText(engine::Text* a_refText);
    // A text shown in the 3D world: LocalizationText3D. The engine has one text type for
    // both, so the caller says which kind it has.
    static void AddDynamicLocalizationText3D(engine::Text* a_refText);
};
