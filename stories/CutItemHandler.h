#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Zentor::Dino {

// A piece of the picture a cut tool can cut off: once cut it flies to its place above.
class CutItemHandler : public engine::Component {
public:
    bool isCut = false;
    engine::Vector3 moveToPosition;
    engine::RoutineHandle moveToRoutine;
    engine::Ref<engine::Transform> highlightTransform;

    void Init(engine::Vector3 a_vFinalPosition, int a_iIndex);
    void EnableInteraction(bool a_bDoEnable);
    void CutThisPart(float a_fDuration);
    engine::Routine MoveToEnd(float a_fDuration);
};

}  // namespace Zentor::Dino
