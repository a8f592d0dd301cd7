#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace engine {
class Text;
}

namespace Zentor::Dino {

// The localization of a text shown in the 3D world (on a world-space canvas): as
// LocalizationText, but its font refresh keeps the line spacing, logs the swap and, in
// Japanese, raises the minimum auto-size towards the font size.
class LocalizationText3D : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LocalizationText3D>& type);

    std::string key;
    bool isDynamic = false;
    engine::Ref<engine::Text> worldText;
    std::string textVal;
    std::string defaultFontName;

    bool IsDynamic() const { return isDynamic; }
    void SetIsDynamic(bool a_bValue) { isDynamic = a_bValue; }
    const std::string& Key() const { return key; }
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
