#pragma once

#include "engine/core/Event.h"

namespace Zentor::Dino {

class InternetNeededPopupUI;

// The popup shown while a flow needs the network (the content sync, the login). It ends
// once: with a network found, or by its close button.
class InternetNeededPopupHandler {
public:
    // Raised by the popup, once, after it is removed; subscribers remove themselves.
    static inline engine::Event<InternetNeededPopupUI> ConnectedToInternet;
    static inline engine::Event<InternetNeededPopupUI> CloseClicked;

    // Removes an open popup and opens a new one, with a close button only when asked.
    static void ShowInternetNeededPopup(bool a_bShowBackButton);
    // Destroys the open popup and forgets it; nothing when none.
    static void RemoveInternetNeededPopupUI();
    // The open popup, or null.
    static InternetNeededPopupUI* internetNeededPopupUI();
};

}  // namespace Zentor::Dino
