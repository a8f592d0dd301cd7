#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Mintaloom {
class MintaloomParentalManager;
}

namespace Zentor::Dino {

class DinoFeedbackManager;
class DinoSettingsPanelUI;

// The settings service of the base scene: opens the settings panel under its own object
// and runs what the panel asks for, outside links and the rating popup behind the gate.
class DinoSettingsManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoSettingsManager>& type);

    enum class AfterParentalActions {
        None = -1,
        Email = 0,
        USPhone = 1,
        INPhone = 2,
        GoToStore = 3,
        ShowRatingPopup = 4,
        ShowFeedbackPopup = 5
    };

    static inline const std::string SETTINGS_PANEL_TEMPLATE_NAME_IPAD = "dino-settings-panel-ui-ipad";
    static inline const std::string SETTINGS_PANEL_TEMPLATE_NAME_PHONE = "dino-settings-panel-ui-phone";

    // Set when its object wakes.
    static inline engine::Ref<DinoSettingsManager> Instance;

    engine::Event<DinoSettingsManager> OnSettingsPanelRemoved;
    engine::Ref<Mintaloom::MintaloomParentalManager> m_refParentalManager;
    AfterParentalActions ActionToTakeAfterParental = AfterParentalActions::None;
    engine::Ref<DinoSettingsPanelUI> m_refDinoSettingsPanelUI;
    engine::Ref<DinoFeedbackManager> m_refFeedbackManager;

    void Awake() override;
    void OnDestroy() override;

    // The tablet form up to a width-to-height ratio of 1.6 inclusive; nothing while open.
    void ShowSettingsPanel();
    void RemoveSettingsPanel();
    void OnBackClicked();

    // Gate with a close button.
    void ShowParental(bool isSkipable);
    void OnEmailClicked();
    void OnUSNumberClicked();
    void OnINNumberClicked();
    void OnRateUsClicked();
    void OnFeedbackClicked();

    void ShowRatingPopup();
    void ShowFeedbackPopup();
    void ShowLanguageSelection();
    void ShowDinoSyncUI();

private:
    void RequestGatedAction(AfterParentalActions a_eAction);
    void OnParentalSolved();
    void OnParentalClosed();
    void DropParental();
    void TakeActionAfterParental();
    void OnRatingFinished(bool a_bGivenFeedback, bool a_bDirectToStore);
    void OnFeedbackFinished(bool a_bSent);
    void DropFeedbackManager();
    void OnLanguageSelectionCompleted(bool a_bIsBackClicked, bool a_bIsChanged);
    void OnZentorDinoSyncCompleted(bool a_bIsSuccess, bool a_bIsBackClicked);
    void OnRestoredLanguageSyncCompleted(bool a_bIsSuccess, bool a_bIsBackClicked);
    void RefreshPanelLanguageText();
};

}  // namespace Zentor::Dino
