/*
 * Binds the names templates use to AudioSource's setters and playback methods, so data can
 * configure and drive a source without compile-time knowledge of it. A source's fields go through
 * setters rather than straight into members.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldSetter.h"

namespace engine {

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

    // Registered by name alone: it exposes no fields or methods here.
    registry.Add<AudioListener>("AudioListener");
}

}  // namespace engine
