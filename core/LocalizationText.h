#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace engine {
class Text;
}

namespace Zentor::Dino {

// Sets a canvas text from its UI text key and swaps its font to the current language's font
// of the same role; follows language and font changes while enabled. A dynamic one keeps the
// text code writes and only follows the fonts.
class LocalizationText : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LocalizationText>& type);

    std::string key;
    bool isDynamic = false;
    engine::Ref<engine::Text> uiText;
    std::string textVal;
    // The font the text carried when the component was created: the text's font role.
    std::string defaultFontName;

    bool IsDynamic() const { return isDynamic; }
    void SetIsDynamic(bool a_bValue) { isDynamic = a_bValue; }
    const std::string& Key() const { return key; }
    // Stores the key and refreshes the text at once.
    void SetKey(const std::string& a_strKey);
    const std::string& text() const { return textVal; }
    void SetFontSize(float a_fSize);

    void UpdateTextValue();
    void UpdateTextFonts();
    void UpdateFonts();
    void SetTextUIs();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zentor::Dino
