/*
 * Builds the screen controller in code: small helpers make transitions and states, and the factory
 * joins them into a base layer for opening and closing and a separate layer for focus. States,
 * transitions and conditions refer to one another by plain strings, so a renamed state or
 * parameter must be changed everywhere it is used.
 */
#include "engine/anim/ViewAnimatorController.h"

namespace engine {
namespace {

// The value picks the condition mode: true gives If, false gives IfNot, so one Bool parameter can
// drive both directions.
AnimatorStateTransition When(const char* to, const char* parameter, bool value, float duration) {
    AnimatorStateTransition t;
    t.destinationState = to;
    t.conditions.push_back(
        {value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, parameter});
    t.duration = duration;
    return t;
}

// Carries no condition, only an exit time of 1, which is one full pass: a state 0.25 s long is
// left after 0.25 s.
AnimatorStateTransition AtEnd(const char* to, float duration) {
    AnimatorStateTransition t;
    t.destinationState = to;
    t.hasExitTime = true;
    t.exitTime = 1;
    t.duration = duration;
    return t;
}

AnimatorState State(const char* name, float length, bool loop,
                    std::vector<AnimatorStateTransition> transitions) {
    AnimatorState s;
    s.name = name;
    s.length = length;
    s.loop = loop;
    s.transitions = std::move(transitions);
    return s;
}

}  // namespace

std::shared_ptr<AnimatorController> MakeViewAnimatorController(const ViewAnimatorTimings& t) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "View";
    c->updateMode = t.updateMode;
    AnimatorControllerParameter open{"IsOpen"}, focused{"IsFocused"};
    c->parameters = {open, focused};
    float d = t.transitionDuration;

    AnimatorControllerLayer base;
    base.name = "Base Layer";
    base.defaultState = "Closed";
    base.states = {
        State("Closed", 1, true, {When("Opening", "IsOpen", true, d)}),
        State("Opening", t.openingLength, false,
              {When("Closing", "IsOpen", false, d), AtEnd("Open", d)}),
        State("Open", 1, true, {When("Closing", "IsOpen", false, d)}),
        State("Closing", t.closingLength, false,
              {When("Opening", "IsOpen", true, d), AtEnd("Closed", d)}),
    };

    AnimatorControllerLayer focus;
    focus.name = "Focus";
    focus.defaultState = "Unfocused";
    focus.states = {
        State("Unfocused", t.focusLength, false, {When("Focused", "IsFocused", true, d)}),
        State("Focused", t.focusLength, false, {When("Unfocused", "IsFocused", false, d)}),
    };

    c->layers = {std::move(base), std::move(focus)};
    // Comes last, when the parameters and both layers are already in the controller.
    c->Prepare();
    return c;
}

}  // namespace engine
