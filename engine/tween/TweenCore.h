#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class SequenceCore;

// The timeline shared by tweeners and sequences: loops of `LoopDuration()` seconds, a delay
// before the first, play direction, callbacks. A playhead is (loop, position in the loop);
// the end of a loop and the start of the next are distinct places, so each loop end is
// passed, and reported, once.
//
// Callback order when one update passes several things: OnStart, OnPlay (top-level only,
// when the tween starts to play), the values and nested callbacks of the move, OnUpdate,
// one OnStepComplete per loop end passed, OnComplete, then OnKill when it auto-kills.
// Reaching the start while playing backwards (or a Rewind that moves it) calls OnRewind.
// Callbacks run through copies, so a callback may kill, complete or restart its own tween; an
// exception from one is logged and the tween goes on.
class TweenCore {
public:
    static constexpr double kInfinite = std::numeric_limits<double>::infinity();

    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings (read when the tween first moves; see Tween for which stay open later).
    std::string id;
    ObjectId objectId;
    bool hasObjectId = false;
    float delay = 0;
    int loops = 1;  // below 0: endless
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    bool unscaled = false;
    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onRewind;

    void SetTarget(const Object& target);
    bool HasTarget() const { return hasTarget_; }
    bool IsTarget(const Object& object) const;
    bool TargetLost() const { return hasTarget_ && !target_; }

    virtual double LoopDuration() const = 0;
    int LoopCount() const;  // -1 for endless
    double TotalDuration() const;
    bool Infinite() const { return LoopCount() < 0; }

    bool active() const { return active_; }
    bool playing() const { return active_ && playing_; }
    bool backwards() const { return backwards_; }
    bool complete() const { return complete_; }
    bool fresh() const { return fresh_; }  // not through its first tween phase yet
    bool nested() const { return parent_ != nullptr; }
    int CompletedLoops() const { return loop_ + (atLoopEnd_ ? 1 : 0); }
    double Elapsed(bool includeLoops) const;

    // One tween phase of a top-level tween. The first phase moves it by 0 seconds.
    void Update(float dt);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void Complete(bool withCallbacks);
    void Goto(double position, bool andPlay);
    void Kill(bool complete);
    // Drops callbacks and nested tweens without calling anything (the engine is going away).
    void Silence();

    // Sequences drive their nested tweens through these (positions span every loop).
    void AdoptBy(SequenceCore& parent);
    void DriveForwardTo(double position, bool fire);
    void DriveBackwardTo(double position, bool fire);
    double FullPosition() const { return loop_ * LoopDuration() + pos_; }
    bool AtStart() const { return loop_ == 0 && pos_ <= 0 && !atLoopEnd_; }

protected:
    TweenCore() = default;
    static void Fire(const std::function<void()>& callback);

    // Reads the start values; called once, on the first move.
    virtual void Capture() {}
    // Shows the playhead's place; `visualForward` tells the direction the visible motion runs.
    virtual void Render(bool fire, bool visualForward) = 0;
    virtual void KillNested() {}
    virtual void SilenceNested() {}

    // Place in the visible pass, 0..1 (a yoyo's odd loops run from 1 to 0).
    double VisualShare() const;
    int loop() const { return loop_; }
    bool YoyoOdd() const { return loopType == LoopType::Yoyo && loop_ % 2 == 1; }

private:
    int MoveForward(double amount, bool toEnd, bool fire);
    void MoveBackward(double amount, bool toStart, bool fire);
    void Advance(double amount, bool toEnd, bool fire);
    void Retreat(double amount, bool toStart, bool fire);
    void FireStart();

    Ref<Object> target_;
    bool hasTarget_ = false;
    SequenceCore* parent_ = nullptr;

    int loop_ = 0;
    double pos_ = 0;
    bool atLoopEnd_ = false;
    bool captured_ = false;
    bool startFired_ = false;
    bool playFired_ = false;
    bool fresh_ = true;
    bool active_ = true;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    double delayLeft_ = -1;  // below 0: not yet taken from `delay`
};

}  // namespace engine::detail
