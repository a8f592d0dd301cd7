#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Zentor::Dino {

// What the rating popup and the feedback form report to the manager that opened them. The
// manager is a component, so the popups hold it through a Ref.
class IDinoFeedbackManager : public engine::Component {
public:
    virtual ~IDinoFeedbackManager() = default;
    virtual void OnSubmitFeedback(const std::string& a_strFeedbackText, const std::string& a_strEmail) = 0;
    virtual void OnSubmitRating(int a_iRating) = 0;
    virtual void OnFeedbackPopupCloseClicked() = 0;
    virtual void OnRatingPopupCloseClicked() = 0;
};

}  // namespace Zentor::Dino
