#pragma once

#include "core/RecordFields.h"
#include "services/MintaloomLoginType.h"

#include <string>
#include <tuple>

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

    // In the order the user record file holds them.
    static constexpr auto Fields() {
        using Zentor::Dino::Field;
        return std::tuple{Field("Email", &MintaloomUser::Email),
                          Field("UUID", &MintaloomUser::UUID),
                          Field("eLoginType", &MintaloomUser::eLoginType),
                          Field("DidSkipLogin", &MintaloomUser::DidSkipLogin),
                          Field("IsPendingAPICall", &MintaloomUser::IsPendingAPICall),
                          Field("IsDebugUser", &MintaloomUser::IsDebugUser)};
    }

    bool IsLoggedIn() const { return !Email.empty(); }
    bool IsInitialLogInProcedureDone() const { return IsLoggedIn() || DidSkipLogin; }

    // Holds the e-mail and the id: for debugging only, never for logs.
    std::string ToString() const;
};

// The login type's name as sent to analytics ("None", "Parent", "Teacher").
std::string ToString(MintaloomLoginType a_eLoginType);

}  // namespace Mintaloom
