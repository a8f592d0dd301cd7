#include "globe/DinoCatalogueResetPopupHandler.h"

namespace Zentor::Dino {

void DinoCatalogueResetPopupHandler::OnResetAllBtnClicked() { OnResetAllClicked.Invoke(); }

void DinoCatalogueResetPopupHandler::OnCloseBtnClicked() { OnCloseClicked.Invoke(); }

}  // namespace Zentor::Dino
