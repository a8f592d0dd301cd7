#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/IDinoFeedbackManager.h"

#include <string>

namespace Zentor::Dino {

// The feedback form: a text and an e-mail address, checked before they are handed on.
class DinoFeedbackUIHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoFeedbackUIHandler>& type);

    // Fixed English texts, as the form has always shown them.
    static inline const std::string INCORRECT_FORMAT_TEXT = "Incorrect format";
    static inline const std::string FEEDBACK_EMPTY_TEXT = "Feedback cannot be empty";
    static inline const std::string FEEDBACK_ERROR_SFX_NAME = "feedback-email-error";

    // Set in the template.
    engine::Ref<engine::InputField> m_refFeedbackInputField;
    engine::Ref<engine::InputField> m_refEmailInputField;
    engine::Ref<engine::GameObject> m_refFeedbackErrorBorder;
    engine::Ref<engine::GameObject> m_refEmailErrorBorder;
    engine::Ref<engine::GameObject> m_refErrorHolder;
    engine::Ref<engine::Text> m_refErrorText;

    void Awake() override;
    // A prefilled address is locked; an empty one leaves the field editable.
    void Initialize(engine::Ref<IDinoFeedbackManager> a_refManager, const std::string& a_strEmailToPrefill);

    // Bound to the form's buttons.
    void OnSubmitClicked();
    void OnCloseClicked();

    // Only spaces (U+0020) count as blank.
    static bool IsFeedbackEmpty(const std::string& a_strFeedback);

private:
    void CheckAndShowErrors(bool a_bIsEmailValid, bool a_bIsFeedbackEmpty);
    std::string FeedbackText() const;
    std::string EmailText() const;
    IDinoFeedbackManager* TakeManager();
    static void PlayErrorSound();
    static void PlayButtonClick();

    engine::Ref<IDinoFeedbackManager> m_refManager;
};

}  // namespace Zentor::Dino
