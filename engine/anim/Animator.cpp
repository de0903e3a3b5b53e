/*
 * Keeps the parameter values and one player per controller layer, and turns calls from game code
 * into parameter writes or state requests that the players act on in Advance. Writes, state
 * requests and Advance first apply a reset left pending by OnDisable, while the getters read the
 * state as it stands. The entries of values_ run parallel to the controller's parameters, so one
 * index serves both. Every bind and reset moves generation_ on, which is how a running Advance
 * notices that a callback has changed the layers under it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorLayerPlayer.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

using ParamType = AnimatorControllerParameterType;

// Each text carries its article because Write puts two of them into one sentence, as in "is an
// int, not a float".
std::string_view TypeName(ParamType type) {
    switch (type) {
        case ParamType::Float:
            return "a float";
        case ParamType::Int:
            return "an int";
        case ParamType::Bool:
            return "a bool";
        case ParamType::Trigger:
            return "a trigger";
    }
    return "a parameter";
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Two zero hashes mark an info without a state; without this test a name that hashes to 0
    // would match it.
    if (shortNameHash == 0 && fullPathHash == 0) return false;
    int hash = AnimatorStringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

// Defined here rather than in the header because destroying the unique_ptr members needs the
// complete AnimatorLayerPlayer type, which the header only declares.
Animator::Animator() = default;
Animator::~Animator() = default;

std::string Animator::Describe() const {
    return "Animator on '" + gameObject().name + "'";
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    if (controller_) {
        // Must come before Bind: it drops faulty layers and parameters and fills in the name
        // hashes, so Bind sees the final counts. Its result does not stop the binding; a
        // controller with faults is used as corrected.
        controller_->Prepare();
        updateMode = controller_->updateMode;
    }
    Bind();
}

void Animator::Bind() {
    // Players of the old binding may be running a callback: keep them until the next bind.
    retired_ = std::move(layers_);
    // A moved-from vector is only sure to be valid, not empty, so it is cleared before players are
    // added.
    layers_.clear();
    values_.clear();
    resetPending_ = false;
    // ResetState counts again, but unbinding returns before reaching it, and a running Advance has
    // to notice that too.
    ++generation_;
    if (!controller_) return;
    for (std::size_t i = 0; i < controller_->layers.size(); ++i)
        layers_.push_back(std::make_unique<AnimatorLayerPlayer>(*this, controller_->layers[i],
                                                                static_cast<int>(i)));
    ResetState();
}

void Animator::ResetState() {
    ++generation_;
    // Sizes the values to the parameter list, which is what makes an index from FindParameter
    // valid in values_. Without a controller the list is empty and the loop below does nothing.
    values_.assign(controller_ ? controller_->parameters.size() : 0, ParameterValue{});
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const auto& p = controller_->parameters[i];
        values_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    for (auto& layer : layers_)
        layer->Reset();
}

void Animator::ApplyPendingReset() {
    if (!resetPending_) return;
    // Cleared before the reset, so a write reached from within it would not start a second one.
    resetPending_ = false;
    ResetState();
}

void Animator::Rebind() {
    // The reset happens now; a flag left set would repeat it at the next write or advance and wipe
    // whatever was set in between.
    resetPending_ = false;
    ResetState();
}

// Linear search that returns the first match, or -1 for an unknown hash or no controller. It
// relies on the nameHash values that Prepare fills in.
int Animator::FindParameter(int hash) const {
    if (!controller_) return -1;
    const auto& params = controller_->parameters;
    for (std::size_t i = 0; i < params.size(); ++i)
        if (params[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

// Shared path of all the setters. The type must match exactly and nothing is converted: SetFloat
// on an Int parameter logs a warning and leaves the value as it was.
template <typename F>
void Animator::Write(int hash, std::string_view label, ParamType type, std::string_view what,
                     F write) {
    // Resetting first lets the new value land on top of the defaults; done later, the reset would
    // overwrite it.
    ApplyPendingReset();
    if (!controller_) {
        Debug::LogWarning(Describe() + " has no controller; " + std::string(what) + " is ignored");
        return;
    }
    int index = FindParameter(hash);
    if (index < 0) {
        Debug::LogWarning(Describe() + ": " + std::string(what) + ": controller '" +
                          controller_->name + "' has no parameter " + std::string(label));
        return;
    }
    const auto& p = controller_->parameters[index];
    if (p.type != type) {
        Debug::LogWarning(Describe() + ": " + std::string(what) + ": parameter '" + p.name +
                          "' is " + std::string(TypeName(p.type)) + ", not " +
                          std::string(TypeName(type)));
        return;
    }
    write(values_[index]);
}

namespace {

std::string HashLabel(int hash) {
    return "with hash " + std::to_string(hash);
}
std::string NameLabel(std::string_view name) {
    return "'" + std::string(name) + "'";
}

}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
    Write(StringToHash(name), NameLabel(name), ParamType::Bool, "SetBool",
          [&](ParameterValue& v) { v.b = value; });
}
void Animator::SetBool(int hash, bool value) {
    Write(hash, HashLabel(hash), ParamType::Bool, "SetBool",
          [&](ParameterValue& v) { v.b = value; });
}
void Animator::SetInteger(std::string_view name, int value) {
    Write(StringToHash(name), NameLabel(name), ParamType::Int, "SetInteger",
          [&](ParameterValue& v) { v.i = value; });
}
void Animator::SetInteger(int hash, int value) {
    Write(hash, HashLabel(hash), ParamType::Int, "SetInteger",
          [&](ParameterValue& v) { v.i = value; });
}
void Animator::SetFloat(std::string_view name, float value) {
    Write(StringToHash(name), NameLabel(name), ParamType::Float, "SetFloat",
          [&](ParameterValue& v) { v.f = value; });
}
void Animator::SetFloat(int hash, float value) {
    Write(hash, HashLabel(hash), ParamType::Float, "SetFloat",
          [&](ParameterValue& v) { v.f = value; });
}
// A trigger is stored in the same b field as a bool, which is why GetBool can read it. The type
// check in Write still keeps SetBool from changing one.
void Animator::SetTrigger(std::string_view name) {
    Write(StringToHash(name), NameLabel(name), ParamType::Trigger, "SetTrigger",
          [](ParameterValue& v) { v.b = true; });
}
void Animator::SetTrigger(int hash) {
    Write(hash, HashLabel(hash), ParamType::Trigger, "SetTrigger",
          [](ParameterValue& v) { v.b = true; });
}
void Animator::ResetTrigger(std::string_view name) {
    Write(StringToHash(name), NameLabel(name), ParamType::Trigger, "ResetTrigger",
          [](ParameterValue& v) { v.b = false; });
}
void Animator::ResetTrigger(int hash) {
    Write(hash, HashLabel(hash), ParamType::Trigger, "ResetTrigger",
          [](ParameterValue& v) { v.b = false; });
}

// The getters neither warn nor check the type: reading a parameter through the wrong getter
// returns that field's own value, which starts from the matching default in the controller.
bool Animator::GetBool(int hash) const {
    int i = FindParameter(hash);
    return i >= 0 && values_[i].b;
}
int Animator::GetInteger(int hash) const {
    int i = FindParameter(hash);
    return i >= 0 ? values_[i].i : 0;
}
float Animator::GetFloat(int hash) const {
    int i = FindParameter(hash);
    return i >= 0 ? values_[i].f : 0.0f;
}

int Animator::parameterCount() const {
    return controller_ ? static_cast<int>(controller_->parameters.size()) : 0;
}

// parameterCount is 0 without a controller, so the range test also guards the dereference below.
// The pointer refers into the controller's own list and is good only while that list lives
// unchanged.
const AnimatorControllerParameter* Animator::GetParameter(int index) const {
    if (index < 0 || index >= parameterCount()) return nullptr;
    return &controller_->parameters[index];
}

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorLayerPlayer* player = Layer(layer, "GetLayerName");
    return player ? player->layer().name : std::string();
}

// Exact comparison that takes the first layer of that name; -1, without a warning, if there is
// none.
int Animator::GetLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i]->layer().name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    const AnimatorLayerPlayer* player = Layer(layer, "HasState");
    return player && player->FindState(stateHash) >= 0;
}

// Common range check of the per-layer queries. A missing controller gives nullptr silently, a bad
// index gives nullptr with a warning naming the caller in `what`; callers turn nullptr into an
// empty result.
const AnimatorLayerPlayer* Animator::Layer(int layer, std::string_view what) const {
    if (!controller_) return nullptr;
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning(Describe() + ": " + std::string(what) + ": no layer " +
                          std::to_string(layer));
        return nullptr;
    }
    return layers_[layer].get();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorLayerPlayer* player = Layer(layer, "GetCurrentAnimatorStateInfo");
    return player ? player->Current() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const AnimatorLayerPlayer* player = Layer(layer, "GetNextAnimatorStateInfo");
    return player ? player->Next() : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const AnimatorLayerPlayer* player = Layer(layer, "IsInTransition");
    return player && player->InTransition();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Request(stateHash, layer, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float duration, int layer,
                         float normalizedTimeOffset) {
    CrossFade(StringToHash(state), duration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateHash, float duration, int layer, float normalizedTimeOffset) {
    // An infinite or NaN duration becomes 0, which makes the request the same as a Play at that
    // offset.
    Request(stateHash, layer, normalizedTimeOffset, std::isfinite(duration) ? duration : 0.0f);
}

// Passes the request to one layer at most. With layer -1 and the state present on layers 1 and 2,
// layer 0 is skipped, layer 1 gets the request and the search ends. A layer index out of range
// matches nothing and ends in the warning.
void Animator::Request(int stateHash, int layer, float normalizedTime, float duration) {
    ApplyPendingReset();
    if (!controller_) {
        Debug::LogWarning(Describe() + " has no controller; the state change is ignored");
        return;
    }
    // Only NaN is replaced; infinities must pass, because kKeepTime is minus infinity.
    if (std::isnan(normalizedTime)) normalizedTime = 0;
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        int state = layers_[i]->FindState(stateHash);
        if (state < 0) continue;
        layers_[i]->Request(state, normalizedTime, duration);
        return;
    }
    Debug::LogWarning(Describe() + ": no state with hash " + std::to_string(stateHash) +
                      (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()) +
                      " in controller '" + controller_->name + "'");
}

void Animator::Advance(float deltaTime) {
    if (!controller_) return;
    // Has to precede the copy of generation_ below, since a reset moves the counter and the loop
    // would then stop after the first layer.
    ApplyPendingReset();
    // Frees the players the last Bind set aside, before any layer runs.
    retired_.clear();
    // Time never runs backwards: 0.5 s at speed 2 gives 1.0, at speed -1 gives 0. The layers are
    // still advanced with a step of 0.
    double dt = std::max(0.0f, deltaTime) * static_cast<double>(std::max(0.0f, speed));
    const unsigned generation = generation_;
    // A callback in a layer may bind another controller or reset this one. The remaining layers
    // then belong to a new state, so the walk ends instead of moving them with this step.
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (!layers_[i]->Advance(dt) || generation_ != generation) return;
}

void Animator::Awake() {
    // No unregistering is needed: the system holds a Ref and drops it once the animator is gone.
    Engine::Current().GetSubsystem<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable) resetPending_ = true;
}

}  // namespace engine
