#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace Zentor::Dino {

// Records that are written, or whose member order is read back: members keep their order.
using Json = nlohmann::ordered_json;
// Tables and records that are only read by member name: members are sorted, so building
// and looking them up costs no linear search.
using UnorderedJson = nlohmann::json;

// The JSON basics of the app's stored records and tables (see RecordFields). Nothing here
// throws. The readers serve both Json and UnorderedJson.
class CoreJson {
public:
    // False, with `a_jOut` discarded, for text that is not JSON.
    template <class JsonType>
    static bool Parse(std::string_view a_strText, JsonType& a_jOut);

    // The member when `a_jObject` is an object holding it, else null.
    template <class JsonType>
    static const JsonType* Member(const JsonType& a_jObject, const char* a_strName);
    // Whole numbers within 32 bits only.
    template <class JsonType>
    static bool ToInt(const JsonType& a_jValue, int& a_iOut);

    // A float written in its shortest form ("0.1", "40.0").
    static Json Number(float a_fValue);
};

}  // namespace Zentor::Dino
