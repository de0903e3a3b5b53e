#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code attached to an animator state or to a layer's state machine. Every animator gets its
// own instances (made by the definition's factories when the controller is bound). A
// behaviour on a state hears of that state; one on a layer hears of every state of the layer
// (after the state's own behaviours) and of the state machine being entered: when the
// animator starts the layer afresh, at its first advance and after Rebind, a controller change
// or a reset on re-enable. Calls come from the animator's advance; within one layer a switch
// calls the old state's exit, then the new state's enter, then (after the time moved) the
// current state's update. A callback may change parameters, Play, Rebind or rebind another
// controller: the advance then stops where it is.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/) {}

    // Reads the behaviour's settings from its JSON entry (see RegisterStateMachineBehaviour);
    // false when a setting is bad (the reader has logged it).
    bool Read(const JsonReader&) { return true; }
};

// Reads one JSON behaviour entry and returns the factory of its instances, or an empty
// factory when the entry is bad.
using StateMachineBehaviourReader = std::function<StateMachineBehaviourFactory(const JsonReader&)>;

// Behaviour types by the name controller files use in "type". Registering a name again
// replaces the earlier reader.
void RegisterStateMachineBehaviour(std::string type, StateMachineBehaviourReader reader);
const StateMachineBehaviourReader* FindStateMachineBehaviour(std::string_view type);

// Registers a copyable behaviour type: its settings are read once into a prototype with
// `T::Read(const JsonReader&)` and every animator gets a copy.
template <typename T>
void RegisterStateMachineBehaviour(std::string type) {
    RegisterStateMachineBehaviour(
        std::move(type), [](const JsonReader& reader) -> StateMachineBehaviourFactory {
            auto prototype = std::make_shared<T>();
            if (!prototype->Read(reader)) return {};
            return [prototype] { return std::make_unique<T>(*prototype); };
        });
}

}  // namespace engine
