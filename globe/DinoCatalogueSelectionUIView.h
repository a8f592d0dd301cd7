#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

class DinoCatalogueSelectionItemView;
class DinoCatalogueView;

// The catalogue grid: one tile per catalogue entry. A build unlocks the dinosaur just found
// by the find step and puts it first; the grid also offers the reset once everything with a
// tile is unlocked, and its home button leaves the catalogue.
class DinoCatalogueSelectionUIView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoCatalogueSelectionUIView>& type);

    static inline const std::string LOCKED_TILE_TEMPLATE_NAME_PHONE = "CatalogueItemLocked-Phone";
    static inline const std::string LOCKED_TILE_TEMPLATE_NAME_IPAD = "CatalogueItemLocked-iPad";
    static inline const std::string UNLOCKED_TILE_TEMPLATE_NAME_PHONE = "CatalogueItemUnlocked-Phone";
    static inline const std::string UNLOCKED_TILE_TEMPLATE_NAME_IPAD = "CatalogueItemUnlocked-iPad";

    // Set in the template.
    engine::Ref<engine::Button> goHomeButton;
    engine::Ref<engine::GameObject> catalogueHolder;
    engine::Ref<engine::GameObject> m_refResetButtonHolder;

    // In grid order.
    std::vector<engine::Ref<DinoCatalogueSelectionItemView>> dinoCatalogueItemViews;
    engine::Ref<DinoCatalogueView> dinoCatalogueView;

    void Start() override;

    void PopulateCatalogueItems();
    void InitCatalogueSelectionUIView(DinoCatalogueView* a_refView);
    void ReloadUI();
    void RemoveAllItems();
    void HideCatalogueSelectionUIPanel();
    void SetupResetButton();
    static bool AreAllItemsUnlocked();
    void OnResetButtonClicked();
    void BackToHome();
};

}  // namespace Zentor::Dino
