#pragma once

#include "engine/scene/FieldCodec.h"

#include <type_traits>
#include <utility>

namespace engine {

// A field written through the component's setter, so its checks apply to content too:
//   type.Field("volume", Setter(&AudioSource::SetVolume));
template <class T, class V>
auto Setter(void (T::*set)(V)) {
    return [set](T& target, const Json& value, LoadContext& context) {
        std::decay_t<V> read{};
        if (!FieldCodec<std::decay_t<V>>::Read(value, read, context)) return false;
        (target.*set)(std::move(read));
        return true;
    };
}

// A setter taking an object: the field is a reference "@Path", handed on as a pointer
// (null for none).
template <class T, class C>
auto Setter(void (T::*set)(C*)) {
    return [set](T& target, const Json& value, LoadContext& context) {
        Ref<C> read;
        if (!FieldCodec<Ref<C>>::Read(value, read, context)) return false;
        (target.*set)(read.Get());
        return true;
    };
}

// The same with a reader of its own for a value its type's codec does not read that way
// (a layer mask by names, bounds as centre and size).
template <class T, class V, class R>
auto Setter(void (T::*set)(V), R read) {
    return [set, read](T& target, const Json& value, LoadContext& context) {
        std::decay_t<V> out{};
        if (!read(value, out, context)) return false;
        (target.*set)(std::move(out));
        return true;
    };
}

}  // namespace engine
