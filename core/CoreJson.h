#pragma once

#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Zentor::Dino {

using Json = nlohmann::ordered_json;

// Reading and writing the app's stored records and tables. Reads never throw: a member that
// is absent, null or of another kind leaves the field at its default.
class CoreJson {
public:
    // False, with `a_jOut` discarded, for text that is not JSON.
    static bool Parse(std::string_view a_strText, Json& a_jOut);

    static void Read(const Json& a_jObject, const char* a_strName, bool& a_bOut);
    // Whole numbers within 32 bits only.
    static void Read(const Json& a_jObject, const char* a_strName, int& a_iOut);
    static void Read(const Json& a_jObject, const char* a_strName, float& a_fOut);
    static void Read(const Json& a_jObject, const char* a_strName, std::string& a_strOut);
    // Elements that are not texts are left out.
    static void Read(const Json& a_jObject, const char* a_strName, std::vector<std::string>& a_lstOut);
    // {"x", "y", "z"}; a missing axis is 0.
    static void Read(const Json& a_jObject, const char* a_strName, engine::Vector3& a_vOut);

    // The member when `a_jObject` is an object holding it, else null.
    static const Json* Member(const Json& a_jObject, const char* a_strName);
    static bool ToInt(const Json& a_jValue, int& a_iOut);

    // A float written in its shortest form ("0.1", "40.0").
    static Json Number(float a_fValue);
    static Json Vector(const engine::Vector3& a_vValue);
};

}  // namespace Zentor::Dino
