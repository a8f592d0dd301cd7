#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "stories/AffectedObjectData.h"
#include "stories/InteractionType.h"

#include <vector>

namespace engine {
class Transform;
namespace skeletal {
class SkeletonAnimation;
}  // namespace skeletal
}  // namespace engine

namespace Zentor::Dino {

// Moves other nodes of the picture along with an interaction: onto their start nodes when it
// opens, with a rotate's progress in between, and onto their end nodes (shown or hidden as
// their records say) when it ends.
class AffectedObj : public engine::Component {
public:
    bool isAffected = false;
    // One entry per record, in list order; none where the node was not found.
    std::vector<engine::Ref<engine::Transform>> affectedTransforms;
    // The zero vector where the start or end node was not found.
    std::vector<engine::Vector3> startPositions;
    std::vector<engine::Vector3> endPositions;
    std::vector<engine::Vector3> initScales;
    InteractionType interactionType = InteractionType::DRAG;
    std::vector<AffectedObjectData> affectedObjectDatas;
    engine::Ref<engine::skeletal::SkeletonAnimation> skeleton;

    void Init(InteractionType a_eInteractionType, const std::vector<AffectedObjectData>& a_lstAffectedObjectDatas,
              engine::skeletal::SkeletonAnimation* a_refSkeleton);
    void EnableAffection(bool a_bDoEnable, bool a_bAtEnd);
    engine::Routine EnableDisable(bool a_bDoEnable);
    // Between start (0) and end (1).
    void UpdateAffectedPos(float a_fDelta);
};

}  // namespace Zentor::Dino
