/*
 * Builds an animator controller from JSON text, checking the data as it goes. FromResource reads
 * the parameters first, then each layer's states, then that layer's transitions, because
 * transitions and conditions name their targets by string and are stored as indices into lists
 * that must already be filled. The Read helpers share one contract: on bad input they write a
 * message into the error string and return false. The first problem ends the load with a null
 * pointer, so a half-built controller never reaches the caller.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::json;

// A missing key counts as success and leaves `out` untouched, so the member initializer of the
// target acts as the default: a state without "length" keeps 1. Integer literals pass as numbers
// too.
bool ReadNumber(const Json& object, const char* key, float& out, std::string& error, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error = where + ": '" + key + "' must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

// Same contract as ReadNumber for a missing key. Only JSON true and false pass; 0, 1 or the string
// "true" are errors.
bool ReadBool(const Json& object, const char* key, bool& out, std::string& error, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) {
        error = where + ": '" + key + "' must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

// Unlike ReadNumber and ReadBool, this treats a missing key as an error. Where a name is optional,
// the caller has to test for the key first, as is done for a layer's "name" and "defaultState".
bool ReadName(const Json& object, const char* key, std::string& out, std::string& error, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) {
        error = where + ": '" + key + "' must be a non-empty string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Matching is exact and case-sensitive, so "Bool" fails. On failure `out` keeps its value and no
// message is set; the caller has to report it.
bool ParseType(const std::string& text, AnimatorController::ParameterType& out) {
    using T = AnimatorController::ParameterType;
    if (text == "trigger") out = T::Trigger;
    else if (text == "bool") out = T::Bool;
    else if (text == "float") out = T::Float;
    else if (text == "int") out = T::Int;
    else return false;
    return true;
}

bool ParseMode(const std::string& text, AnimatorController::ConditionMode& out) {
    using M = AnimatorController::ConditionMode;
    if (text == "if") out = M::If;
    else if (text == "ifNot") out = M::IfNot;
    else if (text == "greater") out = M::Greater;
    else if (text == "less") out = M::Less;
    else if (text == "equals") out = M::Equals;
    else if (text == "notEqual") out = M::NotEqual;
    else return false;
    return true;
}

// Decides which tests make sense for a parameter type. Equality is limited to ints, so a float can
// only be compared with greater or less, and a bool is tested with if or ifNot, not equals.
bool ModeFits(AnimatorController::ConditionMode mode, AnimatorController::ParameterType type) {
    using M = AnimatorController::ConditionMode;
    using T = AnimatorController::ParameterType;
    switch (mode) {
        case M::If:
        case M::IfNot: return type == T::Trigger || type == T::Bool;
        case M::Greater:
        case M::Less: return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual: return type == T::Int;
    }
    return false;
}

}  // namespace

// Linear search that returns -1 when nothing matches. During loading it sees only the parameters
// stored so far, which is what makes the duplicate check in FromResource work.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromResource(const std::string& path, const std::string& bytes,
                                                                     std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value instead of
    // throwing, so it can share the error return below.
    Json json = Json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole path
    // becomes the name. "ui/tap.controller.json" gives "tap.controller.json".
    controller->SetName(path.substr(path.find_last_of('/') + 1));
    controller->SetPath(path);

    // The list may be absent. The controller is still valid then, but any condition in it fails as
    // an unknown parameter.
    if (auto params = json.find("parameters"); params != json.end()) {
        if (!params->is_array()) {
            error = "'parameters' must be a list";
            return nullptr;
        }
        for (const auto& p : *params) {
            Parameter parameter;
            std::string type;
            if (!p.is_object()) {
                error = "each parameter must be an object";
                return nullptr;
            }
            if (!ReadName(p, "name", parameter.name, error, "parameter")) return nullptr;
            std::string where = "parameter '" + parameter.name + "'";
            if (!ReadName(p, "type", type, error, where)) return nullptr;
            if (!ParseType(type, parameter.type)) {
                error = where + ": unknown type '" + type + "'";
                return nullptr;
            }
            // This has to run before the push_back below, or the parameter would find itself.
            // Unique names let a condition's name stand for exactly one index.
            if (controller->FindParameter(parameter.name) >= 0) {
                error = where + ": declared twice";
                return nullptr;
            }
            // The value must suit the declared type. A trigger matches none of the branches, so
            // giving it a "default" at all is an error.
            if (auto d = p.find("default"); d != p.end()) {
                bool ok = false;
                if (parameter.type == ParameterType::Bool && d->is_boolean()) {
                    parameter.defaultBool = d->get<bool>();
                    ok = true;
                } else if (parameter.type == ParameterType::Float && d->is_number()) {
                    parameter.defaultFloat = d->get<float>();
                    // Checked after the conversion to float, so a value that turns infinite on
                    // narrowing is refused.
                    ok = std::isfinite(parameter.defaultFloat);
                } else if (parameter.type == ParameterType::Int && d->is_number_integer()) {
                    // Only integer literals get here: 2 is accepted for an int parameter, 2.0 is
                    // not.
                    parameter.defaultInt = d->get<int>();
                    ok = true;
                }
                if (!ok) {
                    error = where + ": 'default' does not fit its type";
                    return nullptr;
                }
            }
            controller->m_parameters.push_back(std::move(parameter));
        }
    }

    auto layers = json.find("layers");
    if (layers == json.end() || !layers->is_array() || layers->empty()) {
        error = "'layers' must be a non-empty list";
        return nullptr;
    }
    for (const auto& l : *layers) {
        if (!l.is_object()) {
            error = "each layer must be an object";
            return nullptr;
        }
        Layer layer;
        // The size is read before this layer is stored, so the first unnamed layer is "Layer 0". A
        // "name" key, when present, must be valid and replaces it.
        layer.name = "Layer " + std::to_string(controller->m_layers.size());
        if (l.contains("name") && !ReadName(l, "name", layer.name, error, "layer")) return nullptr;
        std::string where = "layer '" + layer.name + "'";
        auto states = l.find("states");
        if (states == l.end() || !states->is_array() || states->empty()) {
            error = where + ": 'states' must be a non-empty list";
            return nullptr;
        }
        for (const auto& s : *states) {
            State state;
            // `error` tells the two failures apart: ReadName fills it for a bad name, while a
            // state that is no object skips ReadName and leaves it empty. This relies on `error`
            // being empty when FromResource is called.
            if (!s.is_object() || !ReadName(s, "name", state.name, error, where + " state")) {
                if (error.empty()) error = where + ": each state must be an object";
                return nullptr;
            }
            std::string at = where + " state '" + state.name + "'";
            if (!ReadNumber(s, "length", state.length, error, at) || !ReadNumber(s, "speed", state.speed, error, at) ||
                !ReadBool(s, "loop", state.loop, error, at)) {
                return nullptr;
            }
            if (state.length < 0) {
                error = at + ": 'length' must be >= 0";
                return nullptr;
            }
            // Names need to be unique only within their layer, since transitions look them up
            // there; two layers may both have an "idle" state.
            for (const auto& other : layer.states) {
                if (other.name == state.name) {
                    error = at + ": declared twice";
                    return nullptr;
                }
            }
            layer.states.push_back(std::move(state));
        }
        // Used only after all states of the layer are read, so a transition may name any of them
        // whatever their order. It holds a reference to `layer`, which must not be moved from
        // until the last lookup is done.
        auto stateIndex = [&layer](const std::string& name) {
            for (size_t i = 0; i < layer.states.size(); ++i) {
                if (layer.states[i].name == name) return static_cast<int>(i);
            }
            return -1;
        };
        // Without this key the index stays 0, the first state, which exists because an empty state
        // list was refused above.
        if (l.contains("defaultState")) {
            std::string name;
            if (!ReadName(l, "defaultState", name, error, where)) return nullptr;
            layer.defaultState = stateIndex(name);
            if (layer.defaultState < 0) {
                error = where + ": default state '" + name + "' is not a state";
                return nullptr;
            }
        }
        if (auto transitions = l.find("transitions"); transitions != l.end()) {
            if (!transitions->is_array()) {
                error = where + ": 'transitions' must be a list";
                return nullptr;
            }
            for (const auto& t : *transitions) {
                Transition transition;
                std::string from;
                std::string to;
                if (!t.is_object()) {
                    error = where + ": each transition must be an object";
                    return nullptr;
                }
                if (!ReadName(t, "from", from, error, where + " transition") ||
                    !ReadName(t, "to", to, error, where + " transition")) {
                    return nullptr;
                }
                std::string at = where + " transition " + from + " -> " + to;
                // -1 has two meanings here: "any" as the source, and a failed lookup. The check
                // below therefore exempts "any" by its text, not by the index. The word is special
                // only in "from"; as a target it must be a real state name.
                transition.from = from == "any" ? -1 : stateIndex(from);
                transition.to = stateIndex(to);
                if ((from != "any" && transition.from < 0) || transition.to < 0) {
                    error = at + ": unknown state";
                    return nullptr;
                }
                if (!ReadBool(t, "hasExitTime", transition.hasExitTime, error, at) ||
                    !ReadNumber(t, "exitTime", transition.exitTime, error, at) ||
                    !ReadBool(t, "canTransitionToSelf", transition.canTransitionToSelf, error, at)) {
                    return nullptr;
                }
                if (auto conditions = t.find("conditions"); conditions != t.end()) {
                    if (!conditions->is_array()) {
                        error = at + ": 'conditions' must be a list";
                        return nullptr;
                    }
                    for (const auto& c : *conditions) {
                        Condition condition;
                        std::string parameter;
                        std::string mode;
                        // The same test on `error` as for states: an empty string means the entry
                        // was no object. A missing "threshold" is fine and leaves 0.
                        if (!c.is_object() || !ReadName(c, "parameter", parameter, error, at) ||
                            !ReadName(c, "mode", mode, error, at) ||
                            !ReadNumber(c, "threshold", condition.threshold, error, at)) {
                            if (error.empty()) error = at + ": each condition must be an object";
                            return nullptr;
                        }
                        condition.parameter = controller->FindParameter(parameter);
                        if (condition.parameter < 0) {
                            error = at + ": unknown parameter '" + parameter + "'";
                            return nullptr;
                        }
                        // Order matters: ParseMode has to set the mode before ModeFits reads it,
                        // and the index was checked above before it is used on m_parameters. An
                        // unknown mode and an unsuitable one give the same message.
                        if (!ParseMode(mode, condition.mode) ||
                            !ModeFits(condition.mode, controller->m_parameters[condition.parameter].type)) {
                            error = at + ": mode '" + mode + "' does not fit parameter '" + parameter + "'";
                            return nullptr;
                        }
                        transition.conditions.push_back(condition);
                    }
                }
                // It would fire on every step and never let its state be.
                if (transition.conditions.empty() && !transition.hasExitTime) {
                    error = at + ": needs conditions or an exit time";
                    return nullptr;
                }
                layer.transitions.push_back(std::move(transition));
            }
        }
        controller->m_layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace engine
