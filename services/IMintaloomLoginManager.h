#pragma once

#include "services/MintaloomLoginType.h"

#include <string>

namespace Mintaloom {

// What the login screen reports to the service that opened it.
class IMintaloomLoginManager {
public:
    virtual ~IMintaloomLoginManager() = default;
    virtual void OnProceedClicked(const std::string& email, MintaloomLoginType type) = 0;
    virtual void OnSkipClicked() = 0;
};

}  // namespace Mintaloom
