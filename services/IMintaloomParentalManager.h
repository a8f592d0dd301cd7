#pragma once

#include "engine/core/Component.h"

namespace Mintaloom {

// What a gate screen reports to the manager that opened it. Managers are components, so a
// screen holds its manager through a Ref.
class IMintaloomParentalManager : public engine::Component {
public:
    virtual ~IMintaloomParentalManager() = default;
    virtual void OnParentalSolved() = 0;
    virtual void OnCloseClickedInUI() = 0;
};

}  // namespace Mintaloom
