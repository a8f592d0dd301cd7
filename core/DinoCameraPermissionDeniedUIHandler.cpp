/*
 * Passes the popup's button clicks on as events. Describe makes both click methods bindable by
 * name, and each one only invokes its event, leaving the response to the subscribers.
 */
#include "core/DinoCameraPermissionDeniedUIHandler.h"

#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void DinoCameraPermissionDeniedUIHandler::Describe(engine::TypeBuilder<DinoCameraPermissionDeniedUIHandler>& type) {
    type.Method("OnAllowBtnClicked", &DinoCameraPermissionDeniedUIHandler::OnAllowBtnClicked)
        .Method("OnNotNowBtnClicked", &DinoCameraPermissionDeniedUIHandler::OnNotNowBtnClicked);
}

void DinoCameraPermissionDeniedUIHandler::OnAllowBtnClicked() { OnAllowClicked.Invoke(); }

void DinoCameraPermissionDeniedUIHandler::OnNotNowBtnClicked() { OnNotNowClicked.Invoke(); }

}  // namespace Zentor::Dino
