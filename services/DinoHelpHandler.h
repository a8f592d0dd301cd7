#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Zentor::Dino {

class DinoHelpUI;

// Opens the help popup with the support contacts; one at a time.
class DinoHelpHandler {
public:
    static inline const std::string DINO_HELP_POPUP_UI_TEMPLATE_NAME_PHONE = "dino-help-ui-popup-phone";
    static inline const std::string DINO_HELP_POPUP_UI_TEMPLATE_NAME_IPAD = "dino-help-ui-popup-ipad";

    // Replaces an open popup. `skipParental` opens a contact's link without a gate;
    // without `openLinksOnClick` the contacts do nothing.
    static void ShowHelpUI(bool skipParental, bool openLinksOnClick);
    static void RemoveHelpUI();
    static void OnCloseClicked() { RemoveHelpUI(); }
    // The open popup, or null.
    static DinoHelpUI* HelpUI();

private:
    static engine::Ref<DinoHelpUI>& m_refHelpUI();
};

}  // namespace Zentor::Dino
