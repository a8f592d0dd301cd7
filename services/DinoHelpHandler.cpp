/*
 * Keeps one help popup at most, choosing its template by aspect ratio and holding the reference by
 * which it is found and removed.
 */
#include "services/DinoHelpHandler.h"

#include "core/Helper.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateAsset.h"
#include "services/DinoHelpUI.h"

namespace Zentor::Dino {

// Created on first use, so it does not depend on the order of static initialisation. Returned by
// reference because callers assign and reset it.
engine::Ref<DinoHelpUI>& DinoHelpHandler::m_refHelpUI() {
    static engine::StaticState<engine::Ref<DinoHelpUI>> helpUI;
    return *helpUI;
}

DinoHelpUI* DinoHelpHandler::HelpUI() { return m_refHelpUI().Get(); }

void DinoHelpHandler::ShowHelpUI(bool skipParental, bool openLinksOnClick) {
    RemoveHelpUI();
    // A ratio of 16:9, about 1.78, takes the phone template; 4:3, about 1.33, takes the other.
    const std::string& templateName = Helper::GetAspectRatio() >= 1.6f ? DINO_HELP_POPUP_UI_TEMPLATE_NAME_PHONE
                                                                       : DINO_HELP_POPUP_UI_TEMPLATE_NAME_IPAD;
    engine::GameObject* popup = engine::Instantiate(templateName);
    if (popup == nullptr) return;
    DinoHelpUI* helpUI = popup->GetComponent<DinoHelpUI>();
    if (helpUI == nullptr) {
        // Left alive, this popup would stay open with no reference for RemoveHelpUI to destroy it
        // by.
        engine::Destroy(popup);
        return;
    }
    m_refHelpUI() = engine::Ref<DinoHelpUI>(helpUI);
    helpUI->Init(skipParental, openLinksOnClick);
}

void DinoHelpHandler::RemoveHelpUI() {
    if (DinoHelpUI* helpUI = m_refHelpUI().Get()) engine::Destroy(helpUI->GetGameObject());
    m_refHelpUI().Reset();
}

}  // namespace Zentor::Dino
