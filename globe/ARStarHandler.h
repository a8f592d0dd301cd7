#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace Zentor::Dino {

// The scan hint: hidden while a marker is found.
class ARStarHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ARStarHandler>& type);

    // Set in the template: the part that is hidden and shown.
    engine::Ref<engine::GameObject> m_refHolder;

    void OnTrackerFound();
    void OnAllTrackersLost();
};

}  // namespace Zentor::Dino
