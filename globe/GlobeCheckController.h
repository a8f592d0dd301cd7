#pragma once

#include "core/DinoState.h"
#include "core/MarkerType.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

// The globe-check mode: its scene, the stored globe type and the check's two analytics events.
class GlobeCheckController : public DinoState {
public:
    static void Describe(engine::TypeBuilder<GlobeCheckController>& type);

    static inline const std::string DINO_GLOBE_CHECK_SCENE_NAME = "GlobeCheck";
    static inline const std::string GLOBE_IN_USE_SUPER_PROPERTY = "GlobeInUse";
    static inline const std::string GLOBE_CHECK_STARTED_EVENT = "GlobeCheckStarted";
    static inline const std::string GLOBE_CHECK_FINISHED_EVENT = "GlobeCheckFinished";
    static inline const std::string GLOBE_IN_USE_PROPERTY = "globe_in_use";

    static inline engine::Ref<GlobeCheckController> Instance;

    GlobeCheckController();

    void Awake() override;
    void OnDestroy() override;

    // A globe type is stored ("DinoOldOrNewGlobe" exists).
    static bool HasGlobeCheckBeenDone();
    // Stores the type and makes it a super-property.
    static void SetConfirmationMarkerType(MarkerType a_eMarkerType);

    void OnEnter() override;
    void OnExit() override;
    void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) override;
    void OnGlobeCheckCompleted();

private:
    engine::Routine LoadGlobeCheckScene();
};

}  // namespace Zentor::Dino
