#include "core/CoreJson.h"

#include "engine/storage/FloatText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Zentor::Dino {

bool CoreJson::Parse(std::string_view a_strText, Json& a_jOut) {
    a_jOut = Json::parse(a_strText.begin(), a_strText.end(), nullptr, /*allow_exceptions=*/false);
    return !a_jOut.is_discarded();
}

const Json* CoreJson::Member(const Json& a_jObject, const char* a_strName) {
    if (!a_jObject.is_object()) return nullptr;
    auto it = a_jObject.find(a_strName);
    return it == a_jObject.end() ? nullptr : &*it;
}

bool CoreJson::ToInt(const Json& a_jValue, int& a_iOut) {
    constexpr double min = std::numeric_limits<int32_t>::min();
    constexpr double max = std::numeric_limits<int32_t>::max();
    if (a_jValue.is_number_integer() || a_jValue.is_number_unsigned()) {
        if (a_jValue.is_number_unsigned()) {
            uint64_t value = a_jValue.get<uint64_t>();
            if (value > static_cast<uint64_t>(max)) return false;
            a_iOut = static_cast<int>(value);
            return true;
        }
        int64_t value = a_jValue.get<int64_t>();
        if (value < static_cast<int64_t>(min) || value > static_cast<int64_t>(max)) return false;
        a_iOut = static_cast<int>(value);
        return true;
    }
    if (a_jValue.is_number_float()) {
        double value = a_jValue.get<double>();
        if (!std::isfinite(value) || value != std::floor(value) || value < min || value > max) return false;
        a_iOut = static_cast<int>(value);
        return true;
    }
    return false;
}

void CoreJson::Read(const Json& a_jObject, const char* a_strName, bool& a_bOut) {
    const Json* value = Member(a_jObject, a_strName);
    if (value != nullptr && value->is_boolean()) a_bOut = value->get<bool>();
}

void CoreJson::Read(const Json& a_jObject, const char* a_strName, int& a_iOut) {
    const Json* value = Member(a_jObject, a_strName);
    int number = 0;
    if (value != nullptr && ToInt(*value, number)) a_iOut = number;
}

void CoreJson::Read(const Json& a_jObject, const char* a_strName, float& a_fOut) {
    const Json* value = Member(a_jObject, a_strName);
    if (value != nullptr && value->is_number()) a_fOut = static_cast<float>(value->get<double>());
}

void CoreJson::Read(const Json& a_jObject, const char* a_strName, std::string& a_strOut) {
    const Json* value = Member(a_jObject, a_strName);
    if (value != nullptr && value->is_string()) a_strOut = value->get<std::string>();
}

void CoreJson::Read(const Json& a_jObject, const char* a_strName, std::vector<std::string>& a_lstOut) {
    const Json* value = Member(a_jObject, a_strName);
    if (value == nullptr || !value->is_array()) return;
    std::vector<std::string> items;
    for (const Json& element : *value) {
        if (element.is_string()) items.push_back(element.get<std::string>());
    }
    a_lstOut = std::move(items);
}

void CoreJson::Read(const Json& a_jObject, const char* a_strName, engine::Vector3& a_vOut) {
    const Json* value = Member(a_jObject, a_strName);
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

}  // namespace Zentor::Dino
