#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorLayerPlayer;

// Plays an animator controller on its object. The animation system advances every active and
// enabled animator once a frame after the routines resume and before the components'
// LateUpdate (AnimatePhysics: in each fixed step), by the frame time times `speed`: scaled
// time in Normal mode, unscaled time in UnscaledTime mode.
//
// Parameter changes, Play and CrossFade take effect at the next advance, as do the states'
// callbacks: a state entered during an advance starts moving at the following one. Per layer
// and advance: state-machine entry (first advance), a pending Play or CrossFade, time moves
// (animation events fire once per pass as the playhead passes them), a cross-fade that has
// run its duration ends, then at most one transition is taken: any-state transitions first,
// then the current state's, each in order; the triggers a taken transition tests are reset.
// While a cross-fade runs no other transition is taken.
//
// Disabling the animator or deactivating its object resets it (layers to their default
// states, parameters to their defaults) unless `keepAnimatorStateOnDisable`. The reset waits
// for the first change or advance after that, so state read while disabling is the state the
// animator had, and state written while enabling is kept whatever the component order.
class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Binds a controller (preparing it if needed): parameters take their defaults, layers their
    // default states, state-machine behaviours are instantiated and `updateMode` becomes the
    // controller's. nullptr unbinds.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;  // negative values count as 0
    bool keepAnimatorStateOnDisable = false;

    // Unknown parameters and parameters of another type are refused with a warning.
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    // Triggers read as bools (true while set). Unknown parameters read as false or 0.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;

    int parameterCount() const;
    const AnimatorControllerParameter* GetParameter(int index) const;

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of a running cross-fade; all zero when there is none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Switches to a state (by name or hash, full path or short name) at the next advance,
    // starting at `normalizedTime`. With kKeepTime the current state plays on undisturbed and
    // another state starts at 0. Layer -1 takes the first layer that has the state. An
    // unknown state is refused with a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Cross-fades to a state over `duration` seconds from the next advance; to the current
    // state, or with a duration of 0 or less, it is a Play at `normalizedTimeOffset`.
    void CrossFade(std::string_view state, float duration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFade(int stateHash, float duration, int layer = -1, float normalizedTimeOffset = 0);

    // Back to the default states and parameter values at once; the state machines are entered
    // again at the next advance.
    void Rebind();

    // Advances by `deltaTime` seconds (before `speed`); the animation system calls this.
    void Advance(float deltaTime);

    void Awake() override;
    void OnDisable() override;

private:
    friend class AnimatorLayerPlayer;
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    // Changes a parameter of `type` through `write`; `label` names it in warnings.
    template <typename F>
    void Write(int hash, std::string_view label, AnimatorControllerParameterType type,
               std::string_view what, F write);
    int FindParameter(int hash) const;
    void Bind();
    void ResetState();
    void ApplyPendingReset();
    void Request(int stateHash, int layer, float normalizedTime, float duration);
    const AnimatorLayerPlayer* Layer(int layer, std::string_view what) const;
    std::string Describe() const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<std::unique_ptr<AnimatorLayerPlayer>> layers_;
    std::vector<std::unique_ptr<AnimatorLayerPlayer>> retired_;  // see Bind
    bool resetPending_ = false;
    unsigned generation_ = 0;  // moves on with every bind and reset
};

}  // namespace engine
