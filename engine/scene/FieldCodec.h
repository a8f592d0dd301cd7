#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/core/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Resources.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// How template and scene JSON values become field values. Each Read reports problems through
// the LoadContext (which adds the file, node and field) and returns false; none throws. A
// folder with value types of its own specialises FieldCodec for them next to the types.
namespace engine {

// Helpers shared by the codecs; not for other use.
namespace codec_detail {

// "a string", "an array", ... for messages.
std::string KindOf(const Json& value);
bool ReadInteger(const Json& value, int64_t& out, int64_t min, int64_t max, LoadContext& context);
// Reads `count` floats from [a, b, ...] (exactly count long) or {"x": a, ...} (missing keys are 0).
bool ReadFloats(const Json& value, float* out, size_t count, const char* const* keys, const char* what,
                LoadContext& context);
std::string TypeNameOf(const std::type_info& type);

// A template-bound call "@Path:Type.Method", or {"call": "@Path:Type.Method", "arg": 3}.
struct Binding {
    Component* target = nullptr;
    const MethodInfo* method = nullptr;
    MethodArgument argument;
    bool passEventArgument = false;  // no "arg": the event's own value is handed on
};
// `eventArgumentIndex` is the MethodArgument alternative the event passes (0 = none).
bool ReadBinding(const Json& entry, size_t eventArgumentIndex, LoadContext& context, Binding& out);

template <class A>
constexpr size_t ArgumentIndexOf() {
    if constexpr (std::is_same_v<A, int>) return 1;
    else if constexpr (std::is_same_v<A, float>) return 2;
    else if constexpr (std::is_same_v<A, bool>) return 3;
    else if constexpr (std::is_same_v<A, std::string>) return 4;
    else return 0;
}

template <class... Args>
constexpr size_t EventArgumentIndex() {
    if constexpr (sizeof...(Args) == 1) {
        return ArgumentIndexOf<std::remove_cvref_t<Args>...>();
    } else {
        return 0;
    }
}

// Reads an object whose keys are all known; `read` handles one key and reports its own
// errors, returning 1 (read), 0 (failed) or -1 (unknown key).
template <class F>
bool ReadObject(const Json& value, const char* what, LoadContext& context, F read) {
    if (!value.is_object()) {
        context.Error(std::string("expected ") + what + ", got " + KindOf(value));
        return false;
    }
    bool ok = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        int result = read(it.key(), it.value());
        if (result < 0) {
            context.Error("unknown key '" + it.key() + "' in " + what);
            ok = false;
        } else if (result == 0) {
            ok = false;
        }
    }
    return ok;
}

template <class T>
T* Select(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return &object;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
        return dynamic_cast<T*>(object.GetTransform());
    } else {
        return object.GetComponent<T>();
    }
}

}  // namespace codec_detail

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& value, bool& out, LoadContext& context);
};
template <>
struct FieldCodec<int> {
    static bool Read(const Json& value, int& out, LoadContext& context);
};
template <>
struct FieldCodec<int64_t> {
    static bool Read(const Json& value, int64_t& out, LoadContext& context);
};
template <>
struct FieldCodec<float> {
    static bool Read(const Json& value, float& out, LoadContext& context);
};
template <>
struct FieldCodec<double> {
    static bool Read(const Json& value, double& out, LoadContext& context);
};
template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& value, std::string& out, LoadContext& context);
};
// {"x": 1, "y": 2} or [1, 2]
template <>
struct FieldCodec<Vector2> {
    static bool Read(const Json& value, Vector2& out, LoadContext& context);
};
template <>
struct FieldCodec<Vector3> {
    static bool Read(const Json& value, Vector3& out, LoadContext& context);
};
template <>
struct FieldCodec<Vector4> {
    static bool Read(const Json& value, Vector4& out, LoadContext& context);
};
// Euler degrees: [x, y, z] or {"x", "y", "z"}.
template <>
struct FieldCodec<Quaternion> {
    static bool Read(const Json& value, Quaternion& out, LoadContext& context);
};
// [r, g, b, a] (a may be left out), {"r", "g", "b", "a"}, or "#RRGGBB[AA]".
template <>
struct FieldCodec<Color> {
    static bool Read(const Json& value, Color& out, LoadContext& context);
};
// {"x", "y", "width", "height"} or [x, y, width, height]
template <>
struct FieldCodec<Rect> {
    static bool Read(const Json& value, Rect& out, LoadContext& context);
};
// { "center": [x, y, z], "size": [x, y, z] }, both optional.
template <>
struct FieldCodec<Bounds> {
    static bool Read(const Json& value, Bounds& out, LoadContext& context);
};
// [{"time", "value", "inTangent", "outTangent"}, ...] (tangents default 0) or {"linear": [t0, v0, t1, v1]}.
template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const Json& value, AnimationCurve& out, LoadContext& context);
};

// A layer mask read with a setter: an integer, or a list of layer names.
bool ReadLayerMask(const Json& value, int& out, LoadContext& context);

// An integer, or a name when EnumNames<E> is given (integers must then be one of its values).
template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static bool Read(const Json& value, E& out, LoadContext& context) {
        using U = std::underlying_type_t<E>;
        if (value.is_string()) {
            if constexpr (HasEnumNames<E>) {
                const std::string& name = value.get_ref<const std::string&>();
                for (const auto& [n, e] : EnumNames<E>::values) {
                    if (name == n) {
                        out = e;
                        return true;
                    }
                }
                context.Error("unknown value '" + name + "'");
            } else {
                context.Error("expected an integer, got a string");
            }
            return false;
        }
        int64_t number = 0;
        constexpr int64_t min = static_cast<int64_t>(std::numeric_limits<U>::min());
        constexpr int64_t max = std::numeric_limits<U>::max() > static_cast<U>(std::numeric_limits<int64_t>::max())
                                    ? std::numeric_limits<int64_t>::max()
                                    : static_cast<int64_t>(std::numeric_limits<U>::max());
        if (!codec_detail::ReadInteger(value, number, min, max, context)) return false;
        if constexpr (HasEnumNames<E>) {
            bool known = false;
            for (const auto& entry : EnumNames<E>::values) known = known || static_cast<int64_t>(entry.second) == number;
            if (!known) {
                context.Error("no value " + std::to_string(number));
                return false;
            }
        }
        out = static_cast<E>(number);
        return true;
    }
};

// A JSON array, each element by its own codec.
template <class M>
struct FieldCodec<std::vector<M>> {
    static bool Read(const Json& value, std::vector<M>& out, LoadContext& context) {
        if (!value.is_array()) {
            context.Error("expected an array, got " + codec_detail::KindOf(value));
            return false;
        }
        std::vector<M> items;
        items.reserve(value.size());
        bool ok = true;
        for (const Json& element : value) {
            M item{};
            if (FieldCodec<M>::Read(element, item, context)) {
                items.push_back(std::move(item));
            } else {
                ok = false;
            }
        }
        if (ok) out = std::move(items);
        return ok;
    }
};

// "@Child/Grandchild" relative to the root of the file it is written in ("@" = the root);
// null leaves the handle empty. For T = GameObject the object, for a transform type its
// transform, otherwise its first component of type T. Read once the whole tree exists, so
// any object of the tree can be named.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const Json& value, Ref<T>& out, LoadContext& context) {
        if (value.is_null()) {
            out = Ref<T>();
            return true;
        }
        if (!value.is_string()) {
            context.Error("expected a reference \"@Path\", got " + codec_detail::KindOf(value));
            return false;
        }
        const std::string& reference = value.get_ref<const std::string&>();
        GameObject* object = context.ResolveObject(reference);
        if (object == nullptr) return false;
        T* target = codec_detail::Select<T>(*object);
        if (target == nullptr) {
            context.Error("'" + reference + "' has no " + codec_detail::TypeNameOf(typeid(T)));
            return false;
        }
        out = Ref<T>(target);
        return true;
    }
};

// An asset named by resource path ("Sprites/dino_icon"); null for none. A missing asset is an error.
template <class T>
    requires std::is_base_of_v<Asset, T>
struct FieldCodec<std::shared_ptr<T>> {
    static bool Read(const Json& value, std::shared_ptr<T>& out, LoadContext& context) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        if (!value.is_string()) {
            context.Error("expected a resource path, got " + codec_detail::KindOf(value));
            return false;
        }
        const std::string& path = value.get_ref<const std::string&>();
        auto asset = Resources::Load<T>(path);
        if (asset == nullptr) {
            context.Error("missing asset '" + path + "'");
            return false;
        }
        out = std::move(asset);
        return true;
    }
};

// Template-bound calls: ["@Path:Type.Method", {"call": "@Path:Type.Method", "arg": 3}].
// The method is looked up on the registered type and its bases and must take the kind of
// "arg" given; without "arg", a method taking the event's own value receives it. The list
// replaces calls bound earlier (a nested template's overrides replace its bindings).
template <class Owner, class... Args>
struct FieldCodec<ActionEvent<Owner, Args...>> {
    static bool Read(const Json& value, ActionEvent<Owner, Args...>& out, LoadContext& context) {
        if (!value.is_array()) {
            context.Error("expected a list of bindings, got " + codec_detail::KindOf(value));
            return false;
        }
        constexpr size_t eventIndex = codec_detail::EventArgumentIndex<Args...>();
        std::vector<codec_detail::Binding> bindings;
        bool ok = true;
        for (const Json& entry : value) {
            codec_detail::Binding binding;
            if (codec_detail::ReadBinding(entry, eventIndex, context, binding)) {
                bindings.push_back(std::move(binding));
            } else {
                ok = false;
            }
        }
        if (!ok) return false;
        out = ActionEvent<Owner, Args...>();
        for (auto& binding : bindings) {
            Ref<Component> target(binding.target);
            auto call = binding.method->call;
            MethodArgument argument = binding.argument;
            bool pass = binding.passEventArgument;
            out.AddPersistentCall(
                [target, call, argument, pass](Args... args) {
                    Component* component = target.Get();
                    if (component == nullptr) return;
                    if constexpr (eventIndex != 0) {
                        if (pass) {
                            call(*component, MethodArgument(std::remove_cvref_t<Args>(args)...));
                            return;
                        }
                    } else {
                        (void)pass;
                        ((void)args, ...);
                    }
                    call(*component, argument);
                },
                binding.target);
        }
        return true;
    }
};

}  // namespace engine
