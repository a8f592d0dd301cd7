#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldCodec.h"

#include <type_traits>

namespace engine {
namespace {

// A field written through the component's setter, so its checks apply to content too.
template <class T, class V>
auto Setter(void (T::*set)(V)) {
    return [set](T& target, const Json& value, LoadContext& context) {
        std::decay_t<V> read{};
        if (!FieldCodec<std::decay_t<V>>::Read(value, read, context)) return false;
        (target.*set)(std::move(read));
        return true;
    };
}

}  // namespace

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Add<AudioSource>("AudioSource")
        .Field("clip", Setter(&AudioSource::SetClip))
        .Field("volume", Setter(&AudioSource::SetVolume))
        .Field("pitch", Setter(&AudioSource::SetPitch))
        .Field("loop", Setter(&AudioSource::SetLoop))
        .Field("mute", Setter(&AudioSource::SetMute))
        .Field("playOnAwake", Setter(&AudioSource::SetPlayOnAwake))
        .Field("spatialBlend", Setter(&AudioSource::SetSpatialBlend))
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);

    registry.Add<AudioListener>("AudioListener");
}

}  // namespace engine
