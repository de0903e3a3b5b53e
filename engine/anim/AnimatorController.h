#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Json.h"

namespace engine {

class StateMachineBehaviour;

// The animator's name hash (CRC-32 of the UTF-8 bytes, as a signed int). Stable between runs.
int AnimatorStringToHash(std::string_view name);

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;  // set by Prepare
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    int parameterIndex = -1;  // set by Prepare
};

struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition may only be taken once the source state's normalized
    // time has reached `exitTime` (a looping state: each time it passes exitTime + n).
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // seconds of cross-fade; 0 switches at once
    float offset = 0;    // normalized time the destination starts at
    // Any-state transitions only: whether the transition may restart the current state.
    bool canTransitionToSelf = true;
    int destinationIndex = -1;  // set by Prepare
};

// Creates the per-animator instance of a state-machine behaviour.
using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one pass at speed 1; 0 makes the pass instant
    float speed = 1;
    std::string speedParameter;  // optional float parameter multiplying `speed`
    bool loop = false;
    std::vector<AnimatorStateTransition> transitions;  // tried in order
    std::vector<AnimationEvent> events;
    std::vector<StateMachineBehaviourFactory> behaviours;
    int nameHash = 0;              // set by Prepare
    int fullPathHash = 0;          // "<layer>.<state>", set by Prepare
    int speedParameterIndex = -1;  // set by Prepare
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states;
    std::string defaultState;                                  // empty: the first state
    std::vector<AnimatorStateTransition> anyStateTransitions;  // tried before the state's own
    // Behaviours of the layer's state machine: told when it is entered and of every state.
    std::vector<StateMachineBehaviourFactory> behaviours;
    int defaultStateIndex = 0;  // set by Prepare

    int FindState(int nameHash) const;
};

enum class AnimatorUpdateMode {
    Normal,          // scaled frame time
    AnimatePhysics,  // fixed steps
    UnscaledTime,    // unscaled frame time: runs while the time scale is 0
};

// An animator controller: parameters and layers of states with their transitions. Build one
// in code or read it from JSON with FromJson (`Resources::Load<AnimatorController>`); either
// way Prepare checks it before an animator uses it.
struct AnimatorController {
    std::string name;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;  // the animator's initial mode
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Resolves names to indices and computes hashes. Faults are logged as errors naming the
    // controller and the entry; the faulty entry is dropped (a transition to an unknown state,
    // a condition on an unknown parameter or of a mode its type does not allow, a duplicate
    // state or parameter name, a layer without states) or corrected (a negative length or
    // duration becomes 0, an unknown default state the first state). Returns false when
    // anything was logged. Runs once; later calls return the first result.
    bool Prepare();
    bool prepared() const { return prepared_; }

    int FindParameter(int nameHash) const;

    // The JSON format:
    // { "name": "...", "updateMode": "Normal" | "AnimatePhysics" | "UnscaledTime",
    //   "parameters": [{"name": "IsOpen", "type": "Bool" | "Int" | "Float" | "Trigger",
    //                   "default": false | 0 | 0.0}],
    //   "layers": [{"name": "Base Layer", "defaultState": "Closed",
    //               "behaviours": [{"type": "<registered type>", ...its settings}],
    //               "anyStateTransitions": [<transition>],
    //               "states": [{"name": "Opening", "length": 0.5, "speed": 1,
    //                           "speedParameter": "", "loop": false,
    //                           "events": [{"time": 0.5, "function": "Handler",
    //                                       "float": 0, "int": 0, "string": ""}],
    //                           "behaviours": [...], "transitions": [<transition>]}]}] }
    // <transition>: {"to": "Open", "conditions": [{"parameter": "IsOpen", "mode": "If" |
    //   "IfNot" | "Greater" | "Less" | "Equals" | "NotEqual", "threshold": 0}],
    //   "hasExitTime": false, "exitTime": 1, "duration": 0, "offset": 0,
    //   "canTransitionToSelf": true}
    // Only "name" of parameters and states, "to" of transitions and "type" of behaviours are
    // required. An entry with a bad field is skipped with the reader's error (file, path and
    // what was expected); nullptr only when the document is not an object.
    static std::shared_ptr<AnimatorController> FromJson(const JsonReader& reader);

private:
    bool prepared_ = false;
    bool prepareResult_ = true;
};

}  // namespace engine
