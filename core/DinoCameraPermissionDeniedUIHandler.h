#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Zentor::Dino {

// The camera-permission popup's two buttons.
class DinoCameraPermissionDeniedUIHandler : public engine::Component {
public:
    engine::Event<> OnAllowClicked;
    engine::Event<> OnNotNowClicked;

    void OnAllowBtnClicked();
    void OnNotNowBtnClicked();
};

}  // namespace Zentor::Dino
