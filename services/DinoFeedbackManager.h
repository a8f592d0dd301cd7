#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/IDinoFeedbackManager.h"

#include <string>

namespace Mintaloom {
class MintaloomParentalManager;
}

namespace Zentor::Dino {

class DinoFeedbackUIHandler;
class DinoRatingUIHandler;

// Opens the rating popup and the feedback form for whoever made it (with Create, holding it
// through a Ref) and reports how each ended; each popup is removed before its event is raised.
class DinoFeedbackManager : public IDinoFeedbackManager {
public:
    // On an object of its own, kept across loads; destroying that object ends it.
    static DinoFeedbackManager* Create();

    // Feedback sent (true) or the form closed (false).
    engine::Event<DinoFeedbackManager, bool> OnFeedbackFinished;
    // (true, rating > 3) after a rating, (false, false) after close.
    engine::Event<DinoFeedbackManager, bool, bool> OnRatingFinished;

    bool m_bSkipParental = false;
    engine::Ref<engine::GameObject> m_refGOFeedbackUI;
    engine::Ref<DinoFeedbackUIHandler> feedbackUIHandler;
    engine::Ref<DinoRatingUIHandler> ratingUIHandler;
    engine::Ref<Mintaloom::MintaloomParentalManager> m_refParentalManager;
    // The submitted feedback and e-mail, kept while a gate stands before sending.
    std::string m_strFeedback;
    std::string m_strEmail;

    void OnDestroy() override;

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
};

}  // namespace Zentor::Dino
