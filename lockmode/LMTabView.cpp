#include "lockmode/LMTabView.h"

namespace Zentor::Dino {

void LMTabView::RestartLoadData(engine::Routine a_refRoutine) {
    StopLoadData();
    loadDataRoutine = StartCoroutine(std::move(a_refRoutine));
}

void LMTabView::StopLoadData() {
    if (loadDataRoutine) StopCoroutine(loadDataRoutine);
    loadDataRoutine = {};
}

}  // namespace Zentor::Dino
