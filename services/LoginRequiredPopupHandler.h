#pragma once

#include "core/LoginRequiredReason.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Zentor::Dino {

// The login-required popup: a picture for the locked feature, a close and a login button.
class LoginRequiredPopupHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LoginRequiredPopupHandler>& type);

    engine::Event<LoginRequiredPopupHandler> OnCloseClicked;
    engine::Event<LoginRequiredPopupHandler> OnLoginNowClicked;

    // Set in the template.
    engine::Ref<engine::Image> m_refTopImage;

    // The feature's picture; any other reason keeps the template's one.
    void Init(LoginRequiredReason reason);

    // Bound to the popup's buttons.
    void OnCloseButtonClicked();
    void OnLoginNowButtonClicked();
};

}  // namespace Zentor::Dino
