/*
 * Keeps a list of named states, each holding a clip, and plays, fades and queues them. Play and
 * cross-fade calls only set a state's time, weight and fade rate; Advance then moves these on,
 * stops finished states, starts queued ones once nothing is enabled and lastly sends the clip
 * events it passed. The fresh flag links the two halves: a start sets it and the next Advance uses
 * it up, so an event at time 0 is not missed.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldSetter.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <utility>

namespace engine {
namespace {

// Record drops the oldest entry at this size, so the history cannot grow without bound.
constexpr size_t kHistoryKept = 64;
// A clip far shorter than a frame would otherwise fire its events thousands of times a step.
constexpr long kMaxCyclesPerStep = 64;
constexpr float kWeightTolerance = 1e-4f;

// The type is tested first because reading a string from another kind of JSON value throws.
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
    // A bad entry makes the result false but does not end the loop, so the good clips around it
    // are still added.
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
        // An entry that is not an object gets end() for both lookups and so fails the test below
        // as if the keys were missing.
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        auto length = entry.is_object() ? entry.find("length") : entry.end();
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty() || length == entry.end() ||
            !length->is_number() || !std::isfinite(length->get<double>()) || length->get<double>() < 0) {
            context.Error("a clip is a resource path or { \"name\", \"length\" >= 0, \"wrapMode\" }");
            ok = false;
            continue;
        }
        WrapMode wrap = WrapMode::Default;
        // Without a "wrapMode" the clip stays at Default, which EffectiveWrap later resolves.
        if (auto mode = entry.find("wrapMode"); mode != entry.end() && !ReadWrapMode(*mode, wrap, context)) {
            ok = false;
            continue;
        }
        animation.AddClip(name->get<std::string>(), length->get<float>(), wrap);
    }
    return ok;
}

}  // namespace

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Field("clips", ReadClips)
        .Field("clip", Setter(&Animation::SetDefaultClip))
        .Field("playAutomatically", Setter(&Animation::SetPlayAutomatically))
        .Field("wrapMode", Setter(&Animation::SetWrapMode, ReadWrapMode))
        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

Animation::Animation() { AnimationSystem::Register(this); }

// An empty name means the clip's own. A state of the same name is replaced in its place in the
// list, which destroys the old one, so pointers to it must not be used afterwards. Other states
// stay where they are in memory, even when the list grows.
AnimationState* Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
    if (!clip) return nullptr;
    // The name has to be read before the clip is moved away on the next line.
    std::string stateName = name.empty() ? clip->Name() : name;
    auto state = std::make_unique<AnimationState>(stateName, std::move(clip));
    AnimationState* raw = state.get();
    auto it = std::find_if(m_states.begin(), m_states.end(), [&](const auto& s) { return s->Name() == stateName; });
    if (it != m_states.end()) {
        *it = std::move(state);
    } else {
        m_states.push_back(std::move(state));
    }
    return raw;
}

AnimationState* Animation::AddClip(const std::string& name, float length, WrapMode wrap) {
    return AddClip(AnimationClip::Create(name, length, wrap), name);
}

// Queue entries with this name stay behind; Advance skips them when their turn comes.
void Animation::RemoveClip(const std::string& name) {
    std::erase_if(m_states, [&](const auto& s) { return s->Name() == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    AnimationState* state = GetState(name);
    return state != nullptr ? state->Clip() : nullptr;
}

AnimationState* Animation::GetState(const std::string& name) const {
    for (auto& s : m_states) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

void Animation::SetDefaultClip(std::shared_ptr<AnimationClip> clip) {
    m_defaultClip = std::move(clip);
    // Play() starts the default clip by name, so a state of that name must exist. One that is
    // already there is kept, even if it holds another clip.
    if (m_defaultClip && GetState(m_defaultClip->Name()) == nullptr) AddClip(m_defaultClip);
}

// GetState with a log entry on failure, for the calls that start something; Stop and IsPlaying by
// name stay silent.
AnimationState* Animation::Require(const std::string& name) const {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        std::string object = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string();
        Debug::EngineLog("animation '" + name + "' not found on '" + object + "'");
    }
    return state;
}

// The state's own mode wins, then the component's; if both are Default, the state plays once and
// stops.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.GetWrapMode() != WrapMode::Default) return state.GetWrapMode();
    if (m_wrapMode != WrapMode::Default) return m_wrapMode;
    return WrapMode::Once;
}

// A full reset, not a pause: the next start begins at time 0. The queue is not touched.
void Animation::StopState(AnimationState& state) {
    state.m_enabled = false;
    state.m_time = 0;
    state.m_weight = 0;
    state.m_targetWeight = 0;
    state.m_fadeRate = 0;
    state.m_fresh = false;
}

// Stops all other states at once. A state that is already running keeps its time unless rewind is
// set, so calling Play every frame does not restart it or repeat its event at 0.
void Animation::StartPlay(AnimationState& state, bool rewind) {
    for (auto& s : m_states) {
        if (s.get() != &state) StopState(*s);
    }
    if (!state.m_enabled || rewind) {
        state.m_time = 0;
        state.m_fresh = true;
    }
    state.m_enabled = true;
    state.m_weight = 1;
    state.m_targetWeight = 1;
    state.m_fadeRate = 0;
}

void Animation::StartCrossFade(AnimationState& state, float fade, bool rewind) {
    // Written this way round so that NaN also starts at once instead of reaching the divisions
    // below.
    if (!(fade > 0)) {
        StartPlay(state, rewind);
        return;
    }
    if (!state.m_enabled || rewind) {
        state.m_time = 0;
        state.m_fresh = true;
        state.m_weight = 0;
    }
    state.m_enabled = true;
    state.m_targetWeight = 1;
    // Covers the weight still missing in the given time: from 0.4 with a fade of 0.3 seconds the
    // rate is 2 a second. At full weight it is 0, and Advance leaves the weight alone.
    state.m_fadeRate = (1 - state.m_weight) / fade;
    for (auto& s : m_states) {
        if (s.get() == &state || !s->m_enabled) continue;
        // This happens when a fade-in is replaced before its first Advance. A weight of 0 would
        // give a rate of 0, which Advance skips, so the state would stay enabled.
        if (s->m_weight <= 0) {
            StopState(*s);
            continue;
        }
        s->m_targetWeight = 0;
        s->m_fadeRate = s->m_weight / fade;
    }
}

void Animation::Record(const std::string& name, PlayRecord::Kind kind, float fade) {
    if (m_history.size() >= kHistoryKept) m_history.erase(m_history.begin());
    m_history.push_back({name, kind, fade});
}

bool Animation::Play() {
    if (!m_defaultClip) return false;
    return Play(m_defaultClip->Name());
}

bool Animation::Play(const std::string& name) {
    AnimationState* state = Require(name);
    if (state == nullptr) return false;
    Record(name, PlayRecord::Kind::Play, 0);
    StartPlay(*state, false);
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* state = Require(name);
    if (state == nullptr) return;
    Record(name, PlayRecord::Kind::CrossFade, fadeLength);
    StartCrossFade(*state, fadeLength, false);
}

AnimationState* Animation::PlayQueued(const std::string& name, QueueMode mode) {
    AnimationState* state = Require(name);
    if (state == nullptr) return nullptr;
    Record(name, PlayRecord::Kind::PlayQueued, 0);
    // With nothing playing there is nothing to wait for. The rewind makes a state that is already
    // running start over.
    if (mode == QueueMode::PlayNow || !IsPlaying()) {
        StartPlay(*state, true);
    } else {
        m_queue.push_back({name, false, 0});
    }
    // This is the one state of that name, not a copy for the queue, and it may still be waiting
    // its turn.
    return state;
}

AnimationState* Animation::CrossFadeQueued(const std::string& name, float fadeLength, QueueMode mode) {
    AnimationState* state = Require(name);
    if (state == nullptr) return nullptr;
    Record(name, PlayRecord::Kind::CrossFadeQueued, fadeLength);
    if (mode == QueueMode::PlayNow || !IsPlaying()) {
        StartCrossFade(*state, fadeLength, true);
    } else {
        m_queue.push_back({name, true, fadeLength});
    }
    return state;
}

void Animation::Stop() {
    for (auto& s : m_states) StopState(*s);
    // Otherwise the next Advance would find nothing playing and start the first queued clip.
    m_queue.clear();
}

void Animation::Stop(const std::string& name) {
    // The queue stays, so stopping the last running state lets the next Advance start a queued
    // one.
    if (AnimationState* state = GetState(name)) StopState(*state);
}

bool Animation::IsPlaying(const std::string& name) const {
    AnimationState* state = GetState(name);
    return state != nullptr && state->m_enabled;
}

bool Animation::IsPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->m_enabled; });
}

void Animation::OnEnable() {
    if (m_playAutomatically && m_defaultClip) Play();
}

// Events of the clip whose (unwrapped) times fall in (from, to], or [from, to] on the first
// step of a start, so an event at 0 fires once per start.
void Animation::CollectEvents(const AnimationState& state, WrapMode wrap, double from, double to,
                              bool inclusiveStart, std::vector<std::string>& out) const {
    const auto& events = state.Clip()->Events();
    double length = state.Length();
    // A zero length must not reach the divisions below. A ClampForever state past its end has a
    // start time above the clamped end time and leaves here, so its last events do not repeat.
    if (events.empty() || to < from || !(length > 0)) return;
    auto inRange = [&](double t) { return (inclusiveStart ? t >= from : t > from) && t <= to; };
    bool cyclic = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
    if (!cyclic) {
        for (const auto& e : events) {
            if (inRange(e.time)) out.push_back(e.function);
        }
        return;
    }
    // With length 2, a step from 3.5 to 4.5 covers cycles 1 and 2. An event at 0.2 gives 2.2 and
    // 4.2, and only 4.2 is in range.
    long first = static_cast<long>(std::floor(from / length));
    long last = static_cast<long>(std::floor(to / length));
    last = std::min(last, first + kMaxCyclesPerStep);
    std::vector<std::pair<double, const std::string*>> hits;
    for (long k = first; k <= last; ++k) {
        bool backwards = wrap == WrapMode::PingPong && (k % 2 != 0);
        for (const auto& e : events) {
            // Odd pingPong cycles run backwards: with length 2, an event at 0.5 falls at 0.5, 3.5
            // and 4.5.
            double t = k * length + (backwards ? length - e.time : e.time);
            if (inRange(t)) hits.emplace_back(t, &e.function);
        }
    }
    // A backward cycle meets the events in reverse, so they are put in time order; events at equal
    // times keep the order they were found in.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& hit : hits) out.push_back(*hit.second);
}

void Animation::Advance(float seconds) {
    // Events are gathered here and sent after the loop, because a handler may add or remove clips
    // and so change the list being walked.
    std::vector<std::string> fired;
    for (auto& owned : m_states) {
        AnimationState& s = *owned;
        if (!s.m_enabled) continue;
        bool fresh = std::exchange(s.m_fresh, false);
        double from = s.m_time;
        // The time is never wrapped, so for looping clips it grows past the length; CollectEvents
        // relies on this to count cycles.
        s.m_time += static_cast<double>(seconds) * s.m_speed;

        if (s.m_fadeRate > 0) {
            float step = s.m_fadeRate * seconds;
            if (s.m_weight < s.m_targetWeight) {
                s.m_weight = std::min(s.m_targetWeight, s.m_weight + step);
            } else {
                s.m_weight = std::max(s.m_targetWeight, s.m_weight - step);
            }
            // Float steps may stop a hair short of the target.
            if (std::fabs(s.m_weight - s.m_targetWeight) <= kWeightTolerance) {
                s.m_weight = s.m_targetWeight;
                s.m_fadeRate = 0;
                if (s.m_targetWeight <= 0) {
                    StopState(s);
                    // A state that has just faded out fires no events for this step.
                    continue;
                }
            }
        }

        WrapMode wrap = EffectiveWrap(s);
        double length = s.Length();
        if (s.m_speed >= 0) {
            bool clamped = wrap == WrapMode::Once || wrap == WrapMode::ClampForever;
            // The limit keeps events placed after the clip's end from firing.
            CollectEvents(s, wrap, from, clamped ? std::min(s.m_time, length) : s.m_time, fresh, fired);
            // Must follow the collecting, which needs the time that StopState sets to 0; an event
            // right at the end still fires.
            if (wrap == WrapMode::Once && s.m_time >= length) StopState(s);
        } else if (wrap == WrapMode::Once && s.m_time <= 0) {
            StopState(s);
        }
    }

    // Goes on only past names that no longer exist, since starting a state makes IsPlaying true.
    // The started state first moves in the next Advance.
    while (!m_queue.empty() && !IsPlaying()) {
        Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        AnimationState* state = GetState(next.name);
        if (state == nullptr) continue;
        if (next.crossFade) {
            // Nothing else is playing by now, so this fades the state in from weight 0.
            StartCrossFade(*state, next.fade, true);
        } else {
            StartPlay(*state, true);
        }
    }

    for (const auto& function : fired) SendEvent(function);
}

void Animation::SendEvent(const std::string& function) {
    GameObject* object = GetGameObject();
    // Tested for each event, because the handler of an earlier one may have destroyed the object.
    if (object == nullptr || object->IsDestroyed()) return;
    // Collected first and held as Refs, since a handler may add or destroy components during the
    // loop.
    std::vector<Ref<Component>> receivers;
    for (auto& c : object->Components()) receivers.emplace_back(c.get());
    bool received = false;
    for (auto& ref : receivers) {
        Component* c = ref.Get();
        if (c == nullptr) continue;
        // Looks up the component's actual class, not Component, to find its registered methods.
        const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(*c)));
        const MethodInfo* method = info != nullptr ? info->FindMethod(function) : nullptr;
        if (method == nullptr || method->argumentIndex != 0) continue;
        method->call(*c, MethodArgument{});
        // The loop goes on, so every component with a matching method gets the event.
        received = true;
    }
    if (!received) Debug::EngineLog("animation event '" + function + "' on '" + object->Name() + "' has no receiver");
}

}  // namespace engine
