/*
 * Turns the popup's two button presses into events and does nothing else: locking the catalogue
 * again and closing the popup are left to the listeners of those events.
 */
#include "globe/DinoCatalogueResetPopupHandler.h"

#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void DinoCatalogueResetPopupHandler::Describe(engine::TypeBuilder<DinoCatalogueResetPopupHandler>& type) {
    type.Method("OnResetAllBtnClicked", &DinoCatalogueResetPopupHandler::OnResetAllBtnClicked)
        .Method("OnCloseBtnClicked", &DinoCatalogueResetPopupHandler::OnCloseBtnClicked);
}

void DinoCatalogueResetPopupHandler::OnResetAllBtnClicked() { OnResetAllClicked.Invoke(); }

void DinoCatalogueResetPopupHandler::OnCloseBtnClicked() { OnCloseClicked.Invoke(); }

}  // namespace Zentor::Dino
