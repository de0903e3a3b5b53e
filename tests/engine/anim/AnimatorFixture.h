/*
 * Builds animator controllers from nested calls and reads back which state an Animator is in. The
 * small builders fill single parts and leave the other fields at their defaults; Controller joins
 * them into one layer, and MakeAnimator puts the result on a new game object. Tests that adjust a
 * controller do so between those two calls, before an animator uses it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

// Small builders for controllers made in code, and a reader of the current state's name.
namespace animtest {

using namespace engine;
using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

inline AnimatorControllerParameter Param(std::string name, Type type) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = type;
    return p;
}

// The threshold matters to the comparing modes; If and IfNot test the parameter's own value, so 0
// serves them.
inline AnimatorCondition Cond(Mode mode, std::string parameter, float threshold = 0) {
    AnimatorCondition c;
    c.mode = mode;
    c.parameter = std::move(parameter);
    c.threshold = threshold;
    return c;
}

// The time is a fraction of the state's length, from 0 to 1, not seconds.
inline AnimationEvent AnimEvent(float time, std::string function, int intParameter = 0) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(function);
    e.intParameter = intParameter;
    return e;
}

// With a duration of 0 the switch is complete within the step that takes it; a longer one, in
// seconds, makes a fade.
inline AnimatorStateTransition To(std::string state, std::vector<AnimatorCondition> conditions = {},
                                  float duration = 0) {
    AnimatorStateTransition t;
    t.destinationState = std::move(state);
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

// exitTime counts passes: 1 is the end of the first pass, 0.5 its middle, and 0 is met on entry.
inline AnimatorStateTransition AtExit(std::string state, float exitTime = 1,
                                      std::vector<AnimatorCondition> conditions = {}) {
    AnimatorStateTransition t = To(std::move(state), std::move(conditions));
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return t;
}

inline AnimatorState State(std::string name, float length, bool loop,
                           std::vector<AnimatorStateTransition> transitions = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.transitions = std::move(transitions);
    return s;
}

inline std::shared_ptr<AnimatorController> Controller(
    std::vector<AnimatorControllerParameter> parameters, std::vector<AnimatorState> states,
    std::vector<AnimatorStateTransition> anyState = {}) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Test";
    c->parameters = std::move(parameters);
    // The layer's name and default state are not set here; the tests rely on the name "Base Layer"
    // and on starting in the first state.
    AnimatorControllerLayer layer;
    layer.states = std::move(states);
    layer.anyStateTransitions = std::move(anyState);
    c->layers.push_back(std::move(layer));
    return c;
}

inline Animator& MakeAnimator(std::shared_ptr<AnimatorController> controller,
                              std::string name = "Animated") {
    auto& animator = GameObject::Create(std::move(name)).AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

// The name of the layer's current state ("" when none matches).
inline std::string Current(const Animator& animator, int layer = 0) {
    // The info is matched against the controller's state names in turn. The animator must have a
    // controller, and the layer index must be in range.
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(layer);
    for (const auto& s : animator.runtimeAnimatorController()->layers[layer].states)
        if (info.IsName(s.name)) return s.name;
    return "";
}

inline std::string Next(const Animator& animator, int layer = 0) {
    // Outside a transition no state matches and the result is empty.
    AnimatorStateInfo info = animator.GetNextAnimatorStateInfo(layer);
    for (const auto& s : animator.runtimeAnimatorController()->layers[layer].states)
        if (info.IsName(s.name)) return s.name;
    return "";
}

}  // namespace animtest
