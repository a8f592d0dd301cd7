#pragma once

#include "core/DinoCatalogueData.h"
#include "core/DinoData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace Mintaloom {
class MintaloomParentalManager;
}  // namespace Mintaloom

namespace Zentor::Dino {

class DinoCatalogueController;
class DinoCatalogueItemDetailView;
class DinoCatalogueResetPopupHandler;
class DinoCatalogueSelectionUIView;

// The catalogue screen: the grid, the detail panel of an unlocked dinosaur, the way to the
// find step for a locked one (both behind login), and the reset of the whole catalogue behind
// a confirmation popup and the parental gate.
class DinoCatalogueView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoCatalogueView>& type);

    static inline const std::string GRID_TEMPLATE_NAME_PHONE = "DinoCatalogueSelectionUI-Phone";
    static inline const std::string GRID_TEMPLATE_NAME_IPAD = "DinoCatalogueSelectionUI-iPad";
    static inline const std::string DETAIL_TEMPLATE_NAME_PHONE = "DinoCatalogueSelectedItemDetailsUI-phone";
    static inline const std::string DETAIL_TEMPLATE_NAME_IPAD = "DinoCatalogueSelectedItemDetailsUI-ipad";
    static inline const std::string RESET_POPUP_TEMPLATE_NAME_PHONE = "dino-reset-catalogue-confirmation-popup-phone";
    static inline const std::string RESET_POPUP_TEMPLATE_NAME_IPAD = "dino-reset-catalogue-confirmation-popup-ipad";

    // Set in the scene: where the grid, the panel and the popup go.
    engine::Ref<engine::GameObject> catalogueUIParent;

    engine::Ref<DinoCatalogueController> dinoCatalogueController;
    engine::Ref<DinoCatalogueSelectionUIView> dinoCatalogueSelectionUIView;
    engine::Ref<DinoCatalogueItemDetailView> dinoCatalogueItemDetailsView;
    engine::Ref<DinoCatalogueResetPopupHandler> m_refResetPopupHandler;
    // The gate asked for the reset, until it answers.
    static inline engine::Ref<Mintaloom::MintaloomParentalManager> m_refParentalManager;

    void SetupDinoCatalogueView(DinoCatalogueController* a_refController);
    void ShowCatalogueSelectionUI();
    void OnSelectDino(const std::shared_ptr<DinoData>& a_refDinoData,
                      const std::shared_ptr<DinoCatalogueData>& a_refCatalogueData,
                      const std::shared_ptr<engine::Sprite>& a_refSprite);
    void ShowCatalogueItemDetailsUI(const std::shared_ptr<DinoData>& a_refDinoData,
                                    const std::shared_ptr<DinoCatalogueData>& a_refCatalogueData,
                                    const std::shared_ptr<engine::Sprite>& a_refSprite);
    void ExploreDinoOnGlobe(const std::string& modelKey);
    void ShowLoginRequiredToPlayPopup();

    void OnResetButtonClicked();
    void ShowResetConfirmationUI();
    void OnCloseClickedInResetPopup();
    void OnResetAllClickedInResetPopup();
    void RemoveResetAllPopupHandler();

    void ShowParental(bool a_bShowBackButton);
    void OnParentalClosed();
    void OnParentalSolved();
    void OnParentalSolvedForResetting();

private:
    void UnsubscribeResetPopup();
    void ForgetParental();

    // The grid is on its way out for the find step; further taps are ignored.
    bool m_bIsSwitchingToAR = false;
};

}  // namespace Zentor::Dino
