/*
 * Waits for a network by polling on a timer and on each retry tap, and ends on the first success
 * or on the close button. Every way out passes through OnInternetResolved, which removes the popup
 * first and raises the matching handler event afterwards.
 */
#include "services/InternetNeededPopupUI.h"

#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "services/InternetNeededPopupHandler.h"

namespace Zentor::Dino {

void InternetNeededPopupUI::Describe(engine::TypeBuilder<InternetNeededPopupUI>& type) {
    type.Field("closeBtn", &InternetNeededPopupUI::closeBtn)
        .Field("retryBtn", &InternetNeededPopupUI::retryBtn)
        .Method("OnRetryClicked", &InternetNeededPopupUI::OnRetryClicked)
        .Method("OnCloseClicked", &InternetNeededPopupUI::OnCloseClicked)
        .Method("InternetFound", &InternetNeededPopupUI::InternetFound);
}

void InternetNeededPopupUI::Init(bool a_bShowCloseBtn) {
    if (engine::Button* close = closeBtn.Get()) {
        // Old listeners are cleared so that a second Init does not make one tap count twice.
        close->OnClick().RemoveAllListeners();
        close->GetGameObject()->SetActive(a_bShowCloseBtn);
        if (a_bShowCloseBtn) {
            close->OnClick().AddListener(this, &InternetNeededPopupUI::OnCloseClicked);
        }
    }
    if (engine::Button* retry = retryBtn.Get()) {
        retry->OnClick().RemoveAllListeners();
        retry->OnClick().AddListener(this, &InternetNeededPopupUI::OnRetryClicked);
    }
}

void InternetNeededPopupUI::Update() {
    // The time left over after a poll is dropped, not carried on. With frames of 0.5 s, the sixth
    // frame reaches 3 s and polls, and counting restarts from 0.
    m_fTimer += engine::Time::DeltaTime();
    if (m_fTimer < POLL_INTERVAL_SECONDS) return;
    m_fTimer = 0;
    if (Helper::IsInternetConnected()) OnInternetResolved(true);
}

void InternetNeededPopupUI::OnRetryClicked() {
    if (Helper::IsInternetConnected()) OnInternetResolved(true);
}

void InternetNeededPopupUI::OnCloseClicked() { OnInternetResolved(false); }

void InternetNeededPopupUI::InternetFound() { OnInternetResolved(true); }

void InternetNeededPopupUI::OnInternetResolved(bool a_bSuccess) {
    // A poll and a tap in the same frame must not end the popup twice.
    if (m_bIsResolved) return;
    m_bIsResolved = true;
    // A popup that is no longer the tracked one destroys only itself, so it cannot take down a
    // newer popup that replaced it.
    if (InternetNeededPopupHandler::internetNeededPopupUI() == this) {
        InternetNeededPopupHandler::RemoveInternetNeededPopupUI();
    } else {
        engine::Destroy(GetGameObject());
    }
    // Raised after the removal, so a subscriber may open a new popup without losing it. From here
    // on only the parameter and static events are used, no member of the destroyed popup.
    if (a_bSuccess) {
        InternetNeededPopupHandler::ConnectedToInternet.Invoke();
    } else {
        InternetNeededPopupHandler::CloseClicked.Invoke();
    }
}

}  // namespace Zentor::Dino
