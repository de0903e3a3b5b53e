/*
 * Plays one layer. Advance enters the state machine if needed, applies a pending request, moves
 * the current state and any fade target, ends a fade that is due, tries one transition and then
 * sends the update callbacks. state_ and time_ describe the current state, next_ and nextTime_ the
 * fade target, with next_ at -1 outside a fade. Callbacks and events may rebind the animator,
 * which shows as a changed generation; the steps then return false, and each caller must pass that
 * on at once.
 */
#include "engine/anim/AnimatorLayerPlayer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Slack on normalized times so float frame times land on the exact pass ends.
constexpr double kEpsilon = 1e-6;

// Negative infinity is the mark for keeping the time; it must be tested before the value is used
// as a time.
bool IsKeep(float normalizedTime) {
    return std::isinf(normalizedTime) && normalizedTime < 0;
}

// Gives each player its own behaviour instances. Empty factories and null results are skipped, so
// the list can be shorter than the factories, and later code need not check for null.
std::vector<std::shared_ptr<StateMachineBehaviour>> Instantiate(
    const std::vector<StateMachineBehaviourFactory>& factories) {
    std::vector<std::shared_ptr<StateMachineBehaviour>> out;
    for (const auto& make : factories)
        if (make)
            if (auto b = make()) out.push_back(std::move(b));
    return out;
}

}  // namespace

AnimatorLayerPlayer::AnimatorLayerPlayer(Animator& animator, const AnimatorControllerLayer& layer,
                                         int index)
    : animator_(animator), layer_(layer), index_(index) {
    // stateBehaviours_ and eventOrder_ get one entry per state, even an empty one, because both
    // are indexed by state index.
    for (const auto& state : layer_.states) {
        stateBehaviours_.push_back(Instantiate(state.behaviours));
        std::vector<int> order(state.events.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorts indices and leaves the shared definition untouched. Stable, so events at the same
        // time fire in listed order: times 0.5, 0.2, 0.5 give the order 1, 0, 2.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return state.events[a].time < state.events[b].time; });
        eventOrder_.push_back(std::move(order));
    }
    layerBehaviours_ = Instantiate(layer_.behaviours);
    Reset();
}

AnimatorLayerPlayer::~AnimatorLayerPlayer() = default;

int AnimatorLayerPlayer::FindState(int hash) const {
    for (std::size_t i = 0; i < layer_.states.size(); ++i)
        if (layer_.states[i].nameHash == hash || layer_.states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

// Runs no exit callbacks. Clearing machineEntered_ makes the next Advance send the enter callbacks
// again.
void AnimatorLayerPlayer::Reset() {
    // An index of -1 becomes 0 and one past the end becomes the last state. The layer must have at
    // least one state for the range to be valid.
    state_ = std::clamp(layer_.defaultStateIndex, 0, static_cast<int>(layer_.states.size()) - 1);
    time_ = 0;
    machineEntered_ = false;
    freshCurrent_ = freshNext_ = false;
    next_ = -1;
    request_.reset();
}

// Only stores the request, so a later one before the next advance replaces it. `state` is used as
// an index without a check; take it from FindState and rule out -1 first.
void AnimatorLayerPlayer::Request(int state, float normalizedTime, float duration) {
    request_ = PlayRequest{state, normalizedTime, duration};
}

bool AnimatorLayerPlayer::Alive(unsigned generation) const {
    return animator_.generation_ == generation;
}

bool AnimatorLayerPlayer::Advance(double dt) {
    freshCurrent_ = freshNext_ = false;
    // Comes before the request, so a request made by an enter callback of the machine is applied
    // in this same advance.
    if (!machineEntered_ && !MachineEnter()) return false;
    if (request_ && !ApplyRequest()) return false;
    // Start of the time window in which exit times are tested.
    double from = time_;
    // A state entered in this advance stays at its start time, so its first update shows it there.
    if (!freshCurrent_ && !MoveTime(state_, time_, dt)) return false;
    if (next_ >= 0 && !freshNext_) {
        double nextFrom = nextTime_;
        if (!MoveTime(next_, nextTime_, dt)) return false;
        fadeElapsed_ += dt;
        // With a fade of 0.25 and steps of 0.1, the elapsed time runs 0.1, 0.2, 0.3 and the fade
        // ends on the third step. The advance that starts a fade adds nothing, as freshNext_ is
        // set.
        if (fadeElapsed_ >= fadeDuration_ - kEpsilon) {
            if (!FinishFade()) return false;
            // The target is now the current state, so the window must start from the target's own
            // earlier time, not from that of the state just left.
            from = nextFrom;
        }
    }
    // Transitions are not tried while a fade runs. A fade that ended just above lets one be tried
    // in the same advance.
    if (next_ < 0 && !TryTransitions(from, time_, freshCurrent_)) return false;
    // Taken after the transitions, so the update goes to the state that is current now.
    AnimatorStateInfo current = Current();
    if (!Notify(state_,
                [&](StateMachineBehaviour& b) { b.OnStateUpdate(animator_, current, index_); }))
        return false;
    if (next_ < 0) return true;
    AnimatorStateInfo next = Next();
    return Notify(next_,
                  [&](StateMachineBehaviour& b) { b.OnStateUpdate(animator_, next, index_); });
}

AnimatorStateInfo AnimatorLayerPlayer::Info(int state, double time) const {
    const AnimatorState& s = layer_.states[state];
    AnimatorStateInfo info;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.normalizedTime = static_cast<float>(time);
    info.length = s.length;
    info.speed = s.speed;
    info.speedMultiplier =
        s.speedParameterIndex >= 0 ? animator_.values_[s.speedParameterIndex].f : 1.0f;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo AnimatorLayerPlayer::Next() const {
    return next_ < 0 ? AnimatorStateInfo{} : Info(next_, nextTime_);
}

// Passes per second: speed 2, multiplier 0.5 and length 4 give 0.25. Divides by the length, so the
// caller must rule out 0, as MoveTime does.
double AnimatorLayerPlayer::Rate(int state) const {
    const AnimatorState& s = layer_.states[state];
    AnimatorStateInfo info = Info(state, 0);
    return static_cast<double>(s.speed) * info.speedMultiplier / s.length;
}

// `time` is the member itself, already updated when the events fire, so handlers that ask for the
// state info see the new time. A state without length counts as one finished pass. Playing
// backwards stops at 0 and fires no events.
bool AnimatorLayerPlayer::MoveTime(int state, double& time, double dt) {
    double old = time;
    if (layer_.states[state].length <= 0)
        time = std::max(time, 1.0);
    else
        time = std::max(0.0, time + dt * Rate(state));
    return time <= old || FireEvents(state, old, time, false);
}

// Fires the events in the window after `from` up to and including `to`; includeFrom adds the start
// itself. For a looping state with an event at 0.25, moving from 0.9 to 2.3 covers passes 0 to 2
// and fires at 1.25 and 2.25. A state that does not loop has pass 0 only.
bool AnimatorLayerPlayer::FireEvents(int state, double from, double to, bool includeFrom) {
    const AnimatorState& s = layer_.states[state];
    if (s.events.empty()) return true;
    const unsigned generation = animator_.generation_;
    bool loop = s.loop && s.length > 0;
    auto firstPass = loop ? static_cast<long long>(std::floor(from)) : 0;
    // The slack lets a time just short of 1 reach pass 1, so an event at 0 fires now. The next
    // window starts from that time and leaves the event out, as it is within the slack of `from`.
    auto lastPass = loop ? static_cast<long long>(std::floor(to + kEpsilon)) : 0;
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        for (int index : eventOrder_[state]) {
            const AnimationEvent& e = s.events[index];
            double at = static_cast<double>(pass) + e.time;
            bool passed = at > from + kEpsilon || (includeFrom && at >= from - kEpsilon);
            if (!passed || at > to + kEpsilon) continue;
            if (AnimationEventHandler::Dispatch(animator_.gameObject(), e) == 0)
                Debug::LogError(animator_.Describe() + ": state '" + s.name +
                                "': animation event '" + e.functionName +
                                "' has no handler on the object");
            if (!Alive(generation)) return false;
        }
    }
    return true;
}

bool AnimatorLayerPlayer::ApplyRequest() {
    PlayRequest r = *request_;
    // Cleared before any callback runs, so a request made by one is kept for the next advance.
    request_.reset();
    bool keep = IsKeep(r.normalizedTime);
    double start = keep ? 0.0 : r.normalizedTime;
    if (r.duration > 0 && r.state != state_) return StartFade(r.state, start, r.duration);
    if (keep && r.state == state_) {
        if (next_ < 0) return true;
        // Keeping the current state undisturbed still cancels a fade away from it: the target
        // exits, and time_ is not touched.
        int cancelled = next_;
        next_ = -1;
        return Exit(cancelled, nextTime_);
    }
    return SwitchTo(r.state, start);
}

// The first allowed transition wins, any-state ones before the state's own, so list order is
// priority. At most one is taken per call.
bool AnimatorLayerPlayer::TryTransitions(double from, double to, bool includeFrom) {
    for (const auto& t : layer_.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destinationIndex == state_) continue;
        if (Allowed(t, from, to, includeFrom)) return Take(t);
    }
    for (const auto& t : layer_.states[state_].transitions)
        if (Allowed(t, from, to, includeFrom)) return Take(t);
    return true;
}

// All conditions must hold. With no conditions and no exit time, the transition is allowed at the
// first test.
bool AnimatorLayerPlayer::Allowed(const AnimatorStateTransition& t, double from, double to,
                                  bool includeFrom) const {
    for (const auto& c : t.conditions)
        if (!ConditionHolds(c)) return false;
    if (!t.hasExitTime) return true;
    const AnimatorState& s = layer_.states[state_];
    double e = t.exitTime;
    // Here the exit time is a threshold on the total time: once reached, it stays open. An
    // exitTime of 2.5 on a looping state means two and a half passes.
    if (!s.loop || s.length <= 0 || e >= 1) return to >= e - kEpsilon;
    // A looping state may leave each time it passes exitTime + n.
    double pass = std::floor(to - e + kEpsilon);
    if (pass < 0) return false;
    double at = pass + e;
    return at > from + kEpsilon || (includeFrom && at >= from - kEpsilon);
}

bool AnimatorLayerPlayer::ConditionHolds(const AnimatorCondition& c) const {
    const auto& parameter = animator_.controller_->parameters[c.parameterIndex];
    const auto& value = animator_.values_[c.parameterIndex];
    float number = parameter.type == AnimatorControllerParameterType::Float
                       ? value.f
                       : static_cast<float>(value.i);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return value.b;
        case AnimatorConditionMode::IfNot:
            return !value.b;
        case AnimatorConditionMode::Greater:
            return number > c.threshold;
        case AnimatorConditionMode::Less:
            return number < c.threshold;
        case AnimatorConditionMode::Equals:
            return number == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return number != c.threshold;
    }
    return false;
}

// Uses up the triggers of the transition taken, and only of that one, before any callback of the
// switch runs. A transition to the current state ignores its duration and restarts the state at
// the offset.
bool AnimatorLayerPlayer::Take(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions)
        if (animator_.controller_->parameters[c.parameterIndex].type ==
            AnimatorControllerParameterType::Trigger)
            animator_.values_[c.parameterIndex].b = false;
    if (t.duration <= 0 || t.destinationIndex == state_)
        return SwitchTo(t.destinationIndex, t.offset);
    return StartFade(t.destinationIndex, t.offset, t.duration);
}

// Exits run first, that of a cancelled fade target and then that of the old state, followed by the
// enter. The members change before the callbacks, so during OnStateExit Current() already gives
// the new state, while the info passed describes the old one.
bool AnimatorLayerPlayer::SwitchTo(int state, double time) {
    if (next_ >= 0) {
        int cancelled = next_;
        next_ = -1;
        if (!Exit(cancelled, nextTime_)) return false;
    }
    int old = state_;
    double oldTime = time_;
    state_ = state;
    time_ = time;
    freshCurrent_ = true;
    return Exit(old, oldTime) && Enter(state_, time_);
}

bool AnimatorLayerPlayer::StartFade(int state, double time, double duration) {
    // A running fade is completed at once, which makes its target the current state. If that is
    // also the state asked for, there is nothing to fade from and it restarts instead.
    if (next_ >= 0 && !FinishFade()) return false;
    if (state == state_) return SwitchTo(state, time);
    next_ = state;
    nextTime_ = time;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    freshNext_ = true;
    return Enter(next_, nextTime_);
}

// Calls no Enter, as the target was entered when the fade began, and it keeps the time it has
// reached.
bool AnimatorLayerPlayer::FinishFade() {
    int old = state_;
    double oldTime = time_;
    state_ = next_;
    time_ = nextTime_;
    next_ = -1;
    return Exit(old, oldTime);
}

// The empty window with includeFrom fires events placed exactly at the start time, such as one at
// 0. MoveTime leaves its start out, so they do not fire again on the first move.
bool AnimatorLayerPlayer::Enter(int state, double time) {
    AnimatorStateInfo info = Info(state, time);
    return Notify(state,
                  [&](StateMachineBehaviour& b) { b.OnStateEnter(animator_, info, index_); }) &&
           FireEvents(state, time, time, true);
}

bool AnimatorLayerPlayer::Exit(int state, double time) {
    AnimatorStateInfo info = Info(state, time);
    return Notify(state, [&](StateMachineBehaviour& b) { b.OnStateExit(animator_, info, index_); });
}

bool AnimatorLayerPlayer::MachineEnter() {
    // Set before the callbacks, so that a Reset made by one of them is not overwritten.
    machineEntered_ = true;
    freshCurrent_ = true;
    const unsigned generation = animator_.generation_;
    int pathHash = AnimatorStringToHash(layer_.name);
    Behaviours list = layerBehaviours_;
    for (auto& b : list) {
        Engine::Guard([&] { b->OnStateMachineEnter(animator_, pathHash); });
        if (!Alive(generation)) return false;
    }
    return Enter(state_, time_);
}

template <typename F>
bool AnimatorLayerPlayer::Notify(int state, F f) {
    if (stateBehaviours_[state].empty() && layerBehaviours_.empty()) return true;
    const unsigned generation = animator_.generation_;
    // A copy, whose shared pointers keep the behaviours alive and the iteration valid even if a
    // callback replaces the lists.
    Behaviours list = stateBehaviours_[state];
    list.insert(list.end(), layerBehaviours_.begin(), layerBehaviours_.end());
    for (auto& b : list) {
        Engine::Guard([&] { f(*b); });
        if (!Alive(generation)) return false;
    }
    return true;
}

}  // namespace engine
