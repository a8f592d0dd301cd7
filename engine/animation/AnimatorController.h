#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The state machine data an Animator runs: parameters, and layers of states with the
// transitions between them. Headless a state is a name, a length, a loop flag and a speed.
//
// Resource form, "<path>.controller.json":
//   { "parameters": [ { "name": "tapped", "type": "trigger" },
//                     { "name": "speed", "type": "float", "default": 1 } ],
//     "layers": [ { "name": "Base Layer", "defaultState": "default",
//                   "states": [ { "name": "default", "length": 1, "loop": true, "speed": 1 } ],
//                   "transitions": [ { "from": "any", "to": "tapped",
//                                      "conditions": [ { "parameter": "tapped", "mode": "if" } ],
//                                      "hasExitTime": false, "exitTime": 1,
//                                      "canTransitionToSelf": false } ] } ] }
// Parameter types: trigger, bool, float, int. Condition modes: if, ifNot (triggers and
// bools), greater, less (floats and ints), equals, notEqual (ints), each with a
// "threshold". "from" is a state name or "any". A transition needs conditions or an exit
// time; with an exit time it fires once the state's normalized time reaches it.
class AnimatorController : public Asset {
public:
    enum class ParameterType { Trigger, Bool, Float, Int };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Condition {
        int parameter = 0;  // index into Parameters()
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        float speed = 1;
    };
    struct Transition {
        int from = -1;  // state index; -1 = any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        bool canTransitionToSelf = false;  // for any-state transitions
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        int defaultState = 0;
        std::vector<Transition> transitions;
    };

    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    const std::vector<Layer>& Layers() const { return m_layers; }
    int FindParameter(const std::string& name) const;

    static std::vector<std::string> ResourceExtensions() { return {".controller.json"}; }
    static std::shared_ptr<AnimatorController> FromResource(const std::string& path, const std::string& bytes,
                                                            std::string& error);

private:
    std::vector<Parameter> m_parameters;
    std::vector<Layer> m_layers;
};

}  // namespace engine
