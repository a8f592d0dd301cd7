/*
 * Moves between the catalogue's grid, detail panel, reset popup and parental gate, and holds a
 * reference to each while it is up. A tapped tile arrives in OnSelectDino, which leads to the
 * login popup, the find step or the detail panel. A reset goes from the popup to the gate, and
 * only a solved gate clears the catalogue data and rebuilds the grid. Grid, panel and popup come
 * from phone or iPad templates, and an instance that lacks the expected component is destroyed
 * again with a warning.
 */
#include "globe/DinoCatalogueView.h"

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/DinoGameController.h"
#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/DinoCatalogueController.h"
#include "globe/DinoCatalogueItemDetailView.h"
#include "globe/DinoCatalogueResetPopupHandler.h"
#include "globe/DinoCatalogueSelectionUIView.h"
#include "globe/DinoDineController.h"
#include "globe/LoadCatalogueData.h"
#include "services/DinoLoginHandler.h"
#include "services/MintaloomParentalManager.h"
#include "services/ServiceObject.h"

namespace Zentor::Dino {
namespace {

const engine::StaticReset kParentalManager(DinoCatalogueView::m_refParentalManager);

// The 1.6 limit matches the one that picks the tile templates in DinoCatalogueSelectionUIView.cpp.
// Change both together, or a grid of one shape is filled with tiles of the other.
bool IsPhoneShaped() { return Helper::GetAspectRatio() >= 1.6f; }

}  // namespace

void DinoCatalogueView::Describe(engine::TypeBuilder<DinoCatalogueView>& type) {
    type.Field("catalogueUIParent", &DinoCatalogueView::catalogueUIParent)
        .Method("ShowCatalogueSelectionUI", &DinoCatalogueView::ShowCatalogueSelectionUI)
        .Method("OnResetButtonClicked", &DinoCatalogueView::OnResetButtonClicked)
        .Method("ShowResetConfirmationUI", &DinoCatalogueView::ShowResetConfirmationUI)
        .Method("RemoveResetAllPopupHandler", &DinoCatalogueView::RemoveResetAllPopupHandler);
}

void DinoCatalogueView::SetupDinoCatalogueView(DinoCatalogueController* a_refController) {
    dinoCatalogueController = engine::Ref<DinoCatalogueController>(a_refController);
    ShowCatalogueSelectionUI();
    // PlayIntroAudio keeps its own once-per-run flag, so it can be asked for on every setup.
    if (DinoDineController* state = DinoDineController::Instance.Get()) state->PlayIntroAudio();
}

void DinoCatalogueView::ShowCatalogueSelectionUI() {
    // A live grid is kept as it is, so coming back from the detail panel neither rebuilds the
    // tiles nor loads the template again.
    if (!dinoCatalogueSelectionUIView.IsAlive()) {
        const std::string& name = IsPhoneShaped() ? GRID_TEMPLATE_NAME_PHONE : GRID_TEMPLATE_NAME_IPAD;
        auto asset = LoadCatalogueData::LoadCatalogueUIElement(name);
        engine::GameObject* parent = catalogueUIParent.Get();
        engine::GameObject* grid =
            asset != nullptr ? engine::Instantiate(asset, parent != nullptr ? parent->GetTransform() : nullptr) : nullptr;
        auto* view = grid != nullptr ? grid->GetComponent<DinoCatalogueSelectionUIView>() : nullptr;
        if (view == nullptr) {
            engine::Debug::LogWarning("WWWWWWWWWW :: [DinoCatalogueView/ShowCatalogueSelectionUI] : No grid from : " +
                                      name);
            if (grid != nullptr) engine::Destroy(grid);
        } else {
            // The reference is stored before the init call, because that call runs the whole first
            // build and this view should already know its grid by then.
            dinoCatalogueSelectionUIView = engine::Ref<DinoCatalogueSelectionUIView>(view);
            view->InitCatalogueSelectionUIView(this);
        }
    }
    // This part runs whether or not a grid had to be made, which makes the method the way back
    // from the details too. Dropping the reference at once lets the next selection open a new
    // panel, whenever the old one actually goes away.
    if (DinoCatalogueItemDetailView* panel = dinoCatalogueItemDetailsView.Get()) {
        panel->HideCatalogueItemDetailsPanel();
        dinoCatalogueItemDetailsView.Reset();
    }
}

void DinoCatalogueView::OnSelectDino(const std::shared_ptr<DinoData>& a_refDinoData,
                                     const std::shared_ptr<DinoCatalogueData>& a_refCatalogueData,
                                     const std::shared_ptr<engine::Sprite>& a_refSprite) {
    // Once the switch to the find step has begun, a second tap would overwrite the key to find and
    // start the scene swap again. Missing data ends the tap here too, before the click sound.
    if (m_bIsSwitchingToAR || a_refDinoData == nullptr || a_refCatalogueData == nullptr) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    // Login is checked before the lock, so a player who is not logged in gets the popup for locked
    // and unlocked dinosaurs alike.
    if (!DinoLoginHandler::IsLoggedIn()) {
        engine::Debug::Log("Login needed");
        ShowLoginRequiredToPlayPopup();
        return;
    }
    if (a_refCatalogueData->IsLocked) {
        ExploreDinoOnGlobe(a_refDinoData->ModelKey);
        return;
    }
    ShowCatalogueItemDetailsUI(a_refDinoData, a_refCatalogueData, a_refSprite);
}

void DinoCatalogueView::ShowCatalogueItemDetailsUI(const std::shared_ptr<DinoData>& a_refDinoData,
                                                   const std::shared_ptr<DinoCatalogueData>& a_refCatalogueData,
                                                   const std::shared_ptr<engine::Sprite>& a_refSprite) {
    // One panel at a time: a selection made while a panel is alive is dropped and does not replace
    // what the panel shows.
    if (dinoCatalogueItemDetailsView.IsAlive()) return;
    const std::string& name = IsPhoneShaped() ? DETAIL_TEMPLATE_NAME_PHONE : DETAIL_TEMPLATE_NAME_IPAD;
    auto asset = LoadCatalogueData::LoadCatalogueUIElement(name);
    engine::GameObject* parent = catalogueUIParent.Get();
    engine::GameObject* panelObject =
        asset != nullptr ? engine::Instantiate(asset, parent != nullptr ? parent->GetTransform() : nullptr) : nullptr;
    auto* panel = panelObject != nullptr ? panelObject->GetComponent<DinoCatalogueItemDetailView>() : nullptr;
    if (panel == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoCatalogueView/ShowCatalogueItemDetailsUI] : No detail panel from : " +
                                  name);
        // No reference to this object is kept, so nothing could close it later if it stayed under
        // the parent.
        if (panelObject != nullptr) engine::Destroy(panelObject);
        return;
    }
    dinoCatalogueItemDetailsView = engine::Ref<DinoCatalogueItemDetailView>(panel);
    panel->ShowSelectedDinoDetails(a_refDinoData, a_refCatalogueData, a_refSprite);
}

void DinoCatalogueView::ExploreDinoOnGlobe(const std::string& modelKey) {
    DinoDineController* state = DinoDineController::Instance.Get();
    // Leaving before m_bIsSwitchingToAR is set keeps the grid usable when there is no state to do
    // the switch.
    if (state == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoCatalogueView/ExploreDinoOnGlobe] : No catalogue state");
        return;
    }
    // A model without a record only misses its analytics entry; the switch still goes ahead.
    if (auto record = DinoDataHandler::GetDinoData(modelKey)) {
        state->CatalogueModeAnalytics.ListOfModelIDsClickedForAR.push_back(record->UniqueID);
    }
    // The key goes into the mode state because this view's scene is unloaded by the switch. It has
    // to be set before SwitchToAR, so that the find step has it from the start.
    state->DinoToFindInAR = modelKey;
    m_bIsSwitchingToAR = true;
    state->SwitchToAR();
}

void DinoCatalogueView::ShowLoginRequiredToPlayPopup() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->ShowLoginRequiredToPlayPopup(LoginRequiredReason::DinoCatalogue);
    }
}

void DinoCatalogueView::OnResetButtonClicked() { ShowResetConfirmationUI(); }

void DinoCatalogueView::ShowResetConfirmationUI() {
    // A second popup would replace the only reference to the first, which could then be neither
    // unsubscribed nor removed through this view.
    if (m_refResetPopupHandler.IsAlive()) return;
    const std::string& name = IsPhoneShaped() ? RESET_POPUP_TEMPLATE_NAME_PHONE : RESET_POPUP_TEMPLATE_NAME_IPAD;
    auto asset = engine::Resources::Load<engine::TemplateAsset>(name);
    engine::GameObject* parent = catalogueUIParent.Get();
    engine::GameObject* popup =
        asset != nullptr ? engine::Instantiate(asset, parent != nullptr ? parent->GetTransform() : nullptr) : nullptr;
    auto* handler = popup != nullptr ? popup->GetComponent<DinoCatalogueResetPopupHandler>() : nullptr;
    if (handler == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoCatalogueView/ShowResetConfirmationUI] : No reset popup from : " +
                                  name);
        if (popup != nullptr) engine::Destroy(popup);
        return;
    }
    m_refResetPopupHandler = engine::Ref<DinoCatalogueResetPopupHandler>(handler);
    handler->OnCloseClicked.Subscribe(this, &DinoCatalogueView::OnCloseClickedInResetPopup);
    handler->OnResetAllClicked.Subscribe(this, &DinoCatalogueView::OnResetAllClickedInResetPopup);
}

// Works through m_refResetPopupHandler, so it has to run before RemoveResetAllPopupHandler, which
// empties that reference. Both popup answers keep this order.
void DinoCatalogueView::UnsubscribeResetPopup() {
    if (DinoCatalogueResetPopupHandler* handler = m_refResetPopupHandler.Get()) {
        handler->OnCloseClicked.Unsubscribe(this, &DinoCatalogueView::OnCloseClickedInResetPopup);
        handler->OnResetAllClicked.Unsubscribe(this, &DinoCatalogueView::OnResetAllClickedInResetPopup);
    }
}

void DinoCatalogueView::OnCloseClickedInResetPopup() {
    UnsubscribeResetPopup();
    RemoveResetAllPopupHandler();
}

void DinoCatalogueView::OnResetAllClickedInResetPopup() {
    UnsubscribeResetPopup();
    RemoveResetAllPopupHandler();
    // Confirming in the popup resets nothing yet; the data is touched only once the gate reports
    // that it was solved.
    ShowParental(true);
}

void DinoCatalogueView::RemoveResetAllPopupHandler() {
    if (DinoCatalogueResetPopupHandler* handler = m_refResetPopupHandler.Get()) engine::Destroy(handler->GetGameObject());
    m_refResetPopupHandler.Reset();
}

void DinoCatalogueView::ShowParental(bool a_bShowBackButton) {
    // The reference is static and therefore shared by all instances of this view, so a gate that
    // is still alive is used again.
    if (!m_refParentalManager.IsAlive()) m_refParentalManager = Mintaloom::MintaloomParentalManager::Create();
    // The gate may answer inside the call, and the answer forgets it.
    Mintaloom::MintaloomParentalManager* gate = m_refParentalManager.Get();
    // Both answers are subscribed before the gate is shown, because one given inside ShowParental
    // would otherwise be missed.
    gate->ParentalSolved.Subscribe(this, &DinoCatalogueView::OnParentalSolved);
    gate->ParentalClosed.Subscribe(this, &DinoCatalogueView::OnParentalClosed);
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), a_bShowBackButton, false, true);
}

void DinoCatalogueView::ForgetParental() { ServiceObject::Destroy(m_refParentalManager); }

void DinoCatalogueView::OnParentalClosed() { ForgetParental(); }

void DinoCatalogueView::OnParentalSolved() {
    // The gate is let go before the reset starts, so a later reset asks for a new one. A closed
    // gate takes only this step and leaves the data as it was.
    ForgetParental();
    OnParentalSolvedForResetting();
}

void DinoCatalogueView::OnParentalSolvedForResetting() {
    // The data is reset before the grid is rebuilt, since the build reads the lock flags from the
    // record; the other way round the tiles would still show the old state. Without a live grid
    // the data is reset all the same.
    DinoDataHandler::ResetAllCatalogueData();
    if (DinoCatalogueSelectionUIView* grid = dinoCatalogueSelectionUIView.Get()) grid->PopulateCatalogueItems();
}

}  // namespace Zentor::Dino
