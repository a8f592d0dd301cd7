#pragma once

#include "core/DinoGameStates.h"
#include "core/DinoState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

// The photo-capture mode state of the base scene: it loads the scene "CaptureMemoriesScene"
// over the base scene and unloads it again. The mode keeps no record of its own; the scene
// sends its own event. The home screen, which opens it, stores "CaptureMemoriesPlayed".
class CaptureMemoriesController : public DinoState {
public:
    static void Describe(engine::TypeBuilder<CaptureMemoriesController>& type);

    static inline const std::string CAPTURE_MEMORIES_SCENE_NAME = "CaptureMemoriesScene";

    static inline engine::Ref<CaptureMemoriesController> Instance;

    CaptureMemoriesController();

    void Awake() override;
    void OnDestroy() override;

    void OnEnter() override;
    void OnExit() override;
    void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) override;

    // The scene's way out: back to the home screen.
    void OnBackPressedInMemoriesSCene();

private:
    engine::Routine LoadCaptureMemoriesScene();
    engine::Routine UnloadCaptureMemoriesScene();
};

}  // namespace Zentor::Dino
