/*
 * Runs the rating popup and the feedback form, from opening them to reporting how they ended. The
 * Show methods create a popup from its template and hand it this manager, and the popup answers
 * through the OnSubmit and Close methods. A rating ends at once, while feedback is stored first
 * and may wait for the parental gate before SendFeedback passes it to analytics and
 * DinoAPIManager. Refs to the open popups and the gate tell the methods what is still alive.
 */
#include "services/DinoFeedbackManager.h"

#include "core/DinoAppBrain.h"
#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/TemplateAsset.h"
#include "services/DinoAPIManager.h"
#include "services/DinoFeedbackUIHandler.h"
#include "services/DinoRatingUIHandler.h"
#include "services/MintaloomParentalManager.h"
#include "services/ServiceObject.h"

namespace Zentor::Dino {

DinoFeedbackManager* DinoFeedbackManager::Create() {
    return ServiceObject::Create<DinoFeedbackManager>("DinoFeedbackManager");
}

// The gate is held only by reference, so it has to be destroyed explicitly when this manager goes.
void DinoFeedbackManager::OnDestroy() { ForgetParental(); }

void DinoFeedbackManager::ReleaseUnusedAssets() {
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();
}

void DinoFeedbackManager::ShowRatingUI(bool a_bSkipParental) {
    m_bSkipParental = a_bSkipParental;
    if (ratingUIHandler.IsAlive()) {
        engine::Debug::LogWarning(
            "One instance of rating UI is already loaded. Unload that, or let it finish it work before you call me "
            "again");
        return;
    }
    engine::GameObject* popup = engine::Instantiate(DinoMiscConstants::DINO_RATING_TEMPLATE_NAME);
    if (popup == nullptr) return;
    DinoRatingUIHandler* handler = popup->GetComponent<DinoRatingUIHandler>();
    ratingUIHandler = engine::Ref<DinoRatingUIHandler>(handler);
    if (handler != nullptr) handler->Initialize(engine::Ref<IDinoFeedbackManager>(this));
}

void DinoFeedbackManager::ShowFeedbackUI(const std::string& a_strEmailToPrefill, bool a_bSkipParental) {
    m_bSkipParental = a_bSkipParental;
    // The guard watches the form's object rather than its handler, so a form whose template has no
    // handler still counts as open.
    if (m_refGOFeedbackUI.IsAlive()) {
        engine::Debug::LogWarning(
            "One instance of feedback UI is already loaded. Unload that, or let it finish it work before you call me "
            "again");
        return;
    }
    engine::GameObject* form = engine::Instantiate(DinoMiscConstants::DINO_FEEDBACK_TEMPLATE_NAME);
    if (form == nullptr) return;
    m_refGOFeedbackUI = engine::Ref<engine::GameObject>(form);
    DinoFeedbackUIHandler* handler = form->GetComponent<DinoFeedbackUIHandler>();
    feedbackUIHandler = engine::Ref<DinoFeedbackUIHandler>(handler);
    if (handler != nullptr) handler->Initialize(engine::Ref<IDinoFeedbackManager>(this), a_strEmailToPrefill);
}

void DinoFeedbackManager::OnSubmitRating(int a_iRating) {
    RemoveRatingUI();
    // The parental gate plays no part in ratings. A rating of 4 raises (true, true) and one of 3
    // raises (true, false).
    OnRatingFinished.Invoke(true, a_iRating > 3);
}

void DinoFeedbackManager::OnRatingPopupCloseClicked() {
    RemoveRatingUI();
    OnRatingFinished.Invoke(false, false);
}

void DinoFeedbackManager::OnSubmitFeedback(const std::string& a_strFeedbackText, const std::string& a_strEmail) {
    // Both texts are stored before the choice because the gate's answer carries no arguments;
    // SendFeedback reads them from the members on either path.
    m_strFeedback = a_strFeedbackText;
    m_strEmail = a_strEmail;
    if (m_bSkipParental) {
        SendFeedback();
        return;
    }
    ShowParental();
}

void DinoFeedbackManager::OnFeedbackPopupCloseClicked() {
    RemoveFeedbackUI();
    OnFeedbackFinished.Invoke(false);
}

// The request is handed over without a callback, so the true raised at the end means the feedback
// was passed on, not that the server accepted it. DinoAPIManager makes its further attempts after
// the form has gone.
void DinoFeedbackManager::SendFeedback() {
    AnalyticsDictionary properties;
    properties["email"] = m_strEmail;
    properties["feedback_text"] = m_strFeedback;
    Mintaloom::MintaloomAnalyticsManager::Track("Feedback", properties, true);
    DinoAPIManager::Instance()->RequestSendFeedbackAPI(m_strEmail, m_strFeedback);
    RemoveFeedbackUI();
    OnFeedbackFinished.Invoke(true);
}

void DinoFeedbackManager::ShowParental() {
    if (!m_refParentalManager.IsAlive()) m_refParentalManager = Mintaloom::MintaloomParentalManager::Create();
    // The gate may answer inside the call, and the answer forgets it.
    Mintaloom::MintaloomParentalManager* gate = m_refParentalManager.Get();
    // Both subscriptions have to be in place before ShowParental, or an answer given inside that
    // call would be missed.
    gate->ParentalSolved.Subscribe(this, &DinoFeedbackManager::OnParentalSolved);
    gate->ParentalClosed.Subscribe(this, &DinoFeedbackManager::OnParentalClosed);
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), true, false, true);
}

void DinoFeedbackManager::ForgetParental() { ServiceObject::Destroy(m_refParentalManager); }

void DinoFeedbackManager::OnParentalSolved() {
    // The gate is dropped before sending, so listeners to OnFeedbackFinished run when this manager
    // no longer holds one.
    ForgetParental();
    SendFeedback();
}

// No event is raised and the form stays open with the feedback unsent; submitting again creates a
// new gate.
void DinoFeedbackManager::OnParentalClosed() { ForgetParental(); }

void DinoFeedbackManager::RemoveRatingUI() {
    if (DinoRatingUIHandler* handler = ratingUIHandler.Get()) engine::Destroy(handler->GetGameObject());
    // Clearing the reference at once lets a listener to the event that follows open a new popup
    // without being stopped by the guard in ShowRatingUI.
    ratingUIHandler.Reset();
    ReleaseUnusedAssets();
}

void DinoFeedbackManager::RemoveFeedbackUI() {
    if (engine::GameObject* form = m_refGOFeedbackUI.Get()) engine::Destroy(form);
    // Both references belong to the same form and are cleared together; ShowFeedbackUI tests only
    // the first.
    m_refGOFeedbackUI.Reset();
    feedbackUIHandler.Reset();
    ReleaseUnusedAssets();
}

}  // namespace Zentor::Dino
