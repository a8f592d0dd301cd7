#pragma once

#include "core/CoreJson.h"
#include "core/OrderedDictionary.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zentor::Dino {

// How a value of type M is kept in a record's JSON. Write gives its JSON; Read takes JSON of
// the value's kind and returns true, or returns false and leaves `out` as it was, so a member
// that is absent or of another kind keeps its default.
//   static Json Write(const M& value);
//   template <class JsonType> static bool Read(const JsonType& value, M& out);
template <class M>
struct RecordValue;

// How a dictionary key is written as a member name and read back from one.
//   static std::string Write(const K& key);
//   static bool Read(const std::string& name, K& out);
template <class K>
struct RecordKey;

// A listed member: its name where the record is stored or sent, and the member. C says how
// its value is kept.
template <class R, class M, class C = RecordValue<M>>
struct MemberField {
    using Codec = C;
    const char* name;
    M R::*member;

    const M& Get(const R& a_refRecord) const { return a_refRecord.*member; }
};

// A value the record computes: written or sent, never read back.
template <class R, class M>
struct ComputedField {
    using Codec = RecordValue<M>;
    const char* name;
    M (R::*compute)() const;

    M Get(const R& a_refRecord) const { return (a_refRecord.*compute)(); }
};

// The number of elements of a list member: written or sent, never read back.
template <class R, class L>
struct CountField {
    using Codec = RecordValue<int>;
    const char* name;
    L R::*list;

    int Get(const R& a_refRecord) const { return static_cast<int>((a_refRecord.*list).size()); }
};

// An enum stored as its integer and read only when it is one of the enum's named values.
template <engine::HasEnumNames E>
struct NamedValue;

template <class R, class M>
constexpr MemberField<R, M> Field(const char* a_strName, M R::*a_member) {
    return {a_strName, a_member};
}
template <class R, engine::HasEnumNames E>
constexpr MemberField<R, E, NamedValue<E>> NamedField(const char* a_strName, E R::*a_member) {
    return {a_strName, a_member};
}
template <class R, class M>
constexpr ComputedField<R, M> Computed(const char* a_strName, M (R::*a_compute)() const) {
    return {a_strName, a_compute};
}
template <class R, class L>
constexpr CountField<R, L> CountOf(const char* a_strName, L R::*a_list) {
    return {a_strName, a_list};
}

// A record lists its members once, beside them, in the order they are stored, sent and
// printed:
//   static constexpr auto Fields() { return std::tuple{Field("Name", &Record::Name), ...}; }
// Reading, writing and sending all go through that list, so a member is added in one place.
template <class R>
concept Record = requires { R::Fields(); };

class RecordFields {
public:
    // Calls `a_fnVisit` with each field of R, in list order.
    template <Record R, class Visit>
    static void ForEach(Visit&& a_fnVisit) {
        std::apply([&](const auto&... a_fields) { (a_fnVisit(a_fields), ...); }, R::Fields());
    }

    // Calls `a_fnVisit` with R's member field named `a_strName`; false when there is none.
    template <Record R, class Visit>
    static bool WithField(std::string_view a_strName, Visit&& a_fnVisit) {
        bool found = false;
        ForEach<R>([&](const auto& a_field) {
            if constexpr (requires { a_field.member; }) {
                if (!found && a_strName == a_field.name) {
                    found = true;
                    a_fnVisit(a_field);
                }
            }
        });
        return found;
    }

    // A record, or any value a record holds, as it is stored.
    template <class M>
    static Json ToJson(const M& a_refValue) {
        return RecordValue<M>::Write(a_refValue);
    }

    // Every listed member `a_jObject` holds with a value of its kind, over the record's own
    // values; the record's other members keep theirs.
    template <Record R, class JsonType>
    static void Read(const JsonType& a_jObject, R& a_refRecord) {
        ForEach<R>([&](const auto& a_field) {
            if constexpr (requires { a_field.member; }) {
                using Codec = typename std::remove_cvref_t<decltype(a_field)>::Codec;
                if (const JsonType* value = CoreJson::Member(a_jObject, a_field.name)) {
                    Codec::Read(*value, a_refRecord.*a_field.member);
                }
            }
        });
    }

    // False, with `a_refOut` unchanged, for text that is not a JSON object; else a fresh
    // record read from it, its members in the text's order.
    template <Record R>
    static bool FromText(std::string_view a_strText, R& a_refOut) {
        Json json;
        if (!CoreJson::Parse(a_strText, json) || !json.is_object()) return false;
        R record;
        Read(json, record);
        a_refOut = std::move(record);
        return true;
    }

    // A table of rows, {"<a_strMember>": [row, ...]}. False with the reason for text that is
    // not such a table or holds a row that is not an object.
    template <Record R>
    static bool ReadRows(std::string_view a_strText, const std::string& a_strMember, const std::string& a_strRow,
                         std::vector<R>& a_lstOut, std::string& a_strError) {
        UnorderedJson json;
        if (!CoreJson::Parse(a_strText, json)) {
            a_strError = "not JSON";
            return false;
        }
        const UnorderedJson* rows = CoreJson::Member(json, a_strMember.c_str());
        if (rows == nullptr || !rows->is_array()) {
            a_strError = "expected an object with the array \"" + a_strMember + "\"";
            return false;
        }
        std::vector<R> records;
        for (const UnorderedJson& row : *rows) {
            if (!row.is_object()) {
                a_strError = "every " + a_strRow + " row must be an object";
                return false;
            }
            R record;
            Read(row, record);
            records.push_back(std::move(record));
        }
        a_lstOut = std::move(records);
        return true;
    }
};

template <>
struct RecordValue<bool> {
    static Json Write(bool a_bValue) { return a_bValue; }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, bool& a_bOut) {
        if (!a_jValue.is_boolean()) return false;
        a_bOut = a_jValue.template get<bool>();
        return true;
    }
};

// Whole numbers within 32 bits only.
template <>
struct RecordValue<int> {
    static Json Write(int a_iValue) { return a_iValue; }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, int& a_iOut) {
        return CoreJson::ToInt(a_jValue, a_iOut);
    }
};

// Written in its shortest form ("0.1", "40.0"); any number is read.
template <>
struct RecordValue<float> {
    static Json Write(float a_fValue) { return CoreJson::Number(a_fValue); }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, float& a_fOut) {
        if (!a_jValue.is_number()) return false;
        a_fOut = static_cast<float>(a_jValue.template get<double>());
        return true;
    }
};

template <>
struct RecordValue<std::string> {
    static Json Write(const std::string& a_strValue) { return a_strValue; }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, std::string& a_strOut) {
        if (!a_jValue.is_string()) return false;
        a_strOut = a_jValue.template get<std::string>();
        return true;
    }
};

// {"x", "y", "z"}; a missing axis is 0.
template <>
struct RecordValue<engine::Vector3> {
    static Json Write(const engine::Vector3& a_vValue) {
        Json json = Json::object();
        json["x"] = RecordValue<float>::Write(a_vValue.x);
        json["y"] = RecordValue<float>::Write(a_vValue.y);
        json["z"] = RecordValue<float>::Write(a_vValue.z);
        return json;
    }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, engine::Vector3& a_vOut) {
        if (!a_jValue.is_object()) return false;
        engine::Vector3 vector;
        for (auto [axis, value] : {std::pair{"x", &vector.x}, std::pair{"y", &vector.y}, std::pair{"z", &vector.z}}) {
            if (const JsonType* member = CoreJson::Member(a_jValue, axis)) RecordValue<float>::Read(*member, *value);
        }
        a_vOut = vector;
        return true;
    }
};

// Stored as the integer, whatever its value.
template <class E>
    requires std::is_enum_v<E>
struct RecordValue<E> {
    static Json Write(E a_eValue) { return static_cast<int>(a_eValue); }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, E& a_eOut) {
        int value = 0;
        if (!CoreJson::ToInt(a_jValue, value)) return false;
        a_eOut = static_cast<E>(value);
        return true;
    }
};

template <engine::HasEnumNames E>
struct NamedValue {
    static Json Write(E a_eValue) { return RecordValue<E>::Write(a_eValue); }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, E& a_eOut) {
        E value{};
        if (!RecordValue<E>::Read(a_jValue, value)) return false;
        for (const auto& named : engine::EnumNames<E>::values) {
            if (named.second == value) {
                a_eOut = value;
                return true;
            }
        }
        return false;
    }
};

// Members in list order. A record found where one is stored starts from its own defaults.
template <Record R>
struct RecordValue<R> {
    static Json Write(const R& a_refRecord) {
        Json json = Json::object();
        RecordFields::ForEach<R>([&](const auto& a_field) {
            using Codec = typename std::remove_cvref_t<decltype(a_field)>::Codec;
            json[a_field.name] = Codec::Write(a_field.Get(a_refRecord));
        });
        return json;
    }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, R& a_refOut) {
        if (!a_jValue.is_object()) return false;
        R record;
        RecordFields::Read(a_jValue, record);
        a_refOut = std::move(record);
        return true;
    }
};

// Elements of another kind are left out.
template <class T>
struct RecordValue<std::vector<T>> {
    static Json Write(const std::vector<T>& a_lstValues) {
        Json json = Json::array();
        for (const T& value : a_lstValues) json.push_back(RecordValue<T>::Write(value));
        return json;
    }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, std::vector<T>& a_lstOut) {
        if (!a_jValue.is_array()) return false;
        std::vector<T> values;
        for (const JsonType& element : a_jValue) {
            T value{};
            if (RecordValue<T>::Read(element, value)) values.push_back(std::move(value));
        }
        a_lstOut = std::move(values);
        return true;
    }
};

// A shared record; an empty pointer is not stored (see the dictionary).
template <Record R>
struct RecordValue<std::shared_ptr<R>> {
    static Json Write(const std::shared_ptr<R>& a_refValue) { return RecordValue<R>::Write(*a_refValue); }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, std::shared_ptr<R>& a_refOut) {
        R record;
        if (!RecordValue<R>::Read(a_jValue, record)) return false;
        a_refOut = std::make_shared<R>(std::move(record));
        return true;
    }
};

// An object in the dictionary's order. Entries without a value are not written; entries
// whose name is not a key or whose value is of another kind are left out.
template <class K, class V, class H>
struct RecordValue<OrderedDictionary<K, V, H>> {
    static Json Write(const OrderedDictionary<K, V, H>& a_dictValues) {
        Json json = Json::object();
        for (const auto& [key, value] : a_dictValues) {
            if constexpr (requires { value == nullptr; }) {
                if (value == nullptr) continue;
            }
            json[RecordKey<K>::Write(key)] = RecordValue<V>::Write(value);
        }
        return json;
    }
    template <class JsonType>
    static bool Read(const JsonType& a_jValue, OrderedDictionary<K, V, H>& a_dictOut) {
        if (!a_jValue.is_object()) return false;
        OrderedDictionary<K, V, H> entries;
        for (auto it = a_jValue.begin(); it != a_jValue.end(); ++it) {
            K key{};
            V value{};
            if (RecordKey<K>::Read(it.key(), key) && RecordValue<V>::Read(it.value(), value)) {
                entries.Set(key, std::move(value));
            }
        }
        a_dictOut = std::move(entries);
        return true;
    }
};

template <>
struct RecordKey<std::string> {
    static std::string Write(const std::string& a_strKey) { return a_strKey; }
    static bool Read(const std::string& a_strName, std::string& a_strOut) {
        a_strOut = a_strName;
        return true;
    }
};

}  // namespace Zentor::Dino
