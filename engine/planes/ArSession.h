#pragma once

#include "engine/core/Component.h"

namespace engine {

// The scene's AR session. While one is active and enabled and the device is ready, the
// session runs (initializing, then tracking); without one it falls back to Ready. Waking
// on a device that was never checked starts the availability check.
class ArSession : public Component {
public:
    static void Describe(TypeBuilder<ArSession>& type);

    ArSession();

    // Drops every plane and starts tracking afresh.
    void Reset();

    void OnEnable() override;
};

}  // namespace engine
