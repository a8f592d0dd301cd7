#pragma once

#include "engine/core/Component.h"
#include "services/MintaloomLoginType.h"

#include <string>

namespace Mintaloom {

// What the login screen reports to the service that opened it. The service is a component, so
// the screen holds it through a Ref.
class IMintaloomLoginManager : public engine::Component {
public:
    virtual ~IMintaloomLoginManager() = default;
    virtual void OnProceedClicked(const std::string& email, MintaloomLoginType type) = 0;
    virtual void OnSkipClicked() = 0;
};

}  // namespace Mintaloom
