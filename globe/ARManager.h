#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

class AbsTargetCreator;

namespace engine {
class ImageTarget;
}  // namespace engine

namespace Zentor {

namespace Dino {
class DinoImageTargetController;
}  // namespace Dino

// The tracked-marker registry of one scan scene: the found targets, the ones that have come
// near the screen centre, and whether those spawn Explore dinosaurs.
class ARManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ARManager>& type);

    using Target = Dino::DinoImageTargetController;

    static inline engine::Ref<ARManager> Instance;
    // Pixels from the screen centre.
    static inline float DistanceEntryThreshold = 500;

    // Set in the scene.
    engine::Ref<AbsTargetCreator> m_refDinoTargetCreator;
    bool m_bIsTrackingOn = false;
    // In order of finding, each once.
    std::vector<engine::Ref<Target>> TrackedElements;
    // In order of entry, each once; left only when lost or when tracking stops.
    std::vector<engine::Ref<Target>> MarkersInsideCircle;
    // Set in the scene; only Explore wants models.
    bool m_bLoadARModelsWhenTracked = true;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void RequestStartTracking();
    void StopTracking();

    void RequestCreateExploreMarkers();
    void RequestDeleteExploreMarkers();
    void RequestCreateGlobeCheckMarkers();
    void RequestDeleteGlobeCheckMarkers();

    void OnTrackerFound(Target* trackable);
    void OnTrackerLost(Target* trackable);
    void OnTrackerUpdated(Target* trackable);

    // Screen pixels between the target's projection and the screen centre; infinite without
    // a main camera.
    float DistanceFromCenter(engine::ImageTarget* trackable) const;

    bool IsTrackingOn() const { return m_bIsTrackingOn; }
    bool IsTracked() const;

private:
    engine::Routine StartTracking();
};

}  // namespace Zentor
