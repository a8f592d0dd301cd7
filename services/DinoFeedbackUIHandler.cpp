/*
 * Checks a filled-in form on submit and either passes its text and address to the manager or shows
 * what is wrong. OnSubmitClicked collects both verdicts before acting, and CheckAndShowErrors
 * turns them into texts and borders. Both button handlers reach the manager through TakeManager,
 * which destroys the form when the manager is gone. Initialize therefore has to run before a
 * button is used: without a manager, closing or a valid submit just removes the form.
 */
#include "services/DinoFeedbackUIHandler.h"

#include "core/AudioManager.h"
#include "core/Helper.h"
#include "core/TextLocalizationExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"

namespace Zentor::Dino {

void DinoFeedbackUIHandler::Describe(engine::TypeBuilder<DinoFeedbackUIHandler>& type) {
    type.Field("m_refFeedbackInputField", &DinoFeedbackUIHandler::m_refFeedbackInputField)
        .Field("m_refEmailInputField", &DinoFeedbackUIHandler::m_refEmailInputField)
        .Field("m_refFeedbackErrorBorder", &DinoFeedbackUIHandler::m_refFeedbackErrorBorder)
        .Field("m_refEmailErrorBorder", &DinoFeedbackUIHandler::m_refEmailErrorBorder)
        .Field("m_refErrorHolder", &DinoFeedbackUIHandler::m_refErrorHolder)
        .Field("m_refErrorText", &DinoFeedbackUIHandler::m_refErrorText)
        .Method("OnSubmitClicked", &DinoFeedbackUIHandler::OnSubmitClicked)
        .Method("OnCloseClicked", &DinoFeedbackUIHandler::OnCloseClicked);
}

// The error parts start hidden whatever state the template gives them; only CheckAndShowErrors
// switches them on.
void DinoFeedbackUIHandler::Awake() {
    if (engine::GameObject* border = m_refFeedbackErrorBorder.Get()) border->SetActive(false);
    if (engine::GameObject* border = m_refEmailErrorBorder.Get()) border->SetActive(false);
    if (engine::GameObject* holder = m_refErrorHolder.Get()) holder->SetActive(false);
    TextLocalizationExtension::AddDynamicLocalizationText(m_refErrorText.Get());
}

// The field is written for an empty address too, so leftover text is cleared and the read-only
// state is lifted again.
void DinoFeedbackUIHandler::Initialize(engine::Ref<IDinoFeedbackManager> a_refManager,
                                       const std::string& a_strEmailToPrefill) {
    m_refManager = a_refManager;
    if (engine::InputField* email = m_refEmailInputField.Get()) {
        email->SetText(a_strEmailToPrefill);
        email->SetReadOnly(!a_strEmailToPrefill.empty());
    }
}

// npos comes back both for an empty string and for one made of spaces, so "" and "   " are empty,
// while a lone tab or line break passes as feedback.
bool DinoFeedbackUIHandler::IsFeedbackEmpty(const std::string& a_strFeedback) {
    return a_strFeedback.find_first_not_of(' ') == std::string::npos;
}

// A missing field reads as an empty string, which IsFeedbackEmpty then rejects, so the submit ends
// in the error display.
std::string DinoFeedbackUIHandler::FeedbackText() const {
    const engine::InputField* field = m_refFeedbackInputField.Get();
    return field != nullptr ? field->GetText() : std::string();
}

std::string DinoFeedbackUIHandler::EmailText() const {
    const engine::InputField* field = m_refEmailInputField.Get();
    return field != nullptr ? field->GetText() : std::string();
}

// Null means the form has just been destroyed, so callers test the result and leave the form alone
// after that. The reference itself is kept: a second call gives the same manager while it lives.
IDinoFeedbackManager* DinoFeedbackUIHandler::TakeManager() {
    IDinoFeedbackManager* manager = m_refManager.Get();
    if (manager == nullptr) engine::Destroy(GetGameObject());
    return manager;
}

void DinoFeedbackUIHandler::PlayErrorSound() {
    AudioManager* audio = AudioManager::Instance.Get();
    auto clip = engine::Resources::Load<engine::AudioClip>(FEEDBACK_ERROR_SFX_NAME);
    if (audio != nullptr && clip != nullptr) audio->PlaySFXAudio(clip, 1, false, false);
}

void DinoFeedbackUIHandler::PlayButtonClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

void DinoFeedbackUIHandler::OnSubmitClicked() {
    // Local copies, so the strings passed to the manager stay valid even if the form is closed
    // during that call.
    std::string feedback = FeedbackText();
    std::string email = EmailText();
    bool isEmpty = IsFeedbackEmpty(feedback);
    bool isEmailValid = Helper::VerifyEmailAddress(email);
    if (isEmpty) {
        engine::Debug::LogWarning("Feedback is empty");
        PlayErrorSound();
        // The address was checked before this branch, so one submit can mark both fields: feedback
        // "  " with a malformed address turns on both borders.
        CheckAndShowErrors(isEmailValid, isEmpty);
        return;
    }
    if (isEmailValid) {
        engine::Debug::Log("Good to go");
        PlayButtonClick();
        if (auto* manager = TakeManager()) manager->OnSubmitFeedback(feedback, email);
        return;
    }
    engine::Debug::LogWarning("Email is in incorrect format");
    PlayErrorSound();
    CheckAndShowErrors(isEmailValid, isEmpty);
}

// One text line serves both errors. The empty-feedback message is written second and so wins when
// both apply. Borders are set on or off each time, so a corrected field loses its border on the
// next failed submit: with a valid address and no feedback, the e-mail border goes off, the
// feedback border and the holder come on.
void DinoFeedbackUIHandler::CheckAndShowErrors(bool a_bIsEmailValid, bool a_bIsFeedbackEmpty) {
    engine::Text* errorText = m_refErrorText.Get();
    if (!a_bIsEmailValid && errorText != nullptr) errorText->SetText(INCORRECT_FORMAT_TEXT);
    if (engine::GameObject* border = m_refEmailErrorBorder.Get()) border->SetActive(!a_bIsEmailValid);
    if (a_bIsFeedbackEmpty && errorText != nullptr) errorText->SetText(FEEDBACK_EMPTY_TEXT);
    if (engine::GameObject* border = m_refFeedbackErrorBorder.Get()) border->SetActive(a_bIsFeedbackEmpty);
    if (engine::GameObject* holder = m_refErrorHolder.Get()) holder->SetActive(!a_bIsEmailValid || a_bIsFeedbackEmpty);
}

void DinoFeedbackUIHandler::OnCloseClicked() {
    // Played before TakeManager, so the click sounds even when the manager is gone and the form is
    // only destroyed.
    PlayButtonClick();
    if (auto* manager = TakeManager()) manager->OnFeedbackPopupCloseClicked();
}

}  // namespace Zentor::Dino
