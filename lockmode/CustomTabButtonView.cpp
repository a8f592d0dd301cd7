/*
 * Sets up a tab button's label and click action, and shows its highlight by scaling the whole
 * object. Init comes first, since HighlightButton needs the image found there.
 */
#include "lockmode/CustomTabButtonView.h"

#include "core/ExpandableTextUI.h"
#include "core/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace Zentor::Dino {

void CustomTabButtonView::Init(const std::string& text, std::function<void()> onClickCallback) {
    m_refButtonImage = engine::Ref<engine::Image>(GetComponentInChildren<engine::Image>(true));
    m_fnOnClick = std::move(onClickCallback);
    if (auto* button = GetComponent<engine::Button>()) {
        // Clearing first lets Init run again without one click firing twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, [this] {
            if (m_fnOnClick) m_fnOnClick();
        });
    }
    auto* label = GetComponent<ExpandableTextUI>();
    // Added on demand, so the template need not carry the label component.
    if (label == nullptr) label = GetGameObject()->AddComponent<ExpandableTextUI>();
    label->SetText(text);
    HighlightButton(false);
}

void CustomTabButtonView::HighlightButton(bool doHighlight) {
    if (!m_refButtonImage.IsAlive()) return;
    // Korean and Japanese labels run wider, so their buttons grow less.
    float highlighted = 1.2f;
    // The scale is set outright, not multiplied, so repeated calls do not add up. A Korean tab
    // goes from 0.9 to 1.0 when highlighted.
    float normal = 1.0f;
    if (LanguageManager::CurrentLanguage() == DinoLanguages::Korean) {
        highlighted = 1.0f;
        normal = 0.9f;
    } else if (LanguageManager::CurrentLanguage() == DinoLanguages::Japanese) {
        highlighted = 0.9f;
        normal = 0.8f;
    }
    GetTransform()->SetLocalScale(engine::Vector3::One() * (doHighlight ? highlighted : normal));
}

}  // namespace Zentor::Dino
