#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zentor::Dino {

// The settings panel: version, the logged-in e-mail or a login button, the language in use
// with a change button, the support contacts, rate-us and, for a debug tester, developer
// options. Gated actions are run by DinoSettingsManager.
class DinoSettingsPanelUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoSettingsPanelUI>& type);

    static inline const std::string CURRENT_LANGUAGE_PLACEHOLDER = "[__CURRENTLANGUAGE__]";
    static inline const std::string CURRENT_LANGUAGE_TEXT_KEY = "app_set_to_language";

    // Set in the template.
    engine::Ref<engine::GameObject> m_refAppUpdateButton;
    engine::Ref<engine::Text> m_appUpdateText;
    engine::Ref<engine::GameObject> m_refNotLoggedInHolder;
    engine::Ref<engine::GameObject> m_refLoggedInHolder;
    engine::Ref<engine::Text> m_refEmailField;
    engine::Ref<engine::Text> m_currLanguage;
    engine::Ref<engine::Text> m_refVersionNumber;
    engine::Ref<engine::GameObject> m_refDeveloperOptionsBtn;
    engine::Ref<engine::GameObject> m_refDeveloperPanel;

    void Start() override;
    void OnDestroy() override;

    void UpdateCurrentLanguageText();
    void UpdateLoginHolders();
    void ShowDeveloperPanel(bool a_bShow);

    // Bound in the template.
    void OnLoginClicked();
    void OnEmailClicked();
    void OnUSNumberClicked();
    void OnINNumberClicked();
    void OnRateUsClicked();
    void OnBackClicked();
    void OnLanguageSelectionClick();
    void OnDeveloperOptionsClicked();
    void OnExitDeveloperPanelClicked();

private:
    void OnLoginFinished(bool a_bDidLogin);
    static void PlayClick();
};

}  // namespace Zentor::Dino
