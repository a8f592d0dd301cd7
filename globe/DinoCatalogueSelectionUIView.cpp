/*
 * Builds the catalogue's tiles from the shared record and writes the outcome back to it. Each
 * build destroys the old tiles, unlocks the entry whose key the mode state carries, sorts the
 * entries, makes their tiles and hands every entry back to the data handler. The reset holder is
 * switched last, because its test reads the IsReady flags that the tile loop sets.
 * InitCatalogueSelectionUIView stores the owning view before the first build, since each tile is
 * given that view during setup.
 */
#include "globe/DinoCatalogueSelectionUIView.h"

#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/DinoCatalogueSelectionItemView.h"
#include "globe/DinoCatalogueView.h"
#include "globe/DinoDineController.h"
#include "globe/LoadCatalogueData.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Zentor::Dino {
namespace {

using CatalogueEntry = std::pair<std::string, std::shared_ptr<DinoCatalogueData>>;

const std::string& TileTemplateName(bool a_bIsLocked) {
    // An aspect ratio of 1.78 picks the phone name and 1.33 the iPad one; exactly 1.6f counts as a
    // phone.
    const bool phone = Helper::GetAspectRatio() >= 1.6f;
    if (a_bIsLocked) {
        return phone ? DinoCatalogueSelectionUIView::LOCKED_TILE_TEMPLATE_NAME_PHONE
                     : DinoCatalogueSelectionUIView::LOCKED_TILE_TEMPLATE_NAME_IPAD;
    }
    return phone ? DinoCatalogueSelectionUIView::UNLOCKED_TILE_TEMPLATE_NAME_PHONE
                 : DinoCatalogueSelectionUIView::UNLOCKED_TILE_TEMPLATE_NAME_IPAD;
}

}  // namespace

void DinoCatalogueSelectionUIView::Describe(engine::TypeBuilder<DinoCatalogueSelectionUIView>& type) {
    type.Field("goHomeButton", &DinoCatalogueSelectionUIView::goHomeButton)
        .Field("catalogueHolder", &DinoCatalogueSelectionUIView::catalogueHolder)
        .Field("m_refResetButtonHolder", &DinoCatalogueSelectionUIView::m_refResetButtonHolder)
        .Method("PopulateCatalogueItems", &DinoCatalogueSelectionUIView::PopulateCatalogueItems)
        .Method("ReloadUI", &DinoCatalogueSelectionUIView::ReloadUI)
        .Method("OnResetButtonClicked", &DinoCatalogueSelectionUIView::OnResetButtonClicked)
        .Method("BackToHome", &DinoCatalogueSelectionUIView::BackToHome);
}

void DinoCatalogueSelectionUIView::Start() {
    if (engine::Button* button = goHomeButton.Get()) {
        button->OnClick().AddListener(this, &DinoCatalogueSelectionUIView::BackToHome);
    }
}

void DinoCatalogueSelectionUIView::PopulateCatalogueItems() {
    RemoveAllItems();

    DinoDineController* state = DinoDineController::Instance.Get();
    const std::string key = state != nullptr ? state->DinoToFindInAR : std::string();

    std::vector<CatalogueEntry> entries;
    if (DinosCatalogueData* record = DinoDataHandler::dinosCatalogueData()) {
        for (const auto& [modelKey, entry] : record->dinosData) {
            // Null entries are left out here, so the loops and the sort below can dereference
            // without a check. The list copies the shared pointers, not the data, so flags changed
            // through it change the record's own entries.
            if (entry != nullptr) entries.emplace_back(modelKey, entry);
        }
    }

    for (auto& [modelKey, entry] : entries) {
        // An empty key means no dinosaur was being looked for, so it must not match anything.
        // Clearing IsRevealed as well puts the new unlock in the leading group of the sort.
        if (!key.empty() && modelKey == key) {
            entry->IsLocked = false;
            entry->IsRevealed = false;
        }
    }

    // Unlocked first, then not yet revealed first, then the dinosaur just found first; ties
    // keep the record's order.
    std::stable_sort(entries.begin(), entries.end(), [&key](const CatalogueEntry& a, const CatalogueEntry& b) {
        // False sorts before true, hence the != in the last term. The found dinosaur gives (false,
        // false, false) and goes ahead of another unlocked, unrevealed one with (false, false,
        // true); any locked entry starts with true and follows them.
        return std::make_tuple(a.second->IsLocked, a.second->IsRevealed, a.first != key) <
               std::make_tuple(b.second->IsLocked, b.second->IsRevealed, b.first != key);
    });

    engine::GameObject* holder = catalogueHolder.Get();
    for (auto& [modelKey, entry] : entries) {
        if (auto asset = LoadCatalogueData::LoadCatalogueUIElement(TileTemplateName(entry->IsLocked))) {
            engine::GameObject* tile = engine::Instantiate(asset, holder != nullptr ? holder->GetTransform() : nullptr);
            bool isReady = false;
            if (tile != nullptr) {
                auto* item = tile->AddComponent<DinoCatalogueSelectionItemView>();
                isReady = item->SetupCatalogueSelectionItemView(dinoCatalogueView.Get(), modelKey);
                if (isReady) {
                    dinoCatalogueItemViews.emplace_back(item);
                } else {
                    // A tile that refuses its setup is removed at once and its entry is marked not
                    // ready, so AreAllItemsUnlocked does not wait for a dinosaur the grid cannot
                    // show.
                    engine::Destroy(tile);
                }
            }
            entry->IsReady = isReady;
        }
        DinoDataHandler::UpdateDinoCatalogueData(modelKey, entry);
    }

    // The key is used up by this build. If it stayed, the next ReloadUI would set IsRevealed back
    // to false for the same dinosaur.
    if (state != nullptr) state->DinoToFindInAR.clear();
    SetupResetButton();
}

void DinoCatalogueSelectionUIView::InitCatalogueSelectionUIView(DinoCatalogueView* a_refView) {
    dinoCatalogueView = engine::Ref<DinoCatalogueView>(a_refView);
    PopulateCatalogueItems();
}

void DinoCatalogueSelectionUIView::ReloadUI() { PopulateCatalogueItems(); }

void DinoCatalogueSelectionUIView::RemoveAllItems() {
    for (const auto& ref : dinoCatalogueItemViews) {
        if (DinoCatalogueSelectionItemView* item = ref.Get()) engine::Destroy(item->GetGameObject());
    }
    dinoCatalogueItemViews = {};
}

void DinoCatalogueSelectionUIView::HideCatalogueSelectionUIPanel() { engine::Destroy(GetGameObject()); }

void DinoCatalogueSelectionUIView::SetupResetButton() {
    if (engine::GameObject* holder = m_refResetButtonHolder.Get()) holder->SetActive(AreAllItemsUnlocked());
}

bool DinoCatalogueSelectionUIView::AreAllItemsUnlocked() {
    const DinosCatalogueData* record = DinoDataHandler::dinosCatalogueData();
    if (record == nullptr) return true;
    // Only an entry that is both ready and locked holds the reset back. An absent record, or one
    // without entries, gives true.
    return std::none_of(record->dinosData.begin(), record->dinosData.end(), [](const auto& entry) {
        return entry.second != nullptr && entry.second->IsReady && entry.second->IsLocked;
    });
}

void DinoCatalogueSelectionUIView::OnResetButtonClicked() {
    if (DinoCatalogueView* view = dinoCatalogueView.Get()) view->ShowResetConfirmationUI();
}

void DinoCatalogueSelectionUIView::BackToHome() {
    if (DinoDineController* state = DinoDineController::Instance.Get()) state->OnBackPressedInCatalogue();
}

}  // namespace Zentor::Dino
