/*
 * Builds a login user record and renders it as a single line of text, with each boolean spelled
 * out as True or False and the login type turned into its name by the namespace's ToString.
 */
#include "services/DinoUser.h"

#include "services/MintaloomUser.h"

#include <utility>

namespace Mintaloom {

DinoUser::DinoUser(std::string a_strUUID, std::string a_strEmail, MintaloomLoginType a_eLoginType)
    : Email(std::move(a_strEmail)), UUID(std::move(a_strUUID)), eLoginType(a_eLoginType) {}

std::string DinoUser::ToString() const {
    auto flag = [](bool a_bValue) { return a_bValue ? "True" : "False"; };
    return "UUID : " + UUID + " :: Email : " + Email + " :: IsInitialLogInProcedureDone : " +
           flag(IsInitialLogInProcedureDone()) + " :: LoginType : " + Mintaloom::ToString(eLoginType) +
           " :: DidSkipLogin : " + flag(DidSkipLogin);
}

}  // namespace Mintaloom
