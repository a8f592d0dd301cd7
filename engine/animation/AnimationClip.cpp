/*
 * Builds clips from code or from JSON text and keeps two rules: the length is finite and not
 * negative, and events stay in time order. FromResource reads the header and wrap mode, then goes
 * through Create and AddEvent, so loaded clips get the same clamping and ordering as clips made in
 * code. On bad input it returns null with a message in error.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/ClipHeader.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Matches exact, case-sensitive names. On an unknown name it returns false and leaves out as it
// was.
bool ParseWrapMode(std::string_view text, WrapMode& out) {
    if (text == "default") {
        out = WrapMode::Default;
    } else if (text == "once" || text == "clamp") {
        out = WrapMode::Once;
    } else if (text == "loop") {
        out = WrapMode::Loop;
    } else if (text == "pingPong") {
        out = WrapMode::PingPong;
    } else if (text == "clampForever") {
        out = WrapMode::ClampForever;
    } else {
        return false;
    }
    return true;
}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float lengthSeconds, WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(std::move(name));
    // A NaN, infinite or negative length becomes 0, so callers that divide by the length need to
    // check only for zero.
    clip->m_length = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0;
    clip->m_wrapMode = wrap;
    return clip;
}

void AnimationClip::AddEvent(float time, std::string function) {
    ClipEvent event{std::isfinite(time) && time > 0 ? time : 0, std::move(function)};
    // upper_bound inserts after events of equal time, so events sharing a time keep the order in
    // which they were added.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::FromResource(const std::string& path, const std::string& bytes,
                                                           std::string& error) {
    nlohmann::json json;
    ClipHeader header;
    if (!ClipHeader::Parse(path, bytes, json, header, error)) return nullptr;
    WrapMode wrap = WrapMode::Default;
    if (auto it = json.find("wrapMode"); it != json.end()) {
        if (!it->is_string() || !ParseWrapMode(it->get<std::string>(), wrap)) {
            error = "'wrapMode' must be one of default, once, clamp, loop, pingPong, clampForever";
            return nullptr;
        }
    }
    auto clip = Create(std::move(header.name), header.length, wrap);
    clip->SetPath(path);
    if (auto it = json.find("events"); it != json.end()) {
        if (!it->is_array()) {
            error = "'events' must be a list";
            return nullptr;
        }
        for (const auto& e : *it) {
            auto time = e.is_object() ? e.find("time") : e.end();
            auto function = e.is_object() ? e.find("function") : e.end();
            if (time == e.end() || !time->is_number() || function == e.end() || !function->is_string() ||
                function->get<std::string>().empty()) {
                error = "each event needs a numeric 'time' and a 'function' name";
                return nullptr;
            }
            double t = time->get<double>();
            // Loading rejects an out-of-range time, where AddEvent would raise a negative one to 0
            // and accept one past the end. A time equal to the length is allowed.
            if (!std::isfinite(t) || t < 0 || t > clip->Length()) {
                error = "event time outside the clip: " + function->get<std::string>();
                return nullptr;
            }
            clip->AddEvent(static_cast<float>(t), function->get<std::string>());
        }
    }
    return clip;
}

}  // namespace engine
