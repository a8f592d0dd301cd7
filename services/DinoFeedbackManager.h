#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/IDinoFeedbackManager.h"

#include <memory>
#include <string>

namespace Mintaloom {
class MintaloomParentalManager;
}

namespace Zentor::Dino {

class DinoFeedbackUIHandler;
class DinoRatingUIHandler;

// Opens the rating popup and the feedback form for whoever made it (with std::make_shared)
// and reports how each ended; each popup is removed before its event is raised.
class DinoFeedbackManager : public IDinoFeedbackManager, public std::enable_shared_from_this<DinoFeedbackManager> {
public:
    // Feedback sent (true) or the form closed (false).
    engine::Event<bool> OnFeedbackFinished;
    // (true, rating > 3) after a rating, (false, false) after close.
    engine::Event<bool, bool> OnRatingFinished;

    bool m_bSkipParental = false;
    engine::Ref<engine::GameObject> m_refGOFeedbackUI;
    engine::Ref<DinoFeedbackUIHandler> feedbackUIHandler;
    engine::Ref<DinoRatingUIHandler> ratingUIHandler;
    std::shared_ptr<Mintaloom::MintaloomParentalManager> m_refParentalManager;
    // The submitted feedback and e-mail, kept while a gate stands before sending.
    std::string m_strFeedback;
    std::string m_strEmail;

    ~DinoFeedbackManager() override;

    void ShowRatingUI(bool a_bSkipParental);
    void ShowFeedbackUI(const std::string& a_strEmailToPrefill, bool a_bSkipParental);

    void OnSubmitFeedback(const std::string& a_strFeedbackText, const std::string& a_strEmail) override;
    void OnSubmitRating(int a_iRating) override;
    void OnFeedbackPopupCloseClicked() override;
    void OnRatingPopupCloseClicked() override;

    void RemoveRatingUI();
    void RemoveFeedbackUI();

private:
    void ShowParental();
    void ForgetParental();
    void OnParentalSolved();
    void OnParentalClosed();
    void SendFeedback();
    static void ReleaseUnusedAssets();

    int m_iParentalSolvedToken = 0;
    int m_iParentalClosedToken = 0;
};

}  // namespace Zentor::Dino
