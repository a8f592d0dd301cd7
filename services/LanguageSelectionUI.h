#pragma once

#include "core/DinoLanguages.h"
#include "core/LanguageSelectionItem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

class LanguageSelectionItemUI;

// The language screen: the listed languages in two rows of a horizontal scroll view, a done
// button, and a confirm panel when the choice would remove another language's content.
class LanguageSelectionUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LanguageSelectionUI>& type);

    static inline const std::string LANGUAGE_ITEM_TEMPLATE_NAME = "language_selection_item_ui";
    // Two rows; each column of the scroll content is this wide, the content this high.
    static constexpr float ITEM_COLUMN_WIDTH = 600;
    static constexpr float CONTENT_HEIGHT = 1000;
    static constexpr int ROW_COUNT = 2;

    // Set in the template.
    engine::Ref<engine::GameObject> languageSelectionPanel;
    engine::Ref<engine::GameObject> languageConfirmPanel;
    engine::Ref<engine::RectTransform> languageSelectionParent;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> helpButton;
    engine::Ref<engine::Button> doneButton;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::ScrollRect> langScrollRect;
    engine::Ref<engine::GameObject> bottomHintUI;
    engine::Ref<engine::GameObject> m_refLeftArrow;
    engine::Ref<engine::GameObject> m_refRightArrow;

    std::vector<LanguageSelectionItem> languageSelectionItems;
    std::vector<engine::Ref<LanguageSelectionItemUI>> m_lstItemUIs;
    engine::Ref<LanguageSelectionItemUI> currSelectedLanguageSelectionItemUI;

    void Init(bool a_bFirstTimeSetup);
    // The highlighted item moves to this one; the tick stays on the language in use.
    void SelectedLanguageItem(LanguageSelectionItemUI* a_refItem);
    void OnScrollViewChanged(engine::Vector2 a_vPosition);
    // The language the highlight is on (the current one when none is).
    DinoLanguages HighlightedLanguage() const;

    void OnDoneClicked();
    void OnConfirmClicked();
    void OnCancelClicked();
    void OnBackClicked();
    void OnHelpClicked();

private:
    void ShowConfirmPanel(bool a_bShow);
    static void PlayClick();
};

}  // namespace Zentor::Dino
