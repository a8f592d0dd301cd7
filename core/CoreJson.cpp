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

template <class JsonType>
const JsonType* CoreJson::Member(const JsonType& a_jObject, const char* a_strName) {
    if (!a_jObject.is_object()) return nullptr;
    auto it = a_jObject.find(a_strName);
    return it == a_jObject.end() ? nullptr : &*it;
}

template <class JsonType>
bool CoreJson::ToInt(const JsonType& a_jValue, int& a_iOut) {
    constexpr double min = std::numeric_limits<int32_t>::min();
    constexpr double max = std::numeric_limits<int32_t>::max();
    if (a_jValue.is_number_integer() || a_jValue.is_number_unsigned()) {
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
        if (!std::isfinite(value) || value != std::floor(value) || value < min || value > max) return false;
        a_iOut = static_cast<int>(value);
        return true;
    }
    return false;
}

template <class JsonType>
void CoreJson::Read(const JsonType& a_jObject, const char* a_strName, bool& a_bOut) {
    const JsonType* value = Member(a_jObject, a_strName);
    if (value != nullptr && value->is_boolean()) a_bOut = value->template get<bool>();
}

template <class JsonType>
void CoreJson::Read(const JsonType& a_jObject, const char* a_strName, int& a_iOut) {
    const JsonType* value = Member(a_jObject, a_strName);
    int number = 0;
    if (value != nullptr && ToInt(*value, number)) a_iOut = number;
}

template <class JsonType>
void CoreJson::Read(const JsonType& a_jObject, const char* a_strName, float& a_fOut) {
    const JsonType* value = Member(a_jObject, a_strName);
    if (value != nullptr && value->is_number()) a_fOut = static_cast<float>(value->template get<double>());
}

template <class JsonType>
void CoreJson::Read(const JsonType& a_jObject, const char* a_strName, std::string& a_strOut) {
    const JsonType* value = Member(a_jObject, a_strName);
    if (value != nullptr && value->is_string()) a_strOut = value->template get<std::string>();
}

template <class JsonType>
void CoreJson::Read(const JsonType& a_jObject, const char* a_strName, std::vector<std::string>& a_lstOut) {
    const JsonType* value = Member(a_jObject, a_strName);
    if (value == nullptr || !value->is_array()) return;
    std::vector<std::string> items;
    for (const JsonType& element : *value) {
        if (element.is_string()) items.push_back(element.template get<std::string>());
    }
    a_lstOut = std::move(items);
}

template <class JsonType>
void CoreJson::Read(const JsonType& a_jObject, const char* a_strName, engine::Vector3& a_vOut) {
    const JsonType* value = Member(a_jObject, a_strName);
    if (value == nullptr || !value->is_object()) return;
    engine::Vector3 vector;
    Read(*value, "x", vector.x);
    Read(*value, "y", vector.y);
    Read(*value, "z", vector.z);
    a_vOut = vector;
}

Json CoreJson::Number(float a_fValue) { return engine::FloatText::ForJson(a_fValue); }

Json CoreJson::Vector(const engine::Vector3& a_vValue) {
    Json json = Json::object();
    json["x"] = Number(a_vValue.x);
    json["y"] = Number(a_vValue.y);
    json["z"] = Number(a_vValue.z);
    return json;
}

// The readers for both kinds of document.
template bool CoreJson::Parse(std::string_view, Json&);
template bool CoreJson::Parse(std::string_view, UnorderedJson&);
template const Json* CoreJson::Member(const Json&, const char*);
template const UnorderedJson* CoreJson::Member(const UnorderedJson&, const char*);
template bool CoreJson::ToInt(const Json&, int&);
template bool CoreJson::ToInt(const UnorderedJson&, int&);
template void CoreJson::Read(const Json&, const char*, bool&);
template void CoreJson::Read(const UnorderedJson&, const char*, bool&);
template void CoreJson::Read(const Json&, const char*, int&);
template void CoreJson::Read(const UnorderedJson&, const char*, int&);
template void CoreJson::Read(const Json&, const char*, float&);
template void CoreJson::Read(const UnorderedJson&, const char*, float&);
template void CoreJson::Read(const Json&, const char*, std::string&);
template void CoreJson::Read(const UnorderedJson&, const char*, std::string&);
template void CoreJson::Read(const Json&, const char*, std::vector<std::string>&);
template void CoreJson::Read(const UnorderedJson&, const char*, std::vector<std::string>&);
template void CoreJson::Read(const Json&, const char*, engine::Vector3&);
template void CoreJson::Read(const UnorderedJson&, const char*, engine::Vector3&);

}  // namespace Zentor::Dino
