#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/FieldSetter.h"

#include <cmath>

namespace engine {
namespace {

bool ReadWrapMode(const Json& value, WrapMode& out, LoadContext& context) {
    if (!value.is_string() || !ParseWrapMode(value.get<std::string>(), out)) {
        context.Error("expected one of default, once, clamp, loop, pingPong, clampForever");
        return false;
    }
    return true;
}

// "clips": a list of clip resource paths, or inline clips { "name", "length", "wrapMode" }.
bool ReadClips(Animation& animation, const Json& value, LoadContext& context) {
    if (!value.is_array()) {
        context.Error("expected a list of clips");
        return false;
    }
    bool ok = true;
    for (const Json& entry : value) {
        if (entry.is_string()) {
            std::shared_ptr<AnimationClip> clip;
            if (FieldCodec<std::shared_ptr<AnimationClip>>::Read(entry, clip, context) && clip) {
                animation.AddClip(clip);
            } else {
                ok = false;
            }
            continue;
        }
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        auto length = entry.is_object() ? entry.find("length") : entry.end();
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty() || length == entry.end() ||
            !length->is_number() || !std::isfinite(length->get<double>()) || length->get<double>() < 0) {
            context.Error("a clip is a resource path or { \"name\", \"length\" >= 0, \"wrapMode\" }");
            ok = false;
            continue;
        }
        WrapMode wrap = WrapMode::Default;
        if (auto mode = entry.find("wrapMode"); mode != entry.end() && !ReadWrapMode(*mode, wrap, context)) {
            ok = false;
            continue;
        }
        animation.AddClip(name->get<std::string>(), length->get<float>(), wrap);
    }
    return ok;
}

}  // namespace

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Add<Animation>("Animation")
        .Field("clips", ReadClips)
        .Field("clip", Setter(&Animation::SetDefaultClip))
        .Field("playAutomatically", Setter(&Animation::SetPlayAutomatically))
        .Field("wrapMode", Setter(&Animation::SetWrapMode, ReadWrapMode))
        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));

    registry.Add<Animator>("Animator")
        .Field("controller", Setter(&Animator::SetController))
        .Field("speed", Setter(&Animator::SetSpeed))
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

}  // namespace engine
