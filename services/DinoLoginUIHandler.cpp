/*
 * Runs the login screen as three panels, of which ChangeLoginState shows one at a time: entering
 * the e-mail, confirming it, and confirming a skip. Awake opens the first panel, and Initialize
 * supplies the manager that receives the outcome. A submit passes only with a valid address and
 * accepted terms and leads to the confirmation, whose button hands address and account kind to the
 * manager; the guest path ends in the manager's skip call instead. The entered address is not
 * stored here but read from the input field each time it is needed.
 */
#include "services/DinoLoginUIHandler.h"

#include "core/AudioManager.h"
#include "core/Helper.h"
#include "core/TextLocalizationExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "services/DinoHelpHandler.h"

namespace Zentor::Dino {
namespace {

// Replaces the alpha and keeps the graphic's own red, green and blue. A null graphic is skipped,
// so callers can pass Get() of an unset reference directly.
void SetAlpha(engine::Graphic* a_refGraphic, float a_fAlpha) {
    if (a_refGraphic == nullptr) return;
    engine::Color color = a_refGraphic->GetColor();
    color.a = a_fAlpha;
    a_refGraphic->SetColor(color);
}

// An unset reference is ignored, which lets a template leave out a panel or button.
void SetActive(const engine::Ref<engine::GameObject>& a_refObject, bool a_bActive) {
    if (engine::GameObject* object = a_refObject.Get()) object->SetActive(a_bActive);
}

}  // namespace

// The strings are the names under which fields and handlers can be found from outside the code, so
// renaming a member here also means changing the templates that use the old name.
void DinoLoginUIHandler::Describe(engine::TypeBuilder<DinoLoginUIHandler>& type) {
    type.Field("m_refBackButton", &DinoLoginUIHandler::m_refBackButton)
        .Field("m_refLoginPanel", &DinoLoginUIHandler::m_refLoginPanel)
        .Field("m_refEmailField", &DinoLoginUIHandler::m_refEmailField)
        .Field("m_refTermsAndConditionsToggle", &DinoLoginUIHandler::m_refTermsAndConditionsToggle)
        .Field("m_refTermsAndConditionsCheckmarkImage", &DinoLoginUIHandler::m_refTermsAndConditionsCheckmarkImage)
        .Field("m_refParentsToggle", &DinoLoginUIHandler::m_refParentsToggle)
        .Field("m_refTeachersToggle", &DinoLoginUIHandler::m_refTeachersToggle)
        .Field("m_refEmailAnimator", &DinoLoginUIHandler::m_refEmailAnimator)
        .Field("m_refTermsAndConditionsAnimator", &DinoLoginUIHandler::m_refTermsAndConditionsAnimator)
        .Field("m_refDoneBtnBG", &DinoLoginUIHandler::m_refDoneBtnBG)
        .Field("m_refDoneBtnText", &DinoLoginUIHandler::m_refDoneBtnText)
        .Field("m_refSkipPanel", &DinoLoginUIHandler::m_refSkipPanel)
        .Field("m_refLoginConfirmationPanel", &DinoLoginUIHandler::m_refLoginConfirmationPanel)
        .Field("m_refLoginConfirmationEmailTF", &DinoLoginUIHandler::m_refLoginConfirmationEmailTF)
        .Method("OnSubmitClicked", &DinoLoginUIHandler::OnSubmitClicked)
        .Method("OnConfirmEmailClicked", &DinoLoginUIHandler::OnConfirmEmailClicked)
        .Method("OnCancelConfirmEmailClicked", &DinoLoginUIHandler::OnCancelConfirmEmailClicked)
        .Method("OnContinueAsGuestClicked", &DinoLoginUIHandler::OnContinueAsGuestClicked)
        .Method("OnSkipGoBackClicked", &DinoLoginUIHandler::OnSkipGoBackClicked)
        .Method("OnSkipConfirmClicked", &DinoLoginUIHandler::OnSkipConfirmClicked)
        .Method("OnBackClicked", &DinoLoginUIHandler::OnBackClicked)
        .Method("OnHelpClicked", &DinoLoginUIHandler::OnHelpClicked)
        .Method("OnParentsToggleChanged", &DinoLoginUIHandler::OnParentsToggleChanged)
        .Method("OnTeachersToggleChanged", &DinoLoginUIHandler::OnTeachersToggleChanged)
        .Method("OnTermsToggleChanged", &DinoLoginUIHandler::OnTermsToggleChanged)
        .Method("OnEmailValueChanged", &DinoLoginUIHandler::OnEmailValueChanged)
        .Method("OnEmailFieldSelected", &DinoLoginUIHandler::OnEmailFieldSelected)
        .Method("OnEmailFieldDeselected", &DinoLoginUIHandler::OnEmailFieldDeselected)
        .Method("ToggleDoneButtonsInteractibility", &DinoLoginUIHandler::ToggleDoneButtonsInteractibility);
}

// Picks the starting panel without needing a manager, so the screen shows correctly even before
// Initialize has run. The confirmation label is registered as dynamic because its text is the
// typed address, filled in by OnSubmitClicked.
void DinoLoginUIHandler::Awake() {
    TextLocalizationExtension::AddDynamicLocalizationText(m_refLoginConfirmationEmailTF.Get());
    ChangeLoginState(LoginState::EnterEmail);
}

// Leaves the current panel alone and sets only the manager, the pre-filled address and the back
// button.
void DinoLoginUIHandler::Initialize(engine::Ref<Mintaloom::IMintaloomLoginManager> manager,
                                    const std::string& emailToPreFill, bool showBackButton) {
    m_refManager = manager;
    // An empty address leaves whatever text the field already holds.
    if (!emailToPreFill.empty()) {
        if (engine::InputField* field = m_refEmailField.Get()) field->SetText(emailToPreFill);
    }
    SetActive(m_refBackButton, showBackButton);
    // Brings the Done button's look in line with the pre-filled address at once, without depending
    // on the field to raise a change event for text set from code.
    ToggleDoneButtonsInteractibility();
}

// Every panel is set on each call, not just the one being entered, so any state can follow any
// other without leaving an old panel visible. LoginState::None matches no panel and would hide all
// three.
void DinoLoginUIHandler::ChangeLoginState(LoginState a_eState) {
    m_eCurrentLoginState = a_eState;
    if (engine::RectTransform* panel = m_refLoginPanel.Get()) {
        panel->GetGameObject()->SetActive(a_eState == LoginState::EnterEmail);
    }
    SetActive(m_refLoginConfirmationPanel, a_eState == LoginState::ConfirmEmail);
    SetActive(m_refSkipPanel, a_eState == LoginState::SkipConfirmation);
}

// Returns the text exactly as typed, without trimming, so the string that is checked is also the
// one shown for confirmation and sent to the manager.
std::string DinoLoginUIHandler::EnteredEmail() const {
    const engine::InputField* field = m_refEmailField.Get();
    return field != nullptr ? field->GetText() : std::string();
}

bool DinoLoginUIHandler::IsEmailValid() const { return Helper::VerifyEmailAddress(EnteredEmail()); }

// A missing toggle counts as not accepted, so without it a submit cannot pass.
bool DinoLoginUIHandler::AreTermsAccepted() const {
    const engine::Toggle* terms = m_refTermsAndConditionsToggle.Get();
    return terms != nullptr && terms->IsOn();
}

// Changes looks only. A valid address with unaccepted terms gives 0.5, and both together give 1.
// OnSubmitClicked repeats the two checks, because the dimmed button still reacts to a press and
// then points out what is missing.
void DinoLoginUIHandler::ToggleDoneButtonsInteractibility() {
    const float alpha = AreTermsAccepted() && IsEmailValid() ? 1.0f : 0.5f;
    SetAlpha(m_refDoneBtnBG.Get(), alpha);
    SetAlpha(m_refDoneBtnText.Get(), alpha);
}

void DinoLoginUIHandler::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

// Loads the clip by its resource name on each call. A missing clip or audio manager means silence,
// not a failure, so the handlers that call this go on with their work.
void DinoLoginUIHandler::PlaySound(const std::string& a_strClipName) {
    AudioManager* audio = AudioManager::Instance.Get();
    auto clip = engine::Resources::Load<engine::AudioClip>(a_strClipName);
    if (audio != nullptr && clip != nullptr) audio->PlaySFXAudio(clip, 1, false, false);
}

// Both conditions are read once up front and then handled separately, so a user who got both wrong
// sees both errors after one press instead of finding the second on the next try.
void DinoLoginUIHandler::OnSubmitClicked() {
    PlayClick();
    const bool isEmailValid = IsEmailValid();
    const bool areTermsAccepted = AreTermsAccepted();
    if (isEmailValid && areTermsAccepted) {
        // The label is filled before its panel is shown, so the panel never appears with an
        // address from an earlier attempt.
        if (engine::Text* confirmation = m_refLoginConfirmationEmailTF.Get()) confirmation->SetText(EnteredEmail());
        ChangeLoginState(LoginState::ConfirmEmail);
    }
    if (!isEmailValid) {
        if (engine::Animator* animator = m_refEmailAnimator.Get()) animator->SetTrigger(EMAIL_ERROR_TRIGGER);
        PlaySound(ERROR_SFX_NAME);
    }
    if (!areTermsAccepted) {
        if (engine::Animator* animator = m_refTermsAndConditionsAnimator.Get()) animator->SetTrigger(TNC_ERROR_TRIGGER);
        PlaySound(ERROR_SFX_NAME);
    }
}

// Reads the account kind at the moment of confirming, as the toggle handlers do not record it.
// Parent is tested first and wins if both toggles are on; with neither on, None is sent and the
// login still proceeds.
void DinoLoginUIHandler::OnConfirmEmailClicked() {
    PlayClick();
    Mintaloom::MintaloomLoginType type = Mintaloom::MintaloomLoginType::None;
    const engine::Toggle* parents = m_refParentsToggle.Get();
    const engine::Toggle* teachers = m_refTeachersToggle.Get();
    if (parents != nullptr && parents->IsOn()) {
        type = Mintaloom::MintaloomLoginType::Parent;
    } else if (teachers != nullptr && teachers->IsOn()) {
        type = Mintaloom::MintaloomLoginType::Teacher;
    }
    // The panel is not changed here; what happens to the screen next is up to the manager.
    if (auto* manager = m_refManager.Get()) manager->OnProceedClicked(EnteredEmail(), type);
}

// The typed address and the toggles keep their values, so the user can correct the address and
// submit again.
void DinoLoginUIHandler::OnCancelConfirmEmailClicked() {
    PlayClick();
    ChangeLoginState(LoginState::EnterEmail);
}

// Only asks for confirmation; the manager hears nothing until OnSkipConfirmClicked.
void DinoLoginUIHandler::OnContinueAsGuestClicked() {
    PlayClick();
    ChangeLoginState(LoginState::SkipConfirmation);
}

void DinoLoginUIHandler::OnSkipGoBackClicked() {
    PlayClick();
    ChangeLoginState(LoginState::EnterEmail);
}

void DinoLoginUIHandler::OnSkipConfirmClicked() {
    PlayClick();
    if (auto* manager = m_refManager.Get()) manager->OnSkipClicked();
}

// Depends on the panel in view: from the e-mail panel it leaves the login, while from either
// confirmation it goes one step back and the manager is not told.
void DinoLoginUIHandler::OnBackClicked() {
    if (m_eCurrentLoginState == LoginState::EnterEmail) {
        // Leaving the screen counts as a skip.
        if (auto* manager = m_refManager.Get()) manager->OnSkipClicked();
        return;
    }
    ChangeLoginState(LoginState::EnterEmail);
}

void DinoLoginUIHandler::OnHelpClicked() {
    PlayClick();
    DinoHelpHandler::ShowHelpUI(false, true);
}

// The new value is ignored, since the choice is read from the toggles when the e-mail is
// confirmed.
void DinoLoginUIHandler::OnParentsToggleChanged(bool /*a_bIsOn*/) { PlaySound(TOGGLE_SFX_NAME); }

void DinoLoginUIHandler::OnTeachersToggleChanged(bool /*a_bIsOn*/) { PlaySound(TOGGLE_SFX_NAME); }

// The tick is a separate image that has to follow the toggle by hand, and the Done button depends
// on the terms as well, so both are refreshed here.
void DinoLoginUIHandler::OnTermsToggleChanged(bool a_bIsOn) {
    PlaySound(TOGGLE_SFX_NAME);
    if (engine::Image* tick = m_refTermsAndConditionsCheckmarkImage.Get()) tick->GetGameObject()->SetActive(a_bIsOn);
    ToggleDoneButtonsInteractibility();
}

void DinoLoginUIHandler::OnEmailValueChanged(const std::string& /*a_strEmail*/) { ToggleDoneButtonsInteractibility(); }

// Lifts the panel relative to where it is, while OnEmailFieldDeselected puts it at the fixed
// position (0, 0). The two undo each other only if the panel rests at (0, 0): selecting then moves
// y from 0 to 250, and deselecting brings it back to 0.
void DinoLoginUIHandler::OnEmailFieldSelected(const std::string& /*a_strEmail*/) {
    if (engine::RectTransform* panel = m_refLoginPanel.Get()) {
        engine::Vector2 position = panel->AnchoredPosition();
        position.y += LOGIN_PANEL_RAISE_WHILE_TYPING;
        panel->SetAnchoredPosition(position);
    }
}

void DinoLoginUIHandler::OnEmailFieldDeselected(const std::string& /*a_strEmail*/) {
    if (engine::RectTransform* panel = m_refLoginPanel.Get()) panel->SetAnchoredPosition(engine::Vector2(0, 0));
}

}  // namespace Zentor::Dino
