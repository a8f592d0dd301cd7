#pragma once

namespace Mintaloom {

// What a gate screen reports to the manager that opened it.
class IMintaloomParentalManager {
public:
    virtual ~IMintaloomParentalManager() = default;
    virtual void OnParentalSolved() = 0;
    virtual void OnCloseClickedInUI() = 0;
};

}  // namespace Mintaloom
