#pragma once

#include <memory>
#include <optional>

#include "engine/anim/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenDriver.h"

namespace engine::detail {

// A tween of one value over `duration` seconds through a driver and an ease.
class Tweener : public TweenCore {
public:
    Tweener(std::unique_ptr<TweenDriver> driver, float duration);

    double LoopDuration() const override { return duration_; }

    Ease ease = Ease::Unset;  // Unset: the engine's default ease, taken at creation
    float overshootOrAmplitude = 1.70158f;
    float period = 0;
    std::optional<AnimationCurve> curve;  // set: eases through the curve
    bool relative = false;

protected:
    void Capture() override { driver_->Capture(relative); }
    void Render(bool fire, bool visualForward) override;

private:
    float Eased(double share) const;

    std::unique_ptr<TweenDriver> driver_;
    double duration_;
};

// A new playing tweener with the engine's default ease, handed to the tween manager; an
// empty handle when no engine runs.
Tween MakeTweener(std::unique_ptr<TweenDriver> driver, float duration);

}  // namespace engine::detail
