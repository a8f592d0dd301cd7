#pragma once

#include "services/MintaloomLoginType.h"

#include <string>

namespace Mintaloom {

// The user record of earlier versions: the same six fields as MintaloomUser. Only read, to
// move a file written by such a version to the current record.
class DinoUser {
public:
    std::string Email;
    std::string UUID;
    MintaloomLoginType eLoginType = MintaloomLoginType::None;
    bool DidSkipLogin = false;
    bool IsPendingAPICall = false;
    bool IsDebugUser = false;

    DinoUser() = default;
    DinoUser(std::string a_strUUID, std::string a_strEmail, MintaloomLoginType a_eLoginType);

    bool IsLoggedIn() const { return !Email.empty(); }
    bool IsInitialLogInProcedureDone() const { return IsLoggedIn() || DidSkipLogin; }

    // Holds the e-mail and the id: for debugging only, never for logs.
    std::string ToString() const;
};

}  // namespace Mintaloom
