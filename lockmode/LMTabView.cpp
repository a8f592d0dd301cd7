/*
 * Gives tab views their common helpers: access to the scene driver, the selected model and the
 * owning mode view, and a single slot for the loading routine.
 */
#include "lockmode/LMTabView.h"

#include "core/DinoGameController.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/LMModeView.h"

namespace Zentor::Dino {

DinoLockModeManager* LMTabView::Driver() { return DinoLockModeManager::Instance(); }

std::string LMTabView::SelectedModelKey() {
    DinoGameController* controller = DinoGameController::Instance.Get();
    return controller != nullptr ? controller->DinoModelSelected : std::string();
}

LMModeView* LMTabView::ModeView() const { return lMModeView.Get(); }

void LMTabView::RestartLoadData(engine::Routine a_refRoutine) {
    // Without this the earlier routine would run on beside the new one, with its handle
    // overwritten and no way to stop it.
    StopLoadData();
    loadDataRoutine = StartCoroutine(std::move(a_refRoutine));
}

void LMTabView::StopLoadData() {
    if (loadDataRoutine) StopCoroutine(loadDataRoutine);
    loadDataRoutine = {};
}

}  // namespace Zentor::Dino
