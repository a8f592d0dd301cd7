/*
 * Keeps track of the one internet popup that may be open and carries the events that announce its
 * end. Showing replaces any open popup, and the popup itself calls back here to be removed before
 * it raises one of the events.
 */
#include "services/InternetNeededPopupHandler.h"

#include "core/DinoMiscConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/TemplateAsset.h"
#include "services/InternetNeededPopupUI.h"

namespace Zentor::Dino {
namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are initialized.
engine::Ref<InternetNeededPopupUI>& Popup() {
    static engine::StaticState<engine::Ref<InternetNeededPopupUI>> popup;
    return *popup;
}

const engine::StaticReset kConnectedToInternet(InternetNeededPopupHandler::ConnectedToInternet);
const engine::StaticReset kCloseClicked(InternetNeededPopupHandler::CloseClicked);

}  // namespace

InternetNeededPopupUI* InternetNeededPopupHandler::internetNeededPopupUI() { return Popup().Get(); }

void InternetNeededPopupHandler::ShowInternetNeededPopup(bool a_bShowBackButton) {
    RemoveInternetNeededPopupUI();
    engine::GameObject* popup = engine::Instantiate(DinoMiscConstants::INTERNET_NEEDED_TO_PLAY_POPUP_TEMPLATE_NAME);
    InternetNeededPopupUI* ui = popup != nullptr ? popup->GetComponentInChildren<InternetNeededPopupUI>(true) : nullptr;
    // On this path no event is raised, so a caller waiting for one hears nothing; a half-built
    // popup is destroyed.
    if (ui == nullptr) {
        engine::Debug::LogError("[InternetNeededPopupHandler/ShowInternetNeededPopup] : The popup could not be opened");
        if (popup != nullptr) engine::Destroy(popup);
        return;
    }
    Popup() = engine::Ref<InternetNeededPopupUI>(ui);
    ui->Init(a_bShowBackButton);
}

void InternetNeededPopupHandler::RemoveInternetNeededPopupUI() {
    // The root object goes, not just the component, so the whole popup disappears.
    if (InternetNeededPopupUI* ui = Popup().Get()) engine::Destroy(ui->GetGameObject());
    Popup().Reset();
}

}  // namespace Zentor::Dino
