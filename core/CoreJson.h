#pragma once

#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Zentor::Dino {

// Records that are written, or whose member order is read back: members keep their order.
using Json = nlohmann::ordered_json;
// Tables and records that are only read by member name: members are sorted, so building
// and looking them up costs no linear search.
using UnorderedJson = nlohmann::json;

// Reading and writing the app's stored records and tables. Reads never throw: a member that
// is absent, null or of another kind leaves the field at its default. The readers serve
// both Json and UnorderedJson.
class CoreJson {
public:
    // False, with `a_jOut` discarded, for text that is not JSON.
    template <class JsonType>
    static bool Parse(std::string_view a_strText, JsonType& a_jOut);

    template <class JsonType>
    static void Read(const JsonType& a_jObject, const char* a_strName, bool& a_bOut);
    // Whole numbers within 32 bits only.
    template <class JsonType>
    static void Read(const JsonType& a_jObject, const char* a_strName, int& a_iOut);
    template <class JsonType>
    static void Read(const JsonType& a_jObject, const char* a_strName, float& a_fOut);
    template <class JsonType>
    static void Read(const JsonType& a_jObject, const char* a_strName, std::string& a_strOut);
    // Elements that are not texts are left out.
    template <class JsonType>
    static void Read(const JsonType& a_jObject, const char* a_strName, std::vector<std::string>& a_lstOut);
    // {"x", "y", "z"}; a missing axis is 0.
    template <class JsonType>
    static void Read(const JsonType& a_jObject, const char* a_strName, engine::Vector3& a_vOut);

    // The member when `a_jObject` is an object holding it, else null.
    template <class JsonType>
    static const JsonType* Member(const JsonType& a_jObject, const char* a_strName);
    template <class JsonType>
    static bool ToInt(const JsonType& a_jValue, int& a_iOut);

    // A float written in its shortest form ("0.1", "40.0").
    static Json Number(float a_fValue);
    static Json Vector(const engine::Vector3& a_vValue);
};

}  // namespace Zentor::Dino
