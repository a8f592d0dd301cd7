/*
 * Implements the tolerant JSON readers: bad text, a missing member or an unsuitable number gives
 * false or null, not an exception. The templates are defined here and instantiated at the end for
 * the two document types.
 */
#include "core/CoreJson.h"

#include "engine/text/FloatText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Zentor::Dino {

template <class JsonType>
bool CoreJson::Parse(std::string_view a_strText, JsonType& a_jOut) {
    a_jOut = JsonType::parse(a_strText.begin(), a_strText.end(), nullptr, /*allow_exceptions=*/false);
    return !a_jOut.is_discarded();
}

// The result points into the given object, so it is valid only while that object lives and the
// member stays in place.
template <class JsonType>
const JsonType* CoreJson::Member(const JsonType& a_jObject, const char* a_strName) {
    if (!a_jObject.is_object()) return nullptr;
    auto it = a_jObject.find(a_strName);
    return it == a_jObject.end() ? nullptr : &*it;
}

// When the result is false, a_iOut keeps its earlier value.
template <class JsonType>
bool CoreJson::ToInt(const JsonType& a_jValue, int& a_iOut) {
    constexpr double min = std::numeric_limits<int32_t>::min();
    constexpr double max = std::numeric_limits<int32_t>::max();
    if (a_jValue.is_number_integer() || a_jValue.is_number_unsigned()) {
        // The library counts unsigned values as integers too, so they are separated first and
        // compared as unsigned: 3000000000 exceeds 2147483647 and is refused before the cast.
        if (a_jValue.is_number_unsigned()) {
            uint64_t value = a_jValue.template get<uint64_t>();
            if (value > static_cast<uint64_t>(max)) return false;
            a_iOut = static_cast<int>(value);
            return true;
        }
        int64_t value = a_jValue.template get<int64_t>();
        if (value < static_cast<int64_t>(min) || value > static_cast<int64_t>(max)) return false;
        a_iOut = static_cast<int>(value);
        return true;
    }
    if (a_jValue.is_number_float()) {
        double value = a_jValue.template get<double>();
        // Accepts 5.0 as 5 and refuses 5.5. The range is tested before the cast because converting
        // an out-of-range double to int is undefined.
        if (!std::isfinite(value) || value != std::floor(value) || value < min || value > max) return false;
        a_iOut = static_cast<int>(value);
        return true;
    }
    return false;
}

Json CoreJson::Number(float a_fValue) { return engine::FloatText::ForJson(a_fValue); }

// The readers for both kinds of document.
template bool CoreJson::Parse(std::string_view, Json&);
// Another document type would need its own lines here, or its callers would not link.
template bool CoreJson::Parse(std::string_view, UnorderedJson&);
template const Json* CoreJson::Member(const Json&, const char*);
template const UnorderedJson* CoreJson::Member(const UnorderedJson&, const char*);
template bool CoreJson::ToInt(const Json&, int&);
template bool CoreJson::ToInt(const UnorderedJson&, int&);

}  // namespace Zentor::Dino
