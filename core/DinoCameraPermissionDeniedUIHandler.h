/*
 * Separates the popup from what its buttons cause: the click methods are bound to the buttons,
 * while code that shows the popup listens to the two public events.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace Zentor::Dino {

// The camera-permission popup's two buttons.
class DinoCameraPermissionDeniedUIHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoCameraPermissionDeniedUIHandler>& type);

    engine::Event<DinoCameraPermissionDeniedUIHandler> OnAllowClicked;
    engine::Event<DinoCameraPermissionDeniedUIHandler> OnNotNowClicked;

    void OnAllowBtnClicked();
    void OnNotNowBtnClicked();
};

}  // namespace Zentor::Dino
