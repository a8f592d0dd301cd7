#pragma once

#include "engine/core/EnumNames.h"

namespace Zentor::Dino {

// Names of the app's enums, for logs and analytics ("Homescreen", "English").
template <engine::HasEnumNames E>
std::string ToString(E a_eValue) {
    return engine::EnumToString(a_eValue);
}

template <engine::HasEnumNames E>
bool TryParse(std::string_view a_strName, E& a_eOut) {
    return engine::EnumTryParse(a_strName, a_eOut);
}

}  // namespace Zentor::Dino
