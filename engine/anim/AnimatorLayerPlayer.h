#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;
class StateMachineBehaviour;

// The playback of one layer of an animator (see Animator for the order of one advance). Holds
// the layer's behaviour instances. The layer definition must outlive it (the animator holds
// the controller).
class AnimatorLayerPlayer {
public:
    AnimatorLayerPlayer(Animator& animator, const AnimatorControllerLayer& layer, int index);
    ~AnimatorLayerPlayer();

    const AnimatorControllerLayer& layer() const { return layer_; }
    // The state whose name or full path hashes to `hash`, or -1.
    int FindState(int hash) const;

    void Reset();
    // Asks for a switch at the next advance (duration > 0: a cross-fade). `normalizedTime`
    // kKeepTime: keep the current state undisturbed, or start another at 0.
    void Request(int state, float normalizedTime, float duration);
    // Returns false when a callback rebound or reset the animator (the advance must stop).
    bool Advance(double deltaTime);

    AnimatorStateInfo Current() const { return Info(state_, time_); }
    AnimatorStateInfo Next() const;
    bool InTransition() const { return next_ >= 0; }

private:
    using Behaviours = std::vector<std::shared_ptr<StateMachineBehaviour>>;
    struct PlayRequest {
        int state;
        float normalizedTime;
        float duration;
    };

    AnimatorStateInfo Info(int state, double time) const;
    double Rate(int state) const;
    // Moves a state's time by `dt`; fires the events passed. False when the animator changed.
    bool MoveTime(int state, double& time, double dt);
    bool FireEvents(int state, double from, double to, bool includeFrom);
    bool ApplyRequest();
    bool TryTransitions(double from, double to, bool includeFrom);
    bool Allowed(const AnimatorStateTransition& t, double from, double to, bool includeFrom) const;
    bool ConditionHolds(const AnimatorCondition& c) const;
    bool Take(const AnimatorStateTransition& t);
    bool SwitchTo(int state, double time);
    bool StartFade(int state, double time, double duration);
    bool FinishFade();
    bool Enter(int state, double time);
    bool Exit(int state, double time);
    bool MachineEnter();
    // Calls `f` on the behaviours of `state` then on the layer's; false when the animator
    // changed meanwhile.
    template <typename F>
    bool Notify(int state, F f);
    bool Alive(unsigned generation) const;

    Animator& animator_;
    const AnimatorControllerLayer& layer_;
    int index_;
    std::vector<Behaviours> stateBehaviours_;
    Behaviours layerBehaviours_;
    std::vector<std::vector<int>> eventOrder_;  // event indices by time, per state

    int state_ = 0;
    double time_ = 0;
    bool machineEntered_ = false;
    bool freshCurrent_ = false;  // entered during this advance: it does not move yet
    int next_ = -1;
    double nextTime_ = 0;
    bool freshNext_ = false;
    double fadeDuration_ = 0;
    double fadeElapsed_ = 0;
    std::optional<PlayRequest> request_;
};

}  // namespace engine
