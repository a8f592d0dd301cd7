/*
 * On start, hands this controller to the catalogue view set in the scene, which then sets itself
 * up; without a view it logs a warning and does nothing more.
 */
#include "globe/DinoCatalogueController.h"

#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "globe/DinoCatalogueView.h"

namespace Zentor::Dino {

void DinoCatalogueController::Describe(engine::TypeBuilder<DinoCatalogueController>& type) {
    type.Field("dinoCatalogueView", &DinoCatalogueController::dinoCatalogueView);
}

void DinoCatalogueController::Start() {
    DinoCatalogueView* view = dinoCatalogueView.Get();
    if (view == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoCatalogueController/Start] : No catalogue view set");
        return;
    }
    view->SetupDinoCatalogueView(this);
}

}  // namespace Zentor::Dino
