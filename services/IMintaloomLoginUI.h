#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Mintaloom {

class IMintaloomLoginManager;

// The component of a login screen template.
class IMintaloomLoginUI {
public:
    virtual ~IMintaloomLoginUI() = default;
    // The screen answers the manager only while the manager lives.
    virtual void Initialize(engine::Ref<IMintaloomLoginManager> manager, const std::string& emailToPreFill,
                            bool showBackButton) = 0;
};

}  // namespace Mintaloom
