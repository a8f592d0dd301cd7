/*
 * Fills the type registry with the component types behind the dinosaur catalogue, from its state
 * and views to the AR find step. Each entry pairs a quoted name with a C++ class, then chains
 * quoted names for the fields and methods that can be reached by name. Nothing is kept here: the
 * result lives in the registry passed in, so this has to run before a template or scene that uses
 * these names is loaded.
 */
#include "globe/CatalogueTypes.h"

#include "core/DinoState.h"
#include "engine/assets/Sprite.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "globe/DinoCatalogueARManager.h"
#include "globe/DinoCatalogueARUIManager.h"
#include "globe/DinoCatalogueController.h"
#include "globe/DinoCatalogueItemDetailView.h"
#include "globe/DinoCatalogueResetPopupHandler.h"
#include "globe/DinoCatalogueSelectionItemView.h"
#include "globe/DinoCatalogueSelectionUIView.h"
#include "globe/DinoCatalogueView.h"
#include "globe/DinoDineController.h"

using namespace Zentor::Dino;

// The quoted strings are the names templates and scenes go by, while the member pointers are
// checked by the compiler. Renaming a C++ member therefore fails to build here, but a changed or
// mistyped string still compiles and leaves existing data pointing at a name that is not
// registered. The pointers also need the members to be accessible from this free function.
void RegisterCatalogueTypes(engine::TypeRegistry& a_refRegistry) {
    // DinoState is named beside the class here; the other entries name their class alone.
    a_refRegistry.Add<DinoDineController, DinoState>("DinoDineController")
        .Method("PlayIntroAudio", &DinoDineController::PlayIntroAudio)
        .Method("SwitchToAR", &DinoDineController::SwitchToAR)
        .Method("OnBackClickedInARScene", &DinoDineController::OnBackClickedInARScene)
        .Method("OnBackPressedInCatalogue", &DinoDineController::OnBackPressedInCatalogue);

    a_refRegistry.Add<DinoCatalogueController>("DinoCatalogueController")
        .Field("dinoCatalogueView", &DinoCatalogueController::dinoCatalogueView);

    // OnResetButtonClicked is also registered for DinoCatalogueSelectionUIView below. The two do
    // not clash, because each chain of names belongs to its own Add call.
    a_refRegistry.Add<DinoCatalogueView>("DinoCatalogueView")
        .Field("catalogueUIParent", &DinoCatalogueView::catalogueUIParent)
        .Method("ShowCatalogueSelectionUI", &DinoCatalogueView::ShowCatalogueSelectionUI)
        .Method("OnResetButtonClicked", &DinoCatalogueView::OnResetButtonClicked)
        .Method("ShowResetConfirmationUI", &DinoCatalogueView::ShowResetConfirmationUI)
        .Method("RemoveResetAllPopupHandler", &DinoCatalogueView::RemoveResetAllPopupHandler);

    a_refRegistry.Add<DinoCatalogueResetPopupHandler>("DinoCatalogueResetPopupHandler")
        .Method("OnResetAllBtnClicked", &DinoCatalogueResetPopupHandler::OnResetAllBtnClicked)
        .Method("OnCloseBtnClicked", &DinoCatalogueResetPopupHandler::OnCloseBtnClicked);

    // herbivorousFoodIcon and carnivorousFoodIcon are entries of their own beside dinoFoodIcon, so
    // a template has to fill all three separately.
    a_refRegistry.Add<DinoCatalogueItemDetailView>("DinoCatalogueItemDetailView")
        .Field("dinoDetailsItemPanel", &DinoCatalogueItemDetailView::dinoDetailsItemPanel)
        .Field("backBtn", &DinoCatalogueItemDetailView::backBtn)
        .Field("dinoImage", &DinoCatalogueItemDetailView::dinoImage)
        .Field("dinoName", &DinoCatalogueItemDetailView::dinoName)
        .Field("dinoProperty", &DinoCatalogueItemDetailView::dinoProperty)
        .Field("dinoLength", &DinoCatalogueItemDetailView::dinoLength)
        .Field("dinoHeight", &DinoCatalogueItemDetailView::dinoHeight)
        .Field("dinoWeight", &DinoCatalogueItemDetailView::dinoWeight)
        .Field("dinoFood", &DinoCatalogueItemDetailView::dinoFood)
        .Field("dinoFoodIcon", &DinoCatalogueItemDetailView::dinoFoodIcon)
        .Field("dinoWhereItLived", &DinoCatalogueItemDetailView::dinoWhereItLived)
        .Field("dinoWhenItLived", &DinoCatalogueItemDetailView::dinoWhenItLived)
        .Field("herbivorousFoodIcon", &DinoCatalogueItemDetailView::herbivorousFoodIcon)
        .Field("carnivorousFoodIcon", &DinoCatalogueItemDetailView::carnivorousFoodIcon)
        .Method("OnBackButtonClicked", &DinoCatalogueItemDetailView::OnBackButtonClicked)
        .Method("HideCatalogueItemDetailsPanel", &DinoCatalogueItemDetailView::HideCatalogueItemDetailsPanel);

    // The strings repeat the member names exactly, prefix included: m_refResetButtonHolder keeps
    // its prefix while goHomeButton has none.
    a_refRegistry.Add<DinoCatalogueSelectionUIView>("DinoCatalogueSelectionUIView")
        .Field("goHomeButton", &DinoCatalogueSelectionUIView::goHomeButton)
        .Field("catalogueHolder", &DinoCatalogueSelectionUIView::catalogueHolder)
        .Field("m_refResetButtonHolder", &DinoCatalogueSelectionUIView::m_refResetButtonHolder)
        .Method("PopulateCatalogueItems", &DinoCatalogueSelectionUIView::PopulateCatalogueItems)
        .Method("ReloadUI", &DinoCatalogueSelectionUIView::ReloadUI)
        .Method("OnResetButtonClicked", &DinoCatalogueSelectionUIView::OnResetButtonClicked)
        .Method("BackToHome", &DinoCatalogueSelectionUIView::BackToHome);

    a_refRegistry.Add<DinoCatalogueSelectionItemView>("DinoCatalogueSelectionItemView")
        .Method("OnCatalogueItemClick", &DinoCatalogueSelectionItemView::OnCatalogueItemClick);

    // The same two fields and two methods are listed in DinoCatalogueARManager::Describe, so a
    // change to one list belongs in the other as well.
    a_refRegistry.Add<DinoCatalogueARManager>("DinoCatalogueARManager")
        .Field("m_refUIManager", &DinoCatalogueARManager::m_refUIManager)
        .Field("m_refMainCamera", &DinoCatalogueARManager::m_refMainCamera)
        .Method("OnBackClicked", &DinoCatalogueARManager::OnBackClicked)
        .Method("OnSkipButtonClicked", &DinoCatalogueARManager::OnSkipButtonClicked);

    // OnSkipButtonClicked exists here and on DinoCatalogueARManager; a button has to be bound to
    // the right component as well as to the right name.
    a_refRegistry.Add<DinoCatalogueARUIManager>("DinoCatalogueARUIManager")
        .Field("m_refCanvas", &DinoCatalogueARUIManager::m_refCanvas)
        .Field("m_refHomeButton", &DinoCatalogueARUIManager::m_refHomeButton)
        .Field("m_refSkipBtn", &DinoCatalogueARUIManager::m_refSkipBtn)
        .Method("OnHomeButtonClicked", &DinoCatalogueARUIManager::OnHomeButtonClicked)
        .Method("OnSkipButtonClicked", &DinoCatalogueARUIManager::OnSkipButtonClicked);
}
