#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace Zentor::Dino {

// Explore's top bar; it can hide and show like the scan hint.
class ARTopUIHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ARTopUIHandler>& type);

    // Set in the template: the part that is hidden and shown.
    engine::Ref<engine::GameObject> m_refHolder;

    void OnTrackerFound();
    void OnAllTrackersLost();
};

}  // namespace Zentor::Dino
