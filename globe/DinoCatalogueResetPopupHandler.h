#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace Zentor::Dino {

// The popup that asks whether the whole catalogue should be locked again.
class DinoCatalogueResetPopupHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoCatalogueResetPopupHandler>& type);

    engine::Event<DinoCatalogueResetPopupHandler> OnResetAllClicked;
    engine::Event<DinoCatalogueResetPopupHandler> OnCloseClicked;

    // Bound to the popup's two buttons.
    void OnResetAllBtnClicked();
    void OnCloseBtnClicked();
};

}  // namespace Zentor::Dino
