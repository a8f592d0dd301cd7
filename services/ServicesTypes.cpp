#include "services/ServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "services/DeveloperOptionsManager.h"
#include "services/DinoAPIManager.h"
#include "services/DinoFeedbackUIHandler.h"
#include "services/DinoParentalDinoItem.h"
#include "services/DinoParentalUIHandler.h"
#include "services/DinoRatingUIHandler.h"
#include "services/GameSelection.h"

using namespace Zentor::Dino;

void RegisterServicesTypes(engine::TypeRegistry& a_refRegistry) {
    a_refRegistry.Add<DinoAPIManager>("DinoAPIManager").Field("m_fRequestTimeOut", &DinoAPIManager::m_fRequestTimeOut);

    // Items first: the screen's list names them.
    a_refRegistry.Add<DinoParentalDinoItem>("DinoParentalDinoItem")
        .Field("m_iDinoItemIndex", &DinoParentalDinoItem::m_iDinoItemIndex)
        .Field("m_refSelectionImage", &DinoParentalDinoItem::m_refSelectionImage)
        .Field("m_refRadialTimerImage", &DinoParentalDinoItem::m_refRadialTimerImage)
        .Method("OnPointerDown", &DinoParentalDinoItem::OnPointerDown)
        .Method("OnPointerUp", &DinoParentalDinoItem::OnPointerUp)
        .Method("RequestConvertToWrongAndReset", &DinoParentalDinoItem::RequestConvertToWrongAndReset)
        .Method("TurnGreen", &DinoParentalDinoItem::TurnGreen);

    a_refRegistry.Add<DinoParentalUIHandler>("DinoParentalUIHandler")
        .Field("m_refCloseButton", &DinoParentalUIHandler::m_refCloseButton)
        .Field("m_lstDinoParentalDinoItems", &DinoParentalUIHandler::m_lstDinoParentalDinoItems)
        .Field("m_lstIndexesToPressTogether", &DinoParentalUIHandler::m_lstIndexesToPressTogether)
        .Field("m_refSkipBtn", &DinoParentalUIHandler::m_refSkipBtn)
        .Method("OnCloseClickedInUI", &DinoParentalUIHandler::OnCloseClickedInUI)
        .Method("OnSkipClicked", &DinoParentalUIHandler::OnSkipClicked)
        .Method("OnHelpButtonClicked", &DinoParentalUIHandler::OnHelpButtonClicked);

    a_refRegistry.Add<DinoRatingUIHandler>("DinoRatingUIHandler")
        .Field("submitBtn", &DinoRatingUIHandler::submitBtn)
        .Field("closeBtn", &DinoRatingUIHandler::closeBtn)
        .Field("ratingStarsParent", &DinoRatingUIHandler::ratingStarsParent)
        .Field("titleText", &DinoRatingUIHandler::titleText)
        .Method("OnRatingClick", &DinoRatingUIHandler::OnRatingClick)
        .Method("OnSubmitButtonClicked", &DinoRatingUIHandler::OnSubmitButtonClicked)
        .Method("OnCloseButtonClicked", &DinoRatingUIHandler::OnCloseButtonClicked)
        .Method("SetSubmitButtonState", &DinoRatingUIHandler::SetSubmitButtonState);

    a_refRegistry.Add<DinoFeedbackUIHandler>("DinoFeedbackUIHandler")
        .Field("m_refFeedbackInputField", &DinoFeedbackUIHandler::m_refFeedbackInputField)
        .Field("m_refEmailInputField", &DinoFeedbackUIHandler::m_refEmailInputField)
        .Field("m_refFeedbackErrorBorder", &DinoFeedbackUIHandler::m_refFeedbackErrorBorder)
        .Field("m_refEmailErrorBorder", &DinoFeedbackUIHandler::m_refEmailErrorBorder)
        .Field("m_refErrorHolder", &DinoFeedbackUIHandler::m_refErrorHolder)
        .Field("m_refErrorText", &DinoFeedbackUIHandler::m_refErrorText)
        .Method("OnSubmitClicked", &DinoFeedbackUIHandler::OnSubmitClicked)
        .Method("OnCloseClicked", &DinoFeedbackUIHandler::OnCloseClicked);

    a_refRegistry.Add<DeveloperOptionsManager>("DeveloperOptionsManager")
        .Method("OnLockModeLandClicked", &DeveloperOptionsManager::OnLockModeLandClicked)
        .Method("OnLockModeWaterClicked", &DeveloperOptionsManager::OnLockModeWaterClicked)
        .Method("OnDebugStoryModeToggled", &DeveloperOptionsManager::OnDebugStoryModeToggled)
        .Method("OnClearPrefsAndsRestart", &DeveloperOptionsManager::OnClearPrefsAndsRestart);

    a_refRegistry.Add<GameSelection>("GameSelection")
        .Field("currentGameObjName", &GameSelection::currentGameObjName)
        .Field("gameSelectionObjs", &GameSelection::gameSelectionObjs)
        .Field("iOSDownloadLinks", &GameSelection::iOSDownloadLinks)
        .Field("androidDownloadLinks", &GameSelection::androidDownloadLinks)
        .Method("OnPlayNowClick", &GameSelection::OnPlayNowClick)
        .Method("OnDownloadClick", &GameSelection::OnDownloadClick);
}
