#pragma once

#include "services/MintaloomLoginType.h"

#include <string>

namespace Mintaloom {

// The stored user record. Logged in means a confirmed e-mail; skipping leaves it empty.
class MintaloomUser {
public:
    std::string Email;
    // The analytics distinct id when the record was made.
    std::string UUID;
    MintaloomLoginType eLoginType = MintaloomLoginType::None;
    bool DidSkipLogin = false;
    // The last registration call failed (or has not reported yet) and is to be sent again.
    bool IsPendingAPICall = false;
    bool IsDebugUser = false;

    MintaloomUser() = default;
    MintaloomUser(std::string a_strUUID, std::string a_strEmail, MintaloomLoginType a_eLoginType);

    bool IsLoggedIn() const { return !Email.empty(); }
    bool IsInitialLogInProcedureDone() const { return IsLoggedIn() || DidSkipLogin; }

    // Holds the e-mail and the id: for debugging only, never for logs.
    std::string ToString() const;
};

// The login type's name as sent to analytics ("None", "Parent", "Teacher").
std::string ToString(MintaloomLoginType a_eLoginType);

}  // namespace Mintaloom
