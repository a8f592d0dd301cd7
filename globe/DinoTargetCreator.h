#pragma once

#include "core/MarkerType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tracking/ImageTracker.h"
#include "globe/AbsTargetCreator.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace Zentor::Dino {

class DinoImageTargetController;

// Makes the scan scene's image targets from the marker pictures: the explore markers of the
// stored globe, or the one confirmation marker from both globes' folders.
class DinoTargetCreator : public AbsTargetCreator {
public:
    static void Describe(engine::TypeBuilder<DinoTargetCreator>& type);

    static inline const std::string IMAGE_TARGET_TEMPLATE_NAME = "dino-image-target-prefab";
    static inline const std::string EXPLORE_MARKERS_PARENT_NAME = "explore-marker-parent";
    static inline const std::string GLOBE_CHECK_MARKERS_PARENT_NAME = "globe-check-marker-parent";
    // The tracking kit's group of the targets made from each globe's folder.
    static inline const std::string OLD_GLOBE_TARGET_GROUP = "old";
    static inline const std::string NEW_GLOBE_TARGET_GROUP = "new";

    // Set in the scene.
    engine::Ref<engine::ImageTracker> m_refImageTracker;

    engine::Ref<engine::GameObject> m_refExploreMarkersParent;
    engine::Ref<engine::GameObject> m_refGlobeCheckMarkersParent;
    // In creation order.
    std::vector<engine::Ref<DinoImageTargetController>> m_lstExploreMarkers;
    // The old globe's first.
    std::vector<engine::Ref<DinoImageTargetController>> m_lstGlobeCheckMarkers;
    bool m_bMarkersCreated = false;
    bool m_bGlobeCheckMarkersCreated = false;

    void RequestCreateExploreMarkers() override;
    void RequestDeleteExploreMarkers() override;
    void RequestCreateGlobeCheckMarkers() override;
    void RequestDeleteGlobeCheckMarkers() override;

    // A target object named `targetName` under `a_refParent`; null when the template is missing.
    DinoImageTargetController* CreateTargetNode(const std::string& targetName, engine::Transform* a_refParent);
    // One globe-check target per listed name; `targetBehaviour` is not read.
    void LoadConfirmationMarker(const std::string& a_strFolderName, const std::vector<std::string>& a_strMarkerList,
                                DinoImageTargetController* targetBehaviour, MarkerType a_eType);

private:
    engine::Routine CreateExploreMarkers();
    engine::Routine CreateGlobeCheckMarkers();
    // Picture, tracker, name and globe of one target.
    void ConfigureTarget(DinoImageTargetController& a_refTarget, const std::string& a_strFolderName,
                         const std::string& a_strName, MarkerType a_eType);
};

}  // namespace Zentor::Dino
