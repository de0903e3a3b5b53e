#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of nested tweens and callbacks placed at times. Moving its playhead drives each
// nested tween to its own place (forward: in order of start time, callbacks in between;
// backward: in reverse, callbacks skipped). Nested tweens capture their start values when the
// sequence first reaches them, fire their own callbacks as they are passed, are not
// auto-killed and die with the sequence. A sequence plays linearly (no ease).
class SequenceCore : public TweenCore {
public:
    double LoopDuration() const override { return duration_; }

    // Places `tween` at `at` seconds (its delay starts there). False, with the reason logged,
    // when it cannot join: empty, the sequence itself, already nested, already running or
    // killed, or this sequence has started. Join places at the last placed tween's time.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool InsertCallback(double at, std::function<void()> callback);
    void Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration_, tween); }
    void Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastStart_, tween); }
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

protected:
    void Capture() override;
    void Render(bool fire, bool visualForward) override;
    void KillNested() override;
    void SilenceNested() override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };
    bool Open(const char* what) const;
    void DriveForward(double visual, bool fire);
    void DriveBackward(double visual, bool fire);

    std::vector<Item> items_;
    std::vector<std::size_t> order_;  // items by start time, fixed when the sequence starts
    double duration_ = 0;
    double lastStart_ = 0;
    double lastVisual_ = 0;
    bool passStart_ = true;  // at the start of a pass: callbacks at the very start are due
    bool started_ = false;
};

}  // namespace engine::detail
