#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class Object;

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

enum class LoopType {
    Restart,      // each loop starts again from the start
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop goes on from where the last ended (sequences: as Restart)
};

enum class RotateMode {
    Fast,           // the shortest way to the rotation given by the Euler angles
    FastBeyond360,  // through every degree between the start and the given Euler angles
    WorldAxisAdd,   // adds the Euler angles to the rotation, about the parent's axes
    LocalAxisAdd,   // adds the Euler angles about the object's own axes
};

// A handle to a tween or sequence of the running engine's tween manager (copies refer to
// the same tween). An empty handle, or one whose tween was killed, ignores every call and
// reads as inactive. Tweens start in the first tween phase after they are created (the
// phase of the same frame when made before it) without moving, and move by the frame time
// from the next phase: scaled time, or unscaled with SetUnscaled. A tween of zero duration
// completes, with all its callbacks, in that first phase (after its delay, if it has one).
//
// Settings that shape the timeline (delay, loops, relative) are fixed once the tween has had
// its first phase or joined a sequence; changing them later is refused with a warning. A
// tween inside a sequence is driven by it: its controls are refused with a warning.
template <typename Self>
class TweenControls {
public:
    Self& SetId(std::string id);
    Self& SetId(const Object& id);  // Kill(object) matches it as it matches targets
    // Ties the tween to an engine object: killed (OnKill called) once the object is destroyed,
    // and matched by Kill(object). Transform tweens target their transform.
    Self& SetTarget(const Object& target);
    Self& SetDelay(float seconds);
    // `loops` passes (-1: endless; 0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetAutoKill(bool autoKill = true);  // off: stays alive when complete
    Self& SetUnscaled(bool unscaled = true);

    using Callback = std::function<void()>;
    Self& OnStart(Callback callback);         // leaves its start playing forward
    Self& OnPlay(Callback callback);          // starts playing (after its delay, or on resuming)
    Self& OnUpdate(Callback callback);        // every move
    Self& OnStepComplete(Callback callback);  // each loop end
    Self& OnComplete(Callback callback);
    Self& OnKill(Callback callback);
    Self& OnRewind(Callback callback);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start and playing forward; OnStart fires again.
    void Restart(bool includeDelay = true);
    // Back to the start, paused (OnRewind when it moved).
    void Rewind(bool includeDelay = true);
    // To the end at once: callbacks as if played there (with `withCallbacks`), then the
    // auto-kill. Endless tweens ignore it.
    void Complete(bool withCallbacks = true);
    // To a place (seconds over every loop, no delay) without callbacks; playing or paused.
    void Goto(float position, bool andPlay = false);
    // With `complete`, Complete first (callbacks included), then OnKill.
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;  // endless: infinity
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    const std::string& id() const;
    bool IsEmpty() const { return !core_; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }
    // The core for a change of setting, or nullptr (with a warning when `timeline` and fixed).
    detail::TweenCore* Settable(bool timeline, const char* what);
    detail::TweenCore* Controllable(const char* what);
    Self& SetCallback(Callback detail::TweenCore::*member, Callback callback);

    std::shared_ptr<detail::TweenCore> core_;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}

    // Sequences play linearly and refuse an ease with a warning.
    Tween& SetEase(Ease ease, float overshootOrAmplitude = 1.70158f, float period = 0);
    Tween& SetEase(const AnimationCurve& curve);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
};

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // Building works until the sequence has its first tween phase; a refused tween or
    // callback is logged as an error. A nested tween's delay is added to its start time.
    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);  // at the start of the last placed tween
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);  // moves everything placed so far later
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    operator Tween() const { return Tween(core_); }

private:
    detail::SequenceCore* Building() const;
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

}  // namespace engine
