/*
 * Converts story records to JSON and back, choosing a StoryJsonValue specialisation at compile
 * time from each field's type. Records, lists and colours call the specialisations of their parts,
 * so a whole tree is handled by recursion from one StoryJson::Write or StoryJson::Read call. On
 * the way down Read extends a path such as "list[2].name", and the simple types append their
 * problems to one shared list under that path. Values are read in place over an object that
 * already holds its defaults, so whatever is not assigned stays as it was.
 */
#pragma once

#include "core/CoreJson.h"
#include "core/RecordFields.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "stories/SceneActionDataRef.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Zentor::Dino {

// The JSON form of the story records: an object per record with its fields by name in
// declaration order, nested records as objects and lists, enums as their integers, colours
// as {"r", "g", "b", "a"}, references to scene records as the scene's resource path.
//
// Reading is lenient, as a content asset's fields are: a field that is missing, of another
// kind, or an enum value the enum does not have keeps its default, and a member the record
// does not have is ignored; each is reported in `a_lstProblems` as "<path>: <problem>" so the
// caller can name the file.
template <class T>
struct StoryJsonValue;

// The entry point for callers: the value's type is deduced here, so they need not name a
// specialisation. A type with no specialisation fails to compile, because the primary template is
// only declared.
class StoryJson {
public:
    template <class T>
    static Json Write(const T& a_refValue) {
        return StoryJsonValue<T>::Write(a_refValue);
    }

    // `a_refOut` must hold its defaults before the call, since a value that can't be read leaves
    // it as it is. Problems are appended; the list is not cleared, so one list can collect several
    // reads.
    template <class T>
    static void Read(const Json& a_jValue, T& a_refOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        StoryJsonValue<T>::Read(a_jValue, a_refOut, a_strPath, a_lstProblems);
    }

    // "loadFadeInColor" and "r" give "loadFadeInColor.r". At the top level the path is empty and
    // the name stands alone, without a leading dot.
    static std::string Member(const std::string& a_strPath, const std::string& a_strName) {
        return a_strPath.empty() ? a_strName : a_strPath + "." + a_strName;
    }
};

template <>
struct StoryJsonValue<bool> {
    static Json Write(bool a_bValue) { return a_bValue; }
    static void Read(const Json& a_jValue, bool& a_bOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        // Only a JSON boolean is taken: 0, 1 and "true" are reported and leave the default.
        if (!a_jValue.is_boolean()) {
            a_lstProblems.push_back(a_strPath + ": expected true or false");
            return;
        }
        a_bOut = a_jValue.get<bool>();
    }
};

template <>
struct StoryJsonValue<int> {
    static Json Write(int a_iValue) { return a_iValue; }
    static void Read(const Json& a_jValue, int& a_iOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        // ToInt both tests and converts; its false return is the only sign of failure and becomes
        // the problem line.
        if (!CoreJson::ToInt(a_jValue, a_iOut)) a_lstProblems.push_back(a_strPath + ": expected a 32-bit whole number");
    }
};

template <>
struct StoryJsonValue<float> {
    static Json Write(float a_fValue) { return CoreJson::Number(a_fValue); }
    static void Read(const Json& a_jValue, float& a_fOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        // Whole numbers pass as well, so 1 reads as 1.0f; a number written as text does not.
        if (!a_jValue.is_number()) {
            a_lstProblems.push_back(a_strPath + ": expected a number");
            return;
        }
        // Taken as a double and then narrowed, so digits beyond float precision are rounded off.
        a_fOut = static_cast<float>(a_jValue.get<double>());
    }
};

template <>
struct StoryJsonValue<std::string> {
    static Json Write(const std::string& a_strValue) { return a_strValue; }
    static void Read(const Json& a_jValue, std::string& a_strOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        if (!a_jValue.is_string()) {
            a_lstProblems.push_back(a_strPath + ": expected a text");
            return;
        }
        a_strOut = a_jValue.get<std::string>();
    }
};

template <>
struct StoryJsonValue<engine::Color> {
    static Json Write(const engine::Color& a_refValue) {
        Json json = Json::object();
        json["r"] = CoreJson::Number(a_refValue.r);
        json["g"] = CoreJson::Number(a_refValue.g);
        json["b"] = CoreJson::Number(a_refValue.b);
        json["a"] = CoreJson::Number(a_refValue.a);
        return json;
    }
    static void Read(const Json& a_jValue, engine::Color& a_refOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        if (!a_jValue.is_object()) {
            a_lstProblems.push_back(a_strPath + ": expected a colour {\"r\", \"g\", \"b\", \"a\"}");
            return;
        }
        // Works on a copy of the current colour, so a channel that is missing or of the wrong kind
        // keeps its value. Over black, {"r": 0.5} changes only red and reports g, b and a as
        // missing.
        engine::Color colour = a_refOut;
        // Each name is paired with the address of its channel in the copy, which lets one loop
        // body read all four.
        for (auto [name, channel] : {std::pair{"r", &colour.r}, std::pair{"g", &colour.g}, std::pair{"b", &colour.b},
                                     std::pair{"a", &colour.a}}) {
            const Json* member = CoreJson::Member(a_jValue, name);
            if (member == nullptr) {
                a_lstProblems.push_back(StoryJson::Member(a_strPath, name) + ": missing");
                continue;
            }
            // A bad channel is reported under its own path, such as "loadFadeInColor.g", and the
            // loop goes on to the rest.
            StoryJsonValue<float>::Read(*member, *channel, StoryJson::Member(a_strPath, name), a_lstProblems);
        }
        a_refOut = colour;
    }
};

// Null for none.
template <>
struct StoryJsonValue<SceneActionDataRef> {
    static Json Write(const SceneActionDataRef& a_refValue) {
        std::string written = a_refValue.WrittenPath();
        // A default-constructed Json is null, the form that Read turns back into an empty
        // reference.
        return written.empty() ? Json() : Json(written);
    }
    static void Read(const Json& a_jValue, SceneActionDataRef& a_refOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        // Null is a proper value here, not a problem: it replaces a default reference with none. A
        // missing field, by contrast, keeps the default.
        if (a_jValue.is_null()) {
            a_refOut = SceneActionDataRef();
            return;
        }
        if (!a_jValue.is_string()) {
            a_lstProblems.push_back(a_strPath + ": expected the resource path of a scene, or null");
            return;
        }
        a_refOut = SceneActionDataRef::FromPath(a_jValue.get<std::string>());
    }
};

// Takes only enums that have an EnumNames table, because Read needs the table to tell which
// integers are valid. An enum without one matches no specialisation and does not compile.
template <class E>
    requires std::is_enum_v<E> && engine::HasEnumNames<E>
struct StoryJsonValue<E> {
    static Json Write(E a_eValue) { return static_cast<int>(a_eValue); }
    static void Read(const Json& a_jValue, E& a_eOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        // Read into a separate integer, so `a_eOut` still holds its default for the messages below
        // and is never set to an unlisted number.
        int value = 0;
        if (!CoreJson::ToInt(a_jValue, value)) {
            a_lstProblems.push_back(a_strPath + ": expected a whole number, left at " + engine::EnumToString(a_eOut));
            return;
        }
        // Checks against the listed values instead of a range, so gaps are caught: with 0, 1 and 5
        // listed, 3 is reported and the default stays.
        for (const auto& named : engine::EnumNames<E>::values) {
            if (static_cast<int>(named.second) == value) {
                a_eOut = named.second;
                return;
            }
        }
        a_lstProblems.push_back(a_strPath + ": unknown value " + std::to_string(value) + ", read as " +
                                engine::EnumToString(a_eOut));
    }
};

template <class T>
struct StoryJsonValue<std::vector<T>> {
    static Json Write(const std::vector<T>& a_lstValues) {
        Json json = Json::array();
        for (const T& value : a_lstValues) json.push_back(StoryJsonValue<T>::Write(value));
        return json;
    }
    static void Read(const Json& a_jValue, std::vector<T>& a_lstOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        if (!a_jValue.is_array()) {
            a_lstProblems.push_back(a_strPath + ": expected a list");
            return;
        }
        // Built apart from `a_lstOut` and moved in at the end: a list in the JSON replaces the
        // default list whole, without merging, and an empty one clears it.
        std::vector<T> values;
        values.reserve(a_jValue.size());
        for (size_t i = 0; i < a_jValue.size(); ++i) {
            T value{};
            // An element that can't be read still takes its place with T's defaults, so the list
            // keeps its length and later elements keep their indexes.
            StoryJsonValue<T>::Read(a_jValue[i], value, a_strPath + "[" + std::to_string(i) + "]", a_lstProblems);
            values.push_back(std::move(value));
        }
        a_lstOut = std::move(values);
    }
};

// A record's member fields (R::Fields(), see RecordFields) in their order.
template <Record R>
struct StoryJsonValue<R> {
    static Json Write(const R& a_refRecord) {
        Json json = Json::object();
        RecordFields::ForEach<R>([&](const auto& a_field) {
            using M = std::remove_cvref_t<decltype(a_field.Get(a_refRecord))>;
            // The field's own type picks the specialisation, which is how nested records and lists
            // are written.
            json[a_field.name] = StoryJsonValue<M>::Write(a_field.Get(a_refRecord));
        });
        return json;
    }
    static void Read(const Json& a_jValue, R& a_refOut, const std::string& a_strPath,
                     std::vector<std::string>& a_lstProblems) {
        if (!a_jValue.is_object()) {
            // The outermost record has an empty path, so it is called "the record" in the message.
            a_lstProblems.push_back((a_strPath.empty() ? std::string("the record") : a_strPath) + ": expected an object");
            return;
        }
        RecordFields::ForEach<R>([&](const auto& a_field) {
            const std::string path = StoryJson::Member(a_strPath, a_field.name);
            const Json* member = CoreJson::Member(a_jValue, a_field.name);
            if (member == nullptr) {
                a_lstProblems.push_back(path + ": missing");
                // Leaves the lambda for this field only; the remaining fields are still read.
                return;
            }
            StoryJson::Read(*member, a_refOut.*a_field.member, path, a_lstProblems);
        });
        // The second pass goes from the JSON side and finds keys no field claimed. With "ID"
        // written for "StoryID", the first pass reports "StoryID: missing" and this one "ID: not a
        // field of this record".
        for (auto it = a_jValue.begin(); it != a_jValue.end(); ++it) {
            // The empty callback makes WithField a plain test of whether the record has a field of
            // that name.
            if (!RecordFields::WithField<R>(it.key(), [](const auto&) {})) {
                a_lstProblems.push_back(StoryJson::Member(a_strPath, it.key()) + ": not a field of this record");
            }
        }
    }
};

}  // namespace Zentor::Dino
