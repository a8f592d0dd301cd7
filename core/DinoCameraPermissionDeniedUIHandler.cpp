#include "core/DinoCameraPermissionDeniedUIHandler.h"

namespace Zentor::Dino {

void DinoCameraPermissionDeniedUIHandler::OnAllowBtnClicked() { OnAllowClicked.Invoke(); }

void DinoCameraPermissionDeniedUIHandler::OnNotNowBtnClicked() { OnNotNowClicked.Invoke(); }

}  // namespace Zentor::Dino
