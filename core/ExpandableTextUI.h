#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace Zentor::Dino {

// Writes one text into every canvas text below its object (a button with several label
// layers). The texts are those active when the component is created.
class ExpandableTextUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ExpandableTextUI>& type);

    std::vector<engine::Ref<engine::Text>> uiTexts;
    std::string textVal;

    const std::string& text() const { return textVal; }
    // Each text first gets a dynamic localization, so its font follows the language.
    void SetText(const std::string& a_strValue);
    void SetFontSize(float a_fSize);

    void UpdateText();
    void SetTextUIs();

    void Awake() override;

private:
    bool m_bTextsCollected = false;
};

}  // namespace Zentor::Dino
