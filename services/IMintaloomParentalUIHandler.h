#pragma once

#include <memory>

namespace Mintaloom {

class IMintaloomParentalManager;

// The component on a gate screen's root, through which the manager sets the screen up.
class IMintaloomParentalUIHandler {
public:
    virtual ~IMintaloomParentalUIHandler() = default;
    // The screen holds the manager weakly: an asker that has dropped its gate gets no answer.
    virtual void Initialize(std::weak_ptr<IMintaloomParentalManager> a_refManager, bool a_bShowCloseButton,
                            bool a_bShowBG) = 0;
};

}  // namespace Mintaloom
