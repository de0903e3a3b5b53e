/*
 * Eases the playhead's place and passes the result to a driver, which writes the value.
 * MakeTweener creates such a tween, gives it the default ease and registers it with the manager.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine::detail {

// A negative, zero, infinite or NaN duration becomes 0, which gives a tween that is either at its
// start or at its end.
Tweener::Tweener(std::unique_ptr<TweenDriver> driver, float duration)
    : driver_(std::move(driver)),
      duration_(std::isfinite(duration) && duration > 0 ? duration : 0.0) {}

float Tweener::Eased(double share) const {
    auto d = static_cast<float>(duration_);
    // A zero-length tween has only its two ends; the ease still decides what they read.
    float length = d > 0 ? d : 1.0f;
    float time = static_cast<float>(share) * length;
    // A curve takes precedence over the ease.
    if (curve) return EaseEvaluate(*curve, time, length);
    if (d <= 0 && ease != Ease::INTERNAL_Custom) return static_cast<float>(share);
    return EaseEvaluate(ease, time, length, overshootOrAmplitude, period);
}

void Tweener::Render(bool, bool) {
    // The driver's setter may reach into the target, so nothing is written once that is destroyed.
    if (TargetLost()) return;
    // Only incremental loops pile up: in loop 2 the driver adds two whole changes to the eased
    // share.
    int incremental = loopType == LoopType::Incremental ? loop() : 0;
    driver_->Apply(Eased(VisualShare()), incremental);
}

Tween MakeTweener(std::unique_ptr<TweenDriver> driver, float duration) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return Tween();
    auto core = std::make_shared<Tweener>(std::move(driver), duration);
    core->ease = manager->defaultEase;
    manager->Add(core);
    return Tween(core);
}

}  // namespace engine::detail
