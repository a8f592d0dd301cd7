/*
 * Declares a screen component that collects a login and passes the result to a manager it knows
 * only through an interface. The template wires the references and binds the click and change
 * handlers by name, while the creator calls Initialize to supply the manager. The handlers move
 * the screen between the LoginState values, and the proceed and skip handlers end by calling the
 * manager.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/IMintaloomLoginManager.h"
#include "services/IMintaloomLoginUI.h"

#include <string>

namespace Zentor::Dino {

// The login screen: e-mail, account kind and terms, a confirmation of the e-mail, and a
// continue-as-guest path that asks once more before skipping.
class DinoLoginUIHandler : public engine::Component, public Mintaloom::IMintaloomLoginUI {
public:
    static void Describe(engine::TypeBuilder<DinoLoginUIHandler>& type);

    // None is the value before Awake has chosen a panel and has no panel of its own.
    enum class LoginState { None = -1, EnterEmail = 0, ConfirmEmail = 1, SkipConfirmation = 2 };

    static inline const std::string TOGGLE_SFX_NAME = "toggle-sound";
    static inline const std::string ERROR_SFX_NAME = "parental-dino-error";
    // Trigger names have to match the parameters of the animators wired below, one for each field
    // that can be refused.
    static inline const std::string EMAIL_ERROR_TRIGGER = "email-error";
    static inline const std::string TNC_ERROR_TRIGGER = "tnc-error";
    // Room above the on-screen keyboard while the e-mail is typed.
    static constexpr float LOGIN_PANEL_RAISE_WHILE_TYPING = 250;

    // Set through ChangeLoginState so that it agrees with the visible panel; OnBackClicked decides
    // by it.
    LoginState m_eCurrentLoginState = LoginState::None;

    // Set in the template.
    engine::Ref<engine::GameObject> m_refBackButton;
    engine::Ref<engine::RectTransform> m_refLoginPanel;
    engine::Ref<engine::InputField> m_refEmailField;
    engine::Ref<engine::Toggle> m_refTermsAndConditionsToggle;
    // Switched on and off by OnTermsToggleChanged, so it needs that handler bound to the terms
    // toggle.
    engine::Ref<engine::Image> m_refTermsAndConditionsCheckmarkImage;
    // Nothing in this class keeps the two account toggles from both being on;
    // OnConfirmEmailClicked then prefers the parent one.
    engine::Ref<engine::Toggle> m_refParentsToggle;
    engine::Ref<engine::Toggle> m_refTeachersToggle;
    engine::Ref<engine::Animator> m_refEmailAnimator;
    engine::Ref<engine::Animator> m_refTermsAndConditionsAnimator;
    // Background and caption are dimmed together, as each graphic carries its own alpha.
    engine::Ref<engine::Image> m_refDoneBtnBG;
    engine::Ref<engine::Text> m_refDoneBtnText;
    engine::Ref<engine::GameObject> m_refSkipPanel;
    engine::Ref<engine::GameObject> m_refLoginConfirmationPanel;
    engine::Ref<engine::Text> m_refLoginConfirmationEmailTF;

    // Empty until Initialize; while it is empty, confirming or skipping has no effect beyond the
    // click sound.
    engine::Ref<Mintaloom::IMintaloomLoginManager> m_refManager;

    void Awake() override;
    void Initialize(engine::Ref<Mintaloom::IMintaloomLoginManager> manager, const std::string& emailToPreFill,
                    bool showBackButton) override;

    // The way to change panels: it updates the state and all three panels together.
    void ChangeLoginState(LoginState a_eState);
    // Full strength when the e-mail is valid and the terms are accepted; the button stays
    // pressable either way.
    void ToggleDoneButtonsInteractibility();
    bool IsEmailValid() const;
    bool AreTermsAccepted() const;

    // Bound in the template.
    void OnSubmitClicked();
    void OnConfirmEmailClicked();
    void OnCancelConfirmEmailClicked();
    void OnContinueAsGuestClicked();
    void OnSkipGoBackClicked();
    void OnSkipConfirmClicked();
    void OnBackClicked();
    void OnHelpClicked();
    void OnParentsToggleChanged(bool a_bIsOn);
    void OnTeachersToggleChanged(bool a_bIsOn);
    void OnTermsToggleChanged(bool a_bIsOn);
    // The passed text is not used; the check reads the field itself, as it does on submit.
    void OnEmailValueChanged(const std::string& a_strEmail);
    void OnEmailFieldSelected(const std::string& a_strEmail);
    void OnEmailFieldDeselected(const std::string& a_strEmail);

private:
    // Gives an empty string when no input field is wired.
    std::string EnteredEmail() const;
    static void PlayClick();
    static void PlaySound(const std::string& a_strClipName);
};

}  // namespace Zentor::Dino
