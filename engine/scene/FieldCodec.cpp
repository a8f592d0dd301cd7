/*
 * Turns JSON values into typed fields for loaded objects. Each FieldCodec reader checks the JSON
 * kind, reports a mismatch through the load context and leaves its output untouched on failure.
 * Integers pass through one range-checked helper, and vectors, rects, colours and curve keys
 * through another that reads named or listed floats. Event bindings take a longer path, from a
 * text to an object, a live component on it, a registered method and an argument of the kind that
 * method takes.
 */
#include "engine/scene/FieldCodec.h"

#include "engine/core/LayerMask.h"

#include <cmath>

namespace engine {
namespace codec_detail {
namespace {

// Reads as double first, so the range is tested before narrowing: 1e39 is refused instead of being
// cast to a float that cannot hold it. Whole numbers are accepted as well.
bool ReadFloat(const Json& value, float& out, LoadContext& context) {
    if (!value.is_number()) {
        context.Error("expected a number, got " + KindOf(value));
        return false;
    }
    double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        context.Error("number out of range");
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// A name's place in these lists is the index of the float it fills, so the order must match the
// constructors' arguments. A two-float read sees only the first two names, which makes "z" an
// unknown key there.
const char* const kXYZW[] = {"x", "y", "z", "w"};
const char* const kRGBA[] = {"r", "g", "b", "a"};
const char* const kRect[] = {"x", "y", "width", "height"};

}  // namespace

// The article is part of the text, so it fits straight after "got" in the messages.
std::string KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        default: return "an unreadable value";
    }
}

// A number written with a fraction, even 3.0, is a float to the parser and is refused. The range
// must include zero: the unsigned branch tests only max, and casts it to unsigned.
bool ReadInteger(const Json& value, int64_t& out, int64_t min, int64_t max, LoadContext& context) {
    // The JSON parser stores non-negative integers as unsigned. Comparing them unsigned keeps a
    // value above the int64_t maximum from turning negative and passing.
    if (value.is_number_unsigned()) {
        uint64_t u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(max)) {
            context.Error("integer out of range");
            return false;
        }
        out = static_cast<int64_t>(u);
        return true;
    }
    if (!value.is_number_integer()) {
        context.Error("expected an integer, got " + KindOf(value));
        return false;
    }
    int64_t i = value.get<int64_t>();
    if (i < min || i > max) {
        context.Error("integer out of range");
        return false;
    }
    out = i;
    return true;
}

// A list must have exactly count numbers, while an object may leave keys out, and those read as 0:
// {"x": 1, "z": 3} gives 1, 0, 3. A list that fails midway has already written its earlier numbers
// to out, so callers that must keep their old value pass a scratch array.
bool ReadFloats(const Json& value, float* out, size_t count, const char* const* keys, const char* what,
                LoadContext& context) {
    if (value.is_array()) {
        if (value.size() != count) {
            context.Error(std::string("expected ") + what + " of " + std::to_string(count) + " numbers, got " +
                          std::to_string(value.size()));
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            if (!ReadFloat(value[i], out[i], context)) return false;
        }
        return true;
    }
    if (value.is_object()) {
        // Four slots, so count may be at most 4. Collecting here leaves out unchanged when a later
        // key is refused.
        float read[4] = {0, 0, 0, 0};
        for (auto it = value.begin(); it != value.end(); ++it) {
            // Staying at count means that no name matched.
            size_t index = count;
            for (size_t i = 0; i < count; ++i) {
                if (it.key() == keys[i]) index = i;
            }
            if (index == count) {
                context.Error(std::string("unknown key '") + it.key() + "' in " + what);
                return false;
            }
            if (!ReadFloat(it.value(), read[index], context)) return false;
        }
        for (size_t i = 0; i < count; ++i) out[i] = read[i];
        return true;
    }
    context.Error(std::string("expected ") + what + ", got " + KindOf(value));
    return false;
}

// The result is meant for messages, so an unregistered type yields a phrase instead of a failure.
// The three types named directly need no registry entry.
std::string TypeNameOf(const std::type_info& type) {
    if (type == typeid(GameObject)) return "GameObject";
    if (type == typeid(Transform)) return "Transform";
    if (type == typeid(RectTransform)) return "RectTransform";
    if (const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(type))) return info->name;
    return "component of the field's type";
}

// Takes either a bare call string or an object with "call" and an optional "arg". The output is
// filled once the target and method are known, so a bad argument after that leaves it half set;
// use it only when the result is true.
bool ReadBinding(const Json& entry, size_t eventArgumentIndex, LoadContext& context, Binding& out) {
    const Json* call = &entry;
    // Null here means that no "arg" was written. A JSON null in "arg" still counts as an argument,
    // and every method kind refuses it.
    const Json* argument = nullptr;
    if (entry.is_object()) {
        call = nullptr;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == "call") {
                call = &it.value();
            } else if (it.key() == "arg") {
                argument = &it.value();
            } else {
                context.Error("unknown key '" + it.key() + "' in a binding");
                return false;
            }
        }
        if (call == nullptr) {
            context.Error("binding without \"call\"");
            return false;
        }
    }
    if (!call->is_string()) {
        context.Error("expected a binding \"@Path:Type.Method\", got " + KindOf(*call));
        return false;
    }
    const std::string& text = call->get_ref<const std::string&>();
    // Splitting at the first colon and the last dot lets the path contain dots:
    // "@Menu/Play.Icon:Button.Press" gives "@Menu/Play.Icon", "Button" and "Press". The tests
    // below refuse an empty type or method name.
    size_t colon = text.find(':');
    size_t dot = text.rfind('.');
    if (colon == std::string::npos || dot == std::string::npos || dot < colon || dot == colon + 1 ||
        dot + 1 == text.size()) {
        context.Error("malformed binding '" + text + "' (expected \"@Path:Type.Method\")");
        return false;
    }
    std::string path = text.substr(0, colon);
    std::string typeName = text.substr(colon + 1, dot - colon - 1);
    std::string methodName = text.substr(dot + 1);

    GameObject* object = context.ResolveObject(path);
    if (object == nullptr) return false;
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (type == nullptr) {
        context.Error("unknown type '" + typeName + "' in binding '" + text + "'");
        return false;
    }
    Component* target = nullptr;
    // Takes the first live component whose registered type passes Is for the named type, so
    // component order decides between several. A component of an unregistered type never matches.
    for (auto& component : object->Components()) {
        if (component->IsDestroyed()) continue;
        const TypeInfo* actual = TypeRegistry::Instance().Find(std::type_index(typeid(*component)));
        if (actual != nullptr && actual->Is(*type)) {
            target = component.get();
            break;
        }
    }
    if (target == nullptr) {
        context.Error("'" + path + "' has no " + typeName + " for binding '" + text + "'");
        return false;
    }
    // Looked up on the type named in the text, not on the type of the component found, so the text
    // must name a type that offers the method.
    const MethodInfo* method = type->FindMethod(methodName);
    if (method == nullptr) {
        context.Error("unknown method '" + methodName + "' of " + typeName);
        return false;
    }

    out.target = target;
    out.method = method;
    out.argument = std::monostate{};
    out.passEventArgument = false;
    // The kind of parameter the method takes: 0 none, 1 int, 2 float, 3 bool, 4 string, as the
    // switch below reads it.
    const size_t wanted = method->argumentIndex;
    if (argument == nullptr) {
        if (wanted == 0) return true;
        // A method that takes the same kind as the event gets the event's own value when no "arg"
        // is written. With an event of kind 3, a bool method may omit it but a string method may
        // not. A written "arg" wins, since the flag then stays false.
        if (wanted == eventArgumentIndex) {
            out.passEventArgument = true;
            return true;
        }
        context.Error("method '" + methodName + "' of " + typeName + " needs an \"arg\"");
        return false;
    }
    bool ok = false;
    switch (wanted) {
        case 0:
            context.Error("method '" + methodName + "' of " + typeName + " takes no argument");
            return false;
        case 1: {
            int64_t i = 0;
            ok = ReadInteger(*argument, i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), context);
            if (ok) out.argument = static_cast<int>(i);
            break;
        }
        case 2: {
            float f = 0;
            // Accepts a whole number too, so "arg": 2 suits a float method, whereas an int method
            // refuses 2.5.
            ok = ReadFloat(*argument, f, context);
            if (ok) out.argument = f;
            break;
        }
        case 3:
            ok = argument->is_boolean();
            if (ok) out.argument = argument->get<bool>();
            else context.Error("expected a boolean argument, got " + KindOf(*argument));
            break;
        case 4:
            ok = argument->is_string();
            if (ok) out.argument = argument->get<std::string>();
            else context.Error("expected a string argument, got " + KindOf(*argument));
            break;
        default:
            context.Error("method '" + methodName + "' of " + typeName + " has an unknown argument kind");
            return false;
    }
    return ok;
}

}  // namespace codec_detail

using codec_detail::KindOf;

// Only true and false are taken; 0, 1 and quoted words are refused.
bool FieldCodec<bool>::Read(const Json& value, bool& out, LoadContext& context) {
    if (!value.is_boolean()) {
        context.Error("expected a boolean, got " + KindOf(value));
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool FieldCodec<int>::Read(const Json& value, int& out, LoadContext& context) {
    int64_t i = 0;
    // Checked against the int range while still 64 bits wide, so 3000000000 is an error and the
    // cast below loses nothing.
    if (!codec_detail::ReadInteger(value, i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), context)) {
        return false;
    }
    out = static_cast<int>(i);
    return true;
}

bool FieldCodec<int64_t>::Read(const Json& value, int64_t& out, LoadContext& context) {
    return codec_detail::ReadInteger(value, out, std::numeric_limits<int64_t>::min(),
                                     std::numeric_limits<int64_t>::max(), context);
}

bool FieldCodec<float>::Read(const Json& value, float& out, LoadContext& context) {
    return codec_detail::ReadFloat(value, out, context);
}

// Needs no range test as float does, because the parser already holds a real as a double. Integers
// beyond 2^53 may be rounded.
bool FieldCodec<double>::Read(const Json& value, double& out, LoadContext& context) {
    if (!value.is_number()) {
        context.Error("expected a number, got " + KindOf(value));
        return false;
    }
    out = value.get<double>();
    return true;
}

bool FieldCodec<std::string>::Read(const Json& value, std::string& out, LoadContext& context) {
    if (!value.is_string()) {
        context.Error("expected a string, got " + KindOf(value));
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool FieldCodec<Vector2>::Read(const Json& value, Vector2& out, LoadContext& context) {
    // A scratch array, because ReadFloats may stop after writing part of it.
    float f[2];
    if (!codec_detail::ReadFloats(value, f, 2, codec_detail::kXYZW, "a vector", context)) return false;
    out = Vector2(f[0], f[1]);
    return true;
}

bool FieldCodec<Vector3>::Read(const Json& value, Vector3& out, LoadContext& context) {
    float f[3];
    if (!codec_detail::ReadFloats(value, f, 3, codec_detail::kXYZW, "a vector", context)) return false;
    out = Vector3(f[0], f[1], f[2]);
    return true;
}

bool FieldCodec<Vector4>::Read(const Json& value, Vector4& out, LoadContext& context) {
    float f[4];
    if (!codec_detail::ReadFloats(value, f, 4, codec_detail::kXYZW, "a vector", context)) return false;
    out = Vector4(f[0], f[1], f[2], f[3]);
    return true;
}

// Takes three angles, not the four components, so a "w" key is refused. {"y": 90} leaves the other
// two angles at 0.
bool FieldCodec<Quaternion>::Read(const Json& value, Quaternion& out, LoadContext& context) {
    float f[3];
    if (!codec_detail::ReadFloats(value, f, 3, codec_detail::kXYZW, "Euler angles", context)) return false;
    out = Quaternion::Euler(Vector3(f[0], f[1], f[2]));
    return true;
}

// Takes a "#" string, a list of three or four numbers, or an object with any of r, g, b and a.
// Alpha is 1 wherever the list or object leaves it out.
bool FieldCodec<Color>::Read(const Json& value, Color& out, LoadContext& context) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        Color parsed;
        // The "#" is required whatever else the colour parser would accept. The empty test comes
        // first because front() must not be called on an empty string.
        if (text.empty() || text.front() != '#' || !Color::TryParseHtmlString(text, parsed)) {
            context.Error("expected a colour \"#RRGGBB[AA]\", got '" + text + "'");
            return false;
        }
        out = parsed;
        return true;
    }
    float f[4] = {0, 0, 0, 1};
    // Reads three floats only, so the preset alpha of 1 stays.
    if (value.is_array() && value.size() == 3) {
        if (!codec_detail::ReadFloats(value, f, 3, codec_detail::kRGBA, "a colour", context)) return false;
    } else if (value.is_object()) {
        f[3] = 1;
        bool hasAlpha = value.contains("a");
        if (!codec_detail::ReadFloats(value, f, 4, codec_detail::kRGBA, "a colour", context)) return false;
        // ReadFloats has put 0 in place of a missing key, so the default is restored here: {"r":
        // 1} becomes opaque red, while a written "a" of 0 stays transparent.
        if (!hasAlpha) f[3] = 1;
    } else if (!codec_detail::ReadFloats(value, f, 4, codec_detail::kRGBA, "a colour", context)) {
        return false;
    }
    out = Color(f[0], f[1], f[2], f[3]);
    return true;
}

bool FieldCodec<Rect>::Read(const Json& value, Rect& out, LoadContext& context) {
    float f[4];
    if (!codec_detail::ReadFloats(value, f, 4, codec_detail::kRect, "a rect", context)) return false;
    out = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

// Either member may be left out and then keeps its vector's default. Both accept the list and the
// object form of a vector.
bool FieldCodec<Bounds>::Read(const Json& value, Bounds& out, LoadContext& context) {
    if (!value.is_object()) {
        context.Error("expected { \"center\", \"size\" }");
        return false;
    }
    Vector3 center;
    Vector3 size;
    for (const auto& [key, v] : value.items()) {
        if (key == "center") {
            if (!FieldCodec<Vector3>::Read(v, center, context)) return false;
        } else if (key == "size") {
            if (!FieldCodec<Vector3>::Read(v, size, context)) return false;
        } else {
            context.Error("unexpected member '" + key + "' of bounds");
            return false;
        }
    }
    out = Bounds(center, size);
    return true;
}

// An object is the shorthand for a straight line and a list gives explicit keys. {"linear": [0, 0,
// 2, 1]} runs from value 0 at time 0 to value 1 at time 2.
bool FieldCodec<AnimationCurve>::Read(const Json& value, AnimationCurve& out, LoadContext& context) {
    if (value.is_object()) {
        if (value.size() != 1 || !value.contains("linear")) {
            context.Error("expected a curve: a list of keys or {\"linear\": [t0, v0, t1, v1]}");
            return false;
        }
        float f[4];
        if (!codec_detail::ReadFloats(value["linear"], f, 4, codec_detail::kXYZW, "a linear curve", context)) {
            return false;
        }
        out = AnimationCurve::Linear(f[0], f[1], f[2], f[3]);
        return true;
    }
    if (!value.is_array()) {
        context.Error("expected a curve, got " + KindOf(value));
        return false;
    }
    // In the order in which Keyframe is filled below.
    static const char* const keyNames[] = {"time", "value", "inTangent", "outTangent"};
    std::vector<Keyframe> keys;
    for (const Json& key : value) {
        if (!key.is_object()) {
            context.Error("expected a curve key object, got " + KindOf(key));
            return false;
        }
        // ReadFloats would quietly read a missing key as 0, so the two required ones are checked
        // first. Tangents may be left out and are then 0.
        if (!key.contains("time") || !key.contains("value")) {
            context.Error("a curve key needs \"time\" and \"value\"");
            return false;
        }
        float f[4];
        if (!codec_detail::ReadFloats(key, f, 4, keyNames, "a curve key", context)) return false;
        keys.push_back(Keyframe{f[0], f[1], f[2], f[3]});
    }
    // Keys are passed on in file order, with no sorting or duplicate check here; an empty list
    // gives a curve built from no keys.
    out = AnimationCurve(std::move(keys));
    return true;
}

// A list holds layer names and combines their bits, so repeats change nothing and an empty list
// gives mask 0. Anything else must be an integer, taken as the finished mask and not as a layer
// number.
bool ReadLayerMask(const Json& value, int& out, LoadContext& context) {
    if (value.is_array()) {
        int mask = 0;
        for (const Json& name : value) {
            // An entry that is not a string becomes -1 and so shares the unknown-layer error. One
            // bad entry refuses the whole list.
            const int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) {
                context.Error("unknown layer " + name.dump());
                return false;
            }
            mask |= LayerMask::ToMask(layer);
        }
        out = mask;
        return true;
    }
    return FieldCodec<int>::Read(value, out, context);
}

}  // namespace engine
