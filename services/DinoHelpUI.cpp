/*
 * Turns a click on a contact into an opened link, directly or after a parental gate. The contact
 * handlers meet in OnContactClicked, which records the wanted action; TakeAction reads that
 * record, either at once or when the gate reports that it was solved. Init sets the two flags that
 * choose between these paths. The popup creates its own gate and drops it on either answer and
 * when the popup itself is destroyed.
 */
#include "services/DinoHelpUI.h"

#include "core/AudioManager.h"
#include "core/DinoMiscConstants.h"
#include "core/GameConfig.h"
#include "engine/device/Links.h"
#include "engine/scene/FieldCodec.h"
#include "services/DinoHelpHandler.h"
#include "services/MintaloomParentalManager.h"
#include "services/ServiceObject.h"

namespace Zentor::Dino {

void DinoHelpUI::Describe(engine::TypeBuilder<DinoHelpUI>& type) {
    type.Field("m_refHelpCanvas", &DinoHelpUI::m_refHelpCanvas)
        .Field("m_bSkipParenntal", &DinoHelpUI::m_bSkipParenntal)
        .Field("m_bOpenLinksOnClick", &DinoHelpUI::m_bOpenLinksOnClick)
        .Method("OnEmailClicked", &DinoHelpUI::OnEmailClicked)
        .Method("OnUSNumberClicked", &DinoHelpUI::OnUSNumberClicked)
        .Method("OnINNumberClicked", &DinoHelpUI::OnINNumberClicked)
        .Method("OnCloseClicked", &DinoHelpUI::OnCloseClicked);
}

void DinoHelpUI::Init(bool a_bSkipParental, bool a_bOpenLinksOnClick) {
    m_bSkipParenntal = a_bSkipParental;
    m_bOpenLinksOnClick = a_bOpenLinksOnClick;
}

// Takes an open gate down too, so it does not stay up to answer a popup that is gone.
void DinoHelpUI::OnDestroy() { DropParental(); }

void DinoHelpUI::OnEmailClicked() { OnContactClicked(AfterParentalActions::Email); }

void DinoHelpUI::OnUSNumberClicked() { OnContactClicked(AfterParentalActions::USPhone); }

void DinoHelpUI::OnINNumberClicked() { OnContactClicked(AfterParentalActions::INPhone); }

void DinoHelpUI::OnCloseClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    // Goes through the handler so that its reference is cleared as well. It comes last because it
    // destroys the popup this method belongs to.
    DinoHelpHandler::RemoveHelpUI();
}

void DinoHelpUI::OnContactClicked(AfterParentalActions a_eAction) {
    if (!m_bOpenLinksOnClick) return;
    // Recorded before either path, since TakeAction has no argument. Another contact clicked while
    // the gate is open replaces this one.
    ActionToTakeAfterParental = a_eAction;
    if (m_bSkipParenntal) {
        TakeAction();
        return;
    }
    if (!m_refParentalManager.IsAlive()) m_refParentalManager = Mintaloom::MintaloomParentalManager::Create();
    Mintaloom::MintaloomParentalManager* gate = m_refParentalManager.Get();
    gate->ParentalSolved.Subscribe(this, &DinoHelpUI::OnParentalSolved);
    gate->ParentalClosed.Subscribe(this, &DinoHelpUI::OnParentalClosed);
    // With a back button and without skipping: the case where the gate is skipped has already
    // returned above.
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), true, false, true);
    if (engine::Canvas* canvas = m_refHelpCanvas.Get()) canvas->SetSortingOrder(CANVAS_ORDER_WHILE_PARENTAL_SHOWN);
}

void DinoHelpUI::TakeAction() {
    switch (ActionToTakeAfterParental) {
        case AfterParentalActions::Email: engine::Links::OpenURL(GameConfig::MailToSupport); break;
        case AfterParentalActions::USPhone: engine::Links::OpenURL(GameConfig::PhoneUS); break;
        case AfterParentalActions::INPhone: engine::Links::OpenURL(GameConfig::PhoneIN); break;
        // None and GoToStore open nothing.
        default: break;
    }
}

void DinoHelpUI::OnParentalSolved() {
    // The gate is dropped before the link opens, so it is no longer up when the user returns from
    // the mail or phone app.
    DropParental();
    TakeAction();
}

// The recorded action is not run; the next click overwrites it.
void DinoHelpUI::OnParentalClosed() { DropParental(); }

void DinoHelpUI::DropParental() { ServiceObject::Destroy(m_refParentalManager); }

}  // namespace Zentor::Dino
