#pragma once

namespace engine {

// Tells a tap from a long hold of one press. Press and Release mark the press; Tick, once a
// frame while pressed, adds time and reports the moment the hold fires: the first tick at
// which the held time exceeds holdTimeRequired (strictly). The held time then starts again
// from 0 while the press lasts, but a press fires at most once. A release before the hold
// fired is a tap.
class HoldOrTap {
public:
    enum class Outcome { None, Tap, Held };

    explicit HoldOrTap(float holdTimeRequired = 5) : holdTimeRequired(holdTimeRequired) {}

    float holdTimeRequired;

    void Press();
    // What the press was; None when there was no press.
    Outcome Release();
    // True in the tick the hold fires.
    bool Tick(float dt);
    void Reset();

    bool IsHoldingDown() const { return holding_; }
    bool DidHold() const { return fired_; }
    float holdTime() const { return holdTime_; }
    // holdTime / holdTimeRequired, clamped to 0..1 (1 with no required time).
    float Progress() const;

private:
    bool holding_ = false;
    bool fired_ = false;
    float holdTime_ = 0;
};

}  // namespace engine
