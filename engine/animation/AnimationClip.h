#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What happens when a clip's time passes its end. Default defers to the component's mode,
// and to Once when that is Default too.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// "default", "once" (or "clamp"), "loop", "pingPong", "clampForever".
bool ParseWrapMode(std::string_view text, WrapMode& out);

// A named clip of the clip-animation component: a length, a wrap mode and events. Headless,
// a clip samples no pose; only its timing is kept.
class AnimationClip : public Asset {
public:
    // At `time` seconds into the clip, the method `function` of the components of the
    // animated object is called (see Animation).
    struct ClipEvent {
        float time = 0;
        std::string function;
    };

    static std::shared_ptr<AnimationClip> Create(std::string name, float lengthSeconds, WrapMode wrap = WrapMode::Default);

    float Length() const { return m_length; }
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }
    // Kept sorted by time.
    const std::vector<ClipEvent>& Events() const { return m_events; }
    void AddEvent(float time, std::string function);

    // Resource form, "<path>.anim.json":
    //   { "name": "idle", "length": 2.5, "wrapMode": "loop",
    //     "events": [ { "time": 0.5, "function": "OnStep" } ] }
    // The name defaults to the file's base name, the wrap mode to "default".
    static std::vector<std::string> ResourceExtensions() { return {".anim.json"}; }
    static std::shared_ptr<AnimationClip> FromResource(const std::string& path, const std::string& bytes,
                                                       std::string& error);

private:
    float m_length = 0;
    WrapMode m_wrapMode = WrapMode::Default;
    std::vector<ClipEvent> m_events;
};

}  // namespace engine
