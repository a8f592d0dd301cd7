#pragma once

#include "engine/core/Component.h"

namespace engine {

// The scene's tracker that image targets attach to. It tracks from creation while it is
// active and enabled; stopping it loses every found target of it at the next delivery.
class ImageTracker : public Component {
public:
    static void Describe(TypeBuilder<ImageTracker>& type);

    void StartTracking() { m_running = true; }
    void StopTracking() { m_running = false; }
    bool IsTracking() const { return m_running && IsActiveAndEnabled(); }

private:
    bool m_running = true;
};

}  // namespace engine
