/*
 * Moves a playhead through the loops of a tween and reports what it passes. Update handles delay
 * and direction for a top-level tween, while a sequence calls the Drive methods with absolute
 * positions. Both go through Advance or Retreat, which fire the callbacks, and these use
 * MoveForward or MoveBackward, which change the place and render it. Callbacks and rendering may
 * kill the tween, so active_ is checked again after them before anything else happens.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine::detail {
namespace {

// Slack so float frame times land on exact loop ends.
constexpr double kEpsilon = 1e-6;

}  // namespace

TweenCore::~TweenCore() = default;

void TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    // A callback that kills its tween clears the member it was called from; the copy keeps the
    // running function alive.
    std::function<void()> copy = callback;
    Engine::Guard([&] { copy(); });
}

void TweenCore::SetTarget(const Object& target) {
    target_ = Ref<Object>(const_cast<Object*>(&target));
    // Remembers that a target was given, so that an empty reference later means a destroyed target
    // and not a tween without one.
    hasTarget_ = true;
}

bool TweenCore::IsTarget(const Object& object) const {
    return hasTarget_ && target_.Get() == &object;
}

int TweenCore::LoopCount() const {
    // An endless tween of zero-length loops would never leave the loop in MoveForward, so it
    // counts as one pass. A count of 0 also becomes 1.
    if (loops < 0) return LoopDuration() > 0 ? -1 : 1;
    return std::max(loops, 1);
}

double TweenCore::TotalDuration() const {
    int count = LoopCount();
    return count < 0 ? kInfinite : count * LoopDuration();
}

double TweenCore::Elapsed(bool includeLoops) const {
    return includeLoops ? FullPosition() : pos_;
}

double TweenCore::VisualShare() const {
    double d = LoopDuration();
    // A zero-length loop has no fraction to compute, so it reads 0 until its end is reached and 1
    // after. In a yoyo's odd loop, 0.25 s of a 1 s pass gives 1 - 0.25 = 0.75.
    double share = d > 0 ? std::clamp(pos_ / d, 0.0, 1.0) : (atLoopEnd_ ? 1.0 : 0.0);
    return YoyoOdd() ? 1.0 - share : share;
}

void TweenCore::AdoptBy(SequenceCore& parent) {
    parent_ = &parent;
    // The sequence decides when a nested tween moves, so its own delay and its first-phase wait
    // are dropped.
    delayLeft_ = 0;
    fresh_ = false;
}

void TweenCore::FireStart() {
    if (startFired_) return;
    startFired_ = true;
    Fire(onStart);
}

// ------------------------------------------------------------------ moving the playhead

int TweenCore::MoveForward(double amount, bool toEnd, bool fire) {
    // Returns how many loop ends were passed. With 1 s loops, a count of 3 and the playhead at
    // 0.5, an amount of 1.7 uses 0.5 to end loop 0 and 1.0 to end loop 1, then stops 0.2 into loop
    // 2 and returns 2.
    const double d = LoopDuration();
    const int count = LoopCount();
    if (!captured_) {
        captured_ = true;
        Capture();
    }
    int ends = 0;
    double left = amount;
    for (;;) {
        if (atLoopEnd_) {
            // loop_ stays on the last loop, so a complete tween keeps showing that loop's end.
            if (count >= 0 && loop_ + 1 >= count) {
                complete_ = true;
                break;
            }
            // With no time left the playhead rests at the loop end and the next loop opens on a
            // later move. Zero-length loops use no time, so they must go on or their count would
            // never be used up.
            if (!toEnd && left <= kEpsilon && d > 0) break;
            ++loop_;
            pos_ = 0;
            atLoopEnd_ = false;
            if (loopType != LoopType::Yoyo) Render(false, false);  // back to the pass start
        }
        double room = d - pos_;
        bool reaches = toEnd || left >= room - kEpsilon;
        double step = reaches ? room : left;
        pos_ = reaches ? d : pos_ + step;
        left -= step;
        if (reaches) atLoopEnd_ = true;
        Render(fire, !YoyoOdd());
        // Rendering can run nested callbacks, and one of them may have killed this tween.
        if (!active_) return ends;
        if (!reaches) break;
        ++ends;
    }
    return ends;
}

void TweenCore::MoveBackward(double amount, bool toStart, bool fire) {
    if (!toStart && amount <= 0) return;
    const double d = LoopDuration();
    double left = amount;
    while (!AtStart()) {
        // This is the start of a later loop, which is a different place from the end of the one
        // before; step over without using any time.
        if (pos_ <= 0 && !atLoopEnd_) {
            --loop_;
            pos_ = d;
            atLoopEnd_ = true;
            if (loopType != LoopType::Yoyo) Render(false, true);  // to the previous pass end
        }
        double room = pos_;
        bool reaches = toStart || left >= room - kEpsilon;
        double step = reaches ? room : left;
        pos_ = reaches ? 0 : pos_ - step;
        left -= step;
        atLoopEnd_ = false;
        complete_ = false;
        Render(fire, YoyoOdd());
        if (!active_ || !reaches) return;
    }
}

void TweenCore::Advance(double amount, bool toEnd, bool fire) {
    if (complete_) return;
    int ends = MoveForward(amount, toEnd, fire);
    if (!active_) return;
    if (fire) {
        Fire(onUpdate);
        // Each callback may kill the tween, which stops the remaining reports.
        for (int i = 0; i < ends && active_; ++i)
            Fire(onStepComplete);
        if (!active_) return;
    }
    if (!complete_) return;
    playing_ = false;
    if (fire) Fire(onComplete);
    // A nested tween stays alive after completing, because its sequence may still loop or play
    // backwards over it.
    if (active_ && autoKill && !parent_) Kill(false);
}

void TweenCore::Retreat(double amount, bool toStart, bool fire) {
    if (AtStart()) return;
    MoveBackward(amount, toStart, fire);
    if (!active_) return;
    if (fire) Fire(onUpdate);
    if (!active_ || !AtStart()) return;
    // Back at the start, the next forward run reports OnStart again.
    startFired_ = false;
    if (!parent_) playing_ = false;
    if (fire) Fire(onRewind);
}

void TweenCore::DriveForwardTo(double position, bool fire) {
    if (complete_ || !active_) return;
    if (fire) FireStart();
    if (!active_) return;
    double total = TotalDuration();
    // A position behind the playhead gives an amount of 0, never a backward move. Being within the
    // slack of the total counts as the end, so rounding cannot leave the tween just short of
    // complete.
    Advance(std::max(0.0, position - FullPosition()), position >= total - kEpsilon, fire);
}

void TweenCore::DriveBackwardTo(double position, bool fire) {
    if (!active_ || AtStart()) return;
    bool toStart = position <= kEpsilon;
    if (!toStart && position >= FullPosition() - kEpsilon) return;
    Retreat(FullPosition() - position, toStart, fire);
}

// ------------------------------------------------------------------ top-level controls

void TweenCore::Update(float dt) {
    if (!active_ || !playing_) return;
    if (TargetLost()) {
        Kill(false);
        return;
    }
    double step = fresh_ ? 0.0 : std::max(0.0f, dt);
    fresh_ = false;
    // The delay is read at the first update, so it may still be set after the tween is created.
    if (delayLeft_ < 0) delayLeft_ = std::max(0.0f, delay);
    if (!backwards_ && delayLeft_ > 0) {
        delayLeft_ -= step;
        if (delayLeft_ > kEpsilon) return;
        // Time beyond the delay goes into the move: with 0.010 s of delay left and a step of 0.016
        // s, the tween moves by 0.006 s.
        step = std::max(0.0, -delayLeft_);
        delayLeft_ = 0;
    }
    if (backwards_ && AtStart()) {
        playing_ = false;
        return;
    }
    // Pausing and playing again clears playFired_, so OnPlay is reported once for each time the
    // tween starts to play.
    if (!playFired_) {
        playFired_ = true;
        if (!backwards_) FireStart();
        if (active_) Fire(onPlay);
        if (!active_ || !playing_) return;
    }
    if (backwards_)
        Retreat(step, false, true);
    else
        Advance(step, false, true);
}

void TweenCore::Play() {
    if (!active_ || playing_ || (complete_ && !backwards_)) return;
    if (backwards_ && AtStart()) return;
    playing_ = true;
    playFired_ = false;
}

void TweenCore::Pause() {
    playing_ = false;
    playFired_ = false;
}

void TweenCore::PlayForward() {
    backwards_ = false;
    Play();
}

void TweenCore::PlayBackwards() {
    backwards_ = true;
    Play();
}

void TweenCore::Restart(bool includeDelay) {
    if (!active_) return;
    // Goes back without callbacks. The start values captured on the first move are kept, so the
    // replay begins from the same place even if the target has moved since.
    if (!AtStart()) MoveBackward(0, true, false);
    complete_ = false;
    startFired_ = false;
    playFired_ = false;
    backwards_ = false;
    playing_ = true;
    delayLeft_ = includeDelay ? std::max(0.0f, delay) : 0.0;
}

void TweenCore::Rewind(bool includeDelay) {
    if (!active_) return;
    bool moved = !AtStart();
    if (moved) MoveBackward(0, true, false);
    complete_ = false;
    startFired_ = false;
    playFired_ = false;
    backwards_ = false;
    playing_ = false;
    delayLeft_ = includeDelay ? std::max(0.0f, delay) : 0.0;
    if (moved) Fire(onRewind);
}

void TweenCore::Complete(bool withCallbacks) {
    // An endless tween has no end to jump to, so the call does nothing.
    if (!active_ || complete_ || Infinite()) return;
    delayLeft_ = 0;
    if (withCallbacks) FireStart();
    if (active_) Advance(0, true, withCallbacks);
}

void TweenCore::Goto(double position, bool andPlay) {
    if (!active_) return;
    position = std::clamp(position, 0.0, TotalDuration());
    delayLeft_ = 0;
    // The position counts from the very start, so the playhead goes back there first and then
    // walks forward, both without callbacks.
    if (!AtStart()) MoveBackward(0, true, false);
    complete_ = false;
    // A zero-length tween stays at its start, because even a move by 0 would bring it to its end.
    if (position > 0 || LoopDuration() > 0)
        MoveForward(position, position >= TotalDuration() - kEpsilon, false);
    playing_ = andPlay && !complete_;
    playFired_ = false;
}

void TweenCore::Kill(bool complete) {
    if (!active_) return;
    if (complete) {
        Complete(true);
        // Completing may already have killed the tween, through auto-kill or a callback.
        if (!active_) return;
    }
    active_ = false;
    playing_ = false;
    KillNested();
    // Taken out before the callbacks are cleared, so it can run last. The tween is already
    // inactive by then, so a Kill from inside it returns at once.
    std::function<void()> kill = std::move(onKill);
    onStart = onPlay = onUpdate = onStepComplete = onComplete = onKill = onRewind = nullptr;
    Fire(kill);
}

void TweenCore::Silence() {
    active_ = false;
    playing_ = false;
    onStart = onPlay = onUpdate = onStepComplete = onComplete = onKill = onRewind = nullptr;
    SilenceNested();
}

}  // namespace engine::detail
