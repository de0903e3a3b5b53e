/*
 * Builds an AnimatorController from JSON: FromJson reads the root object, and ReadList hands the
 * elements of each array to the reader for that kind, nesting from layers to states to transitions
 * to conditions. Each element reader returns whether its item may be kept, so a bad entry is left
 * out while the rest of the controller still loads. The readers store names as written and set no
 * indices or hashes. Prepare runs once at the end, over the complete lists.
 */
#include <optional>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
namespace {

using ParamType = AnimatorControllerParameterType;

// Maps a string member to an enum value through a name table. A missing key counts as success and
// leaves `out` at the default its owner gave it; a name not in the table is reported and fails.
// The comparison is exact, so "float" does not match "Float".
template <typename E, std::size_t N>
bool ReadName(const JsonReader& r, std::string_view key, E& out,
              const std::pair<std::string_view, E> (&names)[N], std::string_view expected) {
    if (!r.Has(key)) return true;
    std::string text;
    if (!r.Read(key, text)) return false;
    for (auto& [name, value] : names) {
        if (name == text) {
            out = value;
            return true;
        }
    }
    r[key].Error(expected, "found \"" + text + "\"");
    return false;
}

constexpr std::pair<std::string_view, ParamType> kParamTypes[] = {{"Float", ParamType::Float},
                                                                  {"Int", ParamType::Int},
                                                                  {"Bool", ParamType::Bool},
                                                                  {"Trigger", ParamType::Trigger}};
constexpr std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
    {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
constexpr std::pair<std::string_view, AnimatorUpdateMode> kUpdateModes[] = {
    {"Normal", AnimatorUpdateMode::Normal},
    {"AnimatePhysics", AnimatorUpdateMode::AnimatePhysics},
    {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};

// An optional member: true when it is missing or read cleanly.
template <typename T>
bool Opt(const JsonReader& r, std::string_view key, T& out) {
    return !r.Has(key) || r.Read(key, out);
}

// Reads the elements of an optional array member with `read`, keeping those it accepts. A
// nested list skips its own bad elements, so a bad element never takes its parent with it.
template <typename T, typename F>
bool ReadList(const JsonReader& r, std::string_view key, std::vector<T>& out, F read) {
    // A missing list is simply empty. A member of another type returns false, which makes the
    // enclosing element reader reject its whole item, unlike a bad element inside a proper array.
    if (!r.Has(key)) return true;
    JsonReader list = r[key];
    if (!list.IsArray()) {
        list.Error("an array");
        return false;
    }
    for (const JsonReader& element : list.Elements()) {
        if (!element.IsObject()) {
            element.Error("an object");
            continue;
        }
        // A fresh item for each element, so values read from a rejected one cannot leak into the
        // next.
        T item{};
        if (read(element, item)) out.push_back(std::move(item));
    }
    return true;
}

bool ReadParameter(const JsonReader& r, AnimatorControllerParameter& p) {
    // `&=` does not short-circuit, so the later members are still read after one fails. The other
    // readers here rely on the same.
    bool ok = r.Read("name", p.name);
    ok &= ReadName(r, "type", p.type, kParamTypes, "a parameter type");
    // The type decides which field "default" goes into, so it must be known before going on. With
    // no "type" member, the type the struct starts with decides.
    if (!ok) return false;
    switch (p.type) {
        case ParamType::Float:
            return Opt(r, "default", p.defaultFloat);
        case ParamType::Int:
            return Opt(r, "default", p.defaultInt);
        case ParamType::Bool:
        case ParamType::Trigger:
            return Opt(r, "default", p.defaultBool);
    }
    return true;
}

bool ReadCondition(const JsonReader& r, AnimatorCondition& c) {
    bool ok = r.Read("parameter", c.parameter);
    ok &= ReadName(r, "mode", c.mode, kModes, "a condition mode");
    return ok & Opt(r, "threshold", c.threshold);
}

// A transition is kept only with all its conditions: dropping one would widen it.
bool ReadTransition(const JsonReader& r, AnimatorStateTransition& t) {
    bool ok = r.Read("to", t.destinationState);
    ok &= Opt(r, "hasExitTime", t.hasExitTime);
    ok &= Opt(r, "exitTime", t.exitTime);
    ok &= Opt(r, "duration", t.duration);
    ok &= Opt(r, "offset", t.offset);
    ok &= Opt(r, "canTransitionToSelf", t.canTransitionToSelf);
    // Counts the conditions as listed, before ReadList drops bad ones. With three listed and one
    // of unknown mode, two are kept, 2 != 3, and the transition is rejected. Without the member
    // both counts are 0 and the transition stands with no conditions.
    std::size_t listed =
        r.Has("conditions") && r["conditions"].IsArray() ? r["conditions"].size() : 0;
    ok &= ReadList(r, "conditions", t.conditions, ReadCondition);
    return ok && t.conditions.size() == listed;
}

bool ReadEvent(const JsonReader& r, AnimationEvent& e) {
    bool ok = r.Read("time", e.time);
    ok &= r.Read("function", e.functionName);
    ok &= Opt(r, "float", e.floatParameter);
    ok &= Opt(r, "int", e.intParameter);
    return ok & Opt(r, "string", e.stringParameter);
}

// Yields a factory rather than an instance: each layer player makes its own behaviours from it.
// The registered reader gets the whole object, so the settings sit beside "type". An empty factory
// means that the settings were refused.
bool ReadBehaviour(const JsonReader& r, StateMachineBehaviourFactory& factory) {
    std::string type;
    if (!r.Read("type", type)) return false;
    const StateMachineBehaviourReader* reader = FindStateMachineBehaviour(type);
    if (!reader) {
        r["type"].Error("a registered state-machine behaviour type", "found \"" + type + "\"");
        return false;
    }
    factory = (*reader)(r);
    if (!factory) r.Error("valid settings of behaviour \"" + type + "\"");
    return static_cast<bool>(factory);
}

// Only "name" is required. A bad transition, event or behaviour is dropped by its list and the
// state stays, but a malformed scalar such as "speed", or a list that is not an array, drops the
// state.
bool ReadState(const JsonReader& r, AnimatorState& s) {
    bool ok = r.Read("name", s.name);
    ok &= Opt(r, "length", s.length);
    ok &= Opt(r, "speed", s.speed);
    ok &= Opt(r, "speedParameter", s.speedParameter);
    ok &= Opt(r, "loop", s.loop);
    ok &= ReadList(r, "transitions", s.transitions, ReadTransition);
    ok &= ReadList(r, "events", s.events, ReadEvent);
    return ok & ReadList(r, "behaviours", s.behaviours, ReadBehaviour);
}

bool ReadLayer(const JsonReader& r, AnimatorControllerLayer& layer) {
    bool ok = Opt(r, "name", layer.name);
    ok &= Opt(r, "defaultState", layer.defaultState);
    ok &= ReadList(r, "states", layer.states, ReadState);
    ok &= ReadList(r, "anyStateTransitions", layer.anyStateTransitions, ReadTransition);
    return ok & ReadList(r, "behaviours", layer.behaviours, ReadBehaviour);
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const JsonReader& reader) {
    if (!reader.IsObject()) {
        reader.Error("an animator controller object");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    // The results are ignored from here on: a bad member costs only itself, and null is returned
    // only for a root that is not an object.
    Opt(reader, "name", controller->name);
    if (controller->name.empty()) controller->name = reader.file();
    ReadName(reader, "updateMode", controller->updateMode, kUpdateModes, "an update mode");
    ReadList(reader, "parameters", controller->parameters, ReadParameter);
    ReadList(reader, "layers", controller->layers, ReadLayer);
    // Must come after both lists are read, as transitions and conditions refer by name to states
    // and parameters that may be listed later.
    controller->Prepare();
    return controller;
}

}  // namespace engine
