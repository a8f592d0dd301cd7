#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Button;
}

namespace Zentor::Dino {

// The internet-needed popup: asks the platform for a network every 3 s and on retry, and
// resolves once, with the network found or by its close button.
class InternetNeededPopupUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InternetNeededPopupUI>& type);

    static constexpr float POLL_INTERVAL_SECONDS = 3;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> retryBtn;
    // Seconds since the last poll.
    float m_fTimer = 0;

    // The close button is shown, and wired, only when asked; retry always is.
    void Init(bool a_bShowCloseBtn);

    void OnRetryClicked();
    void OnCloseClicked();
    // Resolves as if a network had been found.
    void InternetFound();
    void OnInternetResolved(bool a_bSuccess);

    void Update() override;

private:
    bool m_bIsResolved = false;
};

}  // namespace Zentor::Dino
