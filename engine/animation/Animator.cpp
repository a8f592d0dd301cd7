/*
 * Runs one state machine per controller layer. SetController and OnEnable call Rebind, which
 * builds m_values in parameter order and m_layers in layer order; the setters and Play write into
 * these, and Advance moves time on and asks Holds which transition fires. The controller's indices
 * are used directly on both vectors, so changing its parameter or layer lists calls for another
 * Rebind. All layers share one set of parameters, so a trigger consumed by one layer is already
 * clear for the layers after it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldSetter.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;

constexpr size_t kRecordingKept = 64;

// Built once on first use. Each entry is the effect of eight single-bit steps with the reflected
// CRC-32 polynomial, which lets StringToHash process a whole byte per lookup.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

const char* TypeName(Type type) {
    switch (type) {
        case Type::Trigger: return "trigger";
        case Type::Bool: return "bool";
        case Type::Float: return "float";
        case Type::Int: return "int";
    }
    return "?";
}

}  // namespace

// Both fields are bound to setters rather than members, because SetController must also rebind and
// SetSpeed drops non-finite values.
void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", Setter(&Animator::SetController))
        .Field("speed", Setter(&Animator::SetSpeed))
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

Animator::Animator() { AnimationSystem::Register(this); }

// The register starts as all ones and is inverted at the end, as standard CRC-32 requires. For
// example, "123456789" gives 0xCBF43926, returned as -873187034, and empty text gives 0.
int Animator::StringToHash(std::string_view text) {
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : text) c = CrcTable()[(c ^ static_cast<uint8_t>(ch)) & 0xFF] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    Rebind();
}

void Animator::SetSpeed(float speed) {
    if (std::isfinite(speed)) m_speed = speed;
}

// Drops all current values, so parameters set while the component is disabled are lost when it is
// enabled. Without a controller both lists stay empty. The call recording is left alone.
void Animator::Rebind() {
    m_values.clear();
    m_layers.clear();
    if (!m_controller) return;
    for (const auto& p : m_controller->Parameters()) {
        Value v;
        // Triggers start clear whatever defaultBool says; only a Bool takes its default from it.
        v.b = p.type == Type::Bool && p.defaultBool;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        m_values.push_back(v);
    }
    for (const auto& layer : m_controller->Layers()) m_layers.push_back({layer.defaultState, 0});
}

void Animator::OnEnable() { Rebind(); }

void Animator::Record(Call::Kind kind, const std::string& name, float value) {
    if (m_recording.size() >= kRecordingKept) m_recording.erase(m_recording.begin());
    m_recording.push_back({kind, name, value});
}

// The getters come through here too, so reading an unknown name also logs, and they then return
// false or 0.
int Animator::Parameter(const std::string& name, Type type) const {
    if (m_controller) {
        int index = m_controller->FindParameter(name);
        if (index >= 0 && m_controller->Parameters()[index].type == type &&
            index < static_cast<int>(m_values.size())) {
            return index;
        }
    }
    std::string object = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string();
    Debug::EngineLog("animator on '" + object + "' has no " + TypeName(type) + " parameter '" + name + "'");
    return -1;
}

void Animator::SetTrigger(const std::string& name) {
    Record(Call::Kind::SetTrigger, name, 1);
    if (int i = Parameter(name, Type::Trigger); i >= 0) m_values[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    Record(Call::Kind::ResetTrigger, name, 0);
    if (int i = Parameter(name, Type::Trigger); i >= 0) m_values[i].b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    Record(Call::Kind::SetBool, name, value ? 1.0f : 0.0f);
    if (int i = Parameter(name, Type::Bool); i >= 0) m_values[i].b = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = Parameter(name, Type::Bool);
    return i >= 0 && m_values[i].b;
}

void Animator::SetFloat(const std::string& name, float value) {
    Record(Call::Kind::SetFloat, name, value);
    if (int i = Parameter(name, Type::Float); i >= 0) m_values[i].f = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = Parameter(name, Type::Float);
    return i >= 0 ? m_values[i].f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    // The recording stores floats, so 16777217 is recorded as 16777216, while m_values keeps the
    // exact integer.
    Record(Call::Kind::SetInteger, name, static_cast<float>(value));
    if (int i = Parameter(name, Type::Int); i >= 0) m_values[i].i = value;
}

int Animator::GetInteger(const std::string& name) const {
    int i = Parameter(name, Type::Int);
    return i >= 0 ? m_values[i].i : 0;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    int i = Parameter(name, Type::Trigger);
    return i >= 0 && m_values[i].b;
}

// Searches only the kept calls, so a trigger pushed out by 64 newer calls is no longer found. A
// later ResetTrigger or a consumed trigger does not change the answer.
std::string Animator::LastTrigger() const {
    for (auto it = m_recording.rbegin(); it != m_recording.rend(); ++it) {
        if (it->kind == Call::Kind::SetTrigger) return it->name;
    }
    return {};
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Record(Call::Kind::Play, state, normalizedTime);
    bool found = false;
    if (m_controller) {
        const auto& layers = m_controller->Layers();
        for (size_t l = 0; l < layers.size() && l < m_layers.size(); ++l) {
            // Any negative layer selects all layers; one past the end matches none and ends in the
            // log line below.
            if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
            const auto& states = layers[l].states;
            for (size_t s = 0; s < states.size(); ++s) {
                if (states[s].name != state) continue;
                m_layers[l].state = static_cast<int>(s);
                // Time is stored in seconds of the state: 0.5 into a state of length 4 gives 2.
                // Setting it does not touch parameters, so pending triggers stay set.
                m_layers[l].time = std::isfinite(normalizedTime) ? normalizedTime * states[s].length : 0.0;
                found = true;
            }
        }
    }
    if (!found) {
        std::string object = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string();
        Debug::EngineLog("animator on '" + object + "' has no state '" + state + "'");
    }
}

// A missing controller or an out-of-range layer gives a default-constructed info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!m_controller || layer < 0 || layer >= static_cast<int>(m_layers.size())) return info;
    const auto& data = m_controller->Layers()[layer];
    const auto& state = data.states[m_layers[layer].state];
    info.name = state.name;
    info.layerName = data.name;
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash(data.name + "." + state.name);
    info.speed = state.speed;
    // Reports the duration at the state's own speed, so length 2 at speed -2 gives 1; the
    // animator's m_speed is not included. Speed 0 keeps the plain length to avoid dividing by
    // zero.
    info.length = state.speed != 0 ? state.length / std::fabs(state.speed) : state.length;
    info.loop = state.loop;
    info.normalizedTime = state.length > 0 ? static_cast<float>(m_layers[layer].time / state.length) : 0.0f;
    return info;
}

// Tests the source state, then the exit time, then the conditions, which must all pass; a
// transition without conditions passes on the first two alone. Changes nothing, so Advance can try
// several candidates before consuming triggers.
bool Animator::Holds(const AnimatorController::Transition& transition, const AnimatorController::Layer& layer,
                     const LayerState& current) const {
    if (transition.from >= 0 && transition.from != current.state) return false;
    if (transition.from < 0 && transition.to == current.state && !transition.canTransitionToSelf) return false;
    if (transition.hasExitTime) {
        float length = layer.states[current.state].length;
        // The value is not wrapped, so a looping state past its first round still meets an exit
        // time of 0.75. A zero-length state counts as finished, at 1.
        double normalized = length > 0 ? current.time / length : 1.0;
        if (normalized < transition.exitTime) return false;
    }
    for (const auto& c : transition.conditions) {
        const Value& v = m_values[c.parameter];
        Type type = m_controller->Parameters()[c.parameter].type;
        bool ok = false;
        switch (c.mode) {
            case Mode::If: ok = v.b; break;
            case Mode::IfNot: ok = !v.b; break;
            case Mode::Greater: ok = type == Type::Float ? v.f > c.threshold : v.i > c.threshold; break;
            case Mode::Less: ok = type == Type::Float ? v.f < c.threshold : v.i < c.threshold; break;
            // Thresholds are floats, so they are rounded to the nearest integer, halves away from
            // zero: 2.5 compares as 3.
            case Mode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case Mode::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

// A step of 0 seconds still tests transitions, so triggers work while scaled time stands still.
void Animator::Advance(float seconds) {
    if (!m_controller) return;
    const auto& layers = m_controller->Layers();
    for (size_t l = 0; l < layers.size() && l < m_layers.size(); ++l) {
        const auto& layer = layers[l];
        LayerState& current = m_layers[l];
        current.time += static_cast<double>(seconds) * m_speed * layer.states[current.state].speed;

        const AnimatorController::Transition* fired = nullptr;
        for (int pass = 0; pass < 2 && fired == nullptr; ++pass) {
            for (const auto& t : layer.transitions) {
                // Pass 0 takes only any-state transitions (from below 0), and pass 1 only the
                // others.
                if ((pass == 0) != (t.from < 0)) continue;
                if (Holds(t, layer, current)) {
                    fired = &t;
                    break;
                }
            }
        }
        if (fired == nullptr) continue;
        for (const auto& c : fired->conditions) {
            // Only the fired transition's triggers are cleared; those of transitions that failed
            // stay set for later steps.
            if (m_controller->Parameters()[c.parameter].type == Type::Trigger) m_values[c.parameter].b = false;
        }
        current.state = fired->to;
        // Time beyond the exit point is dropped, not carried into the new state.
        current.time = 0;
    }
}

}  // namespace engine
