#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Runs an AnimatorController: per layer a current state whose time advances in frame
// step 6 (AnimationSystem, scaled time), after which the layer's transitions are tested,
// any-state ones first, then those from the current state, in their order; the first that
// holds fires (at most one per layer and step) and consumes the triggers it tested. So a
// trigger set in Update has changed the state by the end of that frame.
//
// Every activation (OnEnable) and every new controller starts afresh: parameters at their
// defaults, each layer in its default state at time 0. Parameter calls that name no
// parameter of the right type change nothing (an engine log line says so) but are recorded.
class Animator : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    struct Call {
        enum class Kind { SetTrigger, ResetTrigger, SetBool, SetFloat, SetInteger, Play };
        Kind kind = Kind::SetTrigger;
        std::string name;
        float value = 0;  // bools as 0/1
    };

    Animator();

    const std::shared_ptr<AnimatorController>& Controller() const { return m_controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return m_speed; }
    void SetSpeed(float speed);

    // Switches the layer (every layer with -1) that has the state to it at once, at the
    // given normalized time. An unknown state changes nothing.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    // A trigger set and not yet consumed.
    bool IsTriggerSet(const std::string& name) const;

    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // The newest calls, oldest first (a test view; the last 64 are kept).
    const std::vector<Call>& Recording() const { return m_recording; }
    // The newest trigger set, or empty.
    std::string LastTrigger() const;

    // CRC-32 of the text, as a signed integer.
    static int StringToHash(std::string_view text);

    void OnEnable() override;

    // AnimationSystem side: advances by scaled seconds.
    void Advance(float seconds);

private:
    struct Value {
        bool b = false;  // triggers and bools
        float f = 0;
        int i = 0;
    };
    struct LayerState {
        int state = 0;
        double time = 0;
    };

    void Rebind();
    void Record(Call::Kind kind, const std::string& name, float value);
    // The parameter's index when it exists with that type, else -1 (and an engine log line).
    int Parameter(const std::string& name, AnimatorController::ParameterType type) const;
    bool Holds(const AnimatorController::Transition& transition, const AnimatorController::Layer& layer,
               const LayerState& current) const;

    std::shared_ptr<AnimatorController> m_controller;
    float m_speed = 1;
    std::vector<Value> m_values;
    std::vector<LayerState> m_layers;
    std::vector<Call> m_recording;
};

}  // namespace engine
