#include "globe/DinoCatalogueController.h"

#include "engine/log/Debug.h"
#include "globe/DinoCatalogueView.h"

namespace Zentor::Dino {

void DinoCatalogueController::Start() {
    DinoCatalogueView* view = dinoCatalogueView.Get();
    if (view == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoCatalogueController/Start] : No catalogue view set");
        return;
    }
    view->SetupDinoCatalogueView(this);
}

}  // namespace Zentor::Dino
