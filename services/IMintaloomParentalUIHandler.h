#pragma once

#include "engine/core/Ref.h"

namespace Mintaloom {

class IMintaloomParentalManager;

// The component on a gate screen's root, through which the manager sets the screen up.
class IMintaloomParentalUIHandler {
public:
    virtual ~IMintaloomParentalUIHandler() = default;
    // The screen holds the manager weakly: an asker that has dropped its gate gets no answer.
    virtual void Initialize(engine::Ref<IMintaloomParentalManager> a_refManager, bool a_bShowCloseButton,
                            bool a_bShowBG) = 0;
};

}  // namespace Mintaloom
