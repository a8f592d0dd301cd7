/*
 * Builds the user record and turns it and its login type into text.
 */
#include "services/MintaloomUser.h"

#include <utility>

namespace Mintaloom {

MintaloomUser::MintaloomUser(std::string a_strUUID, std::string a_strEmail, MintaloomLoginType a_eLoginType)
    : Email(std::move(a_strEmail)), UUID(std::move(a_strUUID)), eLoginType(a_eLoginType) {}

std::string MintaloomUser::ToString() const {
    auto flag = [](bool a_bValue) { return a_bValue ? "True" : "False"; };
    // The login type needs the Mintaloom:: prefix, because inside the class the member ToString
    // hides the free function of that name.
    return "UUID : " + UUID + " :: Email : " + Email + " :: IsInitialLogInProcedureDone : " +
           flag(IsInitialLogInProcedureDone()) + " :: LoginType : " + Mintaloom::ToString(eLoginType) +
           " :: DidSkipLogin : " + flag(DidSkipLogin);
}

std::string ToString(MintaloomLoginType a_eLoginType) {
    switch (a_eLoginType) {
        case MintaloomLoginType::None: return "None";
        case MintaloomLoginType::Parent: return "Parent";
        case MintaloomLoginType::Teacher: return "Teacher";
    }
    // Reached by a value outside the three named ones: 5 cast to the enum gives "5".
    return std::to_string(static_cast<int>(a_eLoginType));
}

}  // namespace Mintaloom
