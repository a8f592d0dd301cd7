#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Zentor::Dino {

class InteractionHandler;

// An authoring aid: logs whether a single touch begins on an object with a drag, click or
// rotate handler, and when it ends. It changes nothing.
class TouchHandler : public engine::Component {
public:
    bool interacting = false;
    engine::Ref<InteractionHandler> currInteractionObj;

    void Update() override;
};

}  // namespace Zentor::Dino
