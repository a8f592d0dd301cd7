#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentor::Dino {

class DinoData;
class DinoLockModeManager;
class LMModeView;

// A tab's content, opened by its mode view once the camera has reached the tab's locator.
// It loads its content in one routine, reports to the mode view when the content is ready
// (TabViewInitFinished) and when the child has finished it (CompletedTab), shows its headings
// through the mode view, and on HideView stops, removes what it placed and goes away.
class LMTabView : public engine::Component {
public:
    engine::RoutineHandle loadDataRoutine;
    std::shared_ptr<DinoData> dinoData;
    engine::Ref<LMModeView> lMModeView;
    std::vector<engine::Ref<engine::GameObject>> objectsSpawned;

    virtual void InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) = 0;
    virtual void HideView() = 0;

protected:
    static DinoLockModeManager* Driver();
    // The dinosaur the close-up shows, as the game controller holds it.
    static std::string SelectedModelKey();
    LMModeView* ModeView() const;

    // Starting again first stops the content that runs.
    void RestartLoadData(engine::Routine a_refRoutine);
    void StopLoadData();
};

}  // namespace Zentor::Dino
