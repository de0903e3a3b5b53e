#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

// What a tweener moves. `Capture` reads the start when the tween first moves; `Apply` writes
// the value at an eased share (0 start, 1 end, beyond for overshooting eases) plus
// `incrementalLoops` whole changes.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Capture(bool relative) = 0;
    virtual void Apply(float eased, int incrementalLoops) = 0;
};

// A value read through a getter and written through a setter: start + (end - start) * share,
// with `end` an offset from the start when relative.
template <typename T>
class ValueDriver : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Capture(bool relative) override {
        start_ = getter_();
        change_ = relative ? end_ : end_ + start_ * -1.0f;
    }
    void Apply(float eased, int incrementalLoops) override {
        setter_(start_ + change_ * (eased + static_cast<float>(incrementalLoops)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_, start_{}, change_{};
};

// Adds its share of `by` to whatever the value is now, so several blendable tweens and other
// motion add up.
class BlendableDriver : public TweenDriver {
public:
    BlendableDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 by)
        : getter_(std::move(getter)), setter_(std::move(setter)), by_(by) {}

    void Capture(bool) override { applied_ = Vector3::zero(); }
    void Apply(float eased, int incrementalLoops) override {
        Vector3 total = by_ * (eased + static_cast<float>(incrementalLoops));
        setter_(getter_() + (total - applied_));
        applied_ = total;
    }

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 by_, applied_;
};

class RotationDriver : public TweenDriver {
public:
    RotationDriver(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                   Vector3 euler, RotateMode mode)
        : getter_(std::move(getter)), setter_(std::move(setter)), euler_(euler), mode_(mode) {}

    void Capture(bool relative) override;
    void Apply(float eased, int incrementalLoops) override;

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 euler_;
    RotateMode mode_;
    Quaternion start_, end_;
    Vector3 startEuler_, endEuler_;
};

// The punch shape at share s (0..1): `vibrato` swings whose size falls linearly to 0 at the
// end; swings against the punch are scaled by `elasticity` (0..1). Exactly 0 at both ends.
float PunchWave(float s, int vibrato, float elasticity);

// A punch around the start value: start + punch * wave(share).
class PunchDriver : public TweenDriver {
public:
    PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                int vibrato, float elasticity)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          punch_(punch),
          vibrato_(vibrato),
          elasticity_(elasticity) {}

    void Capture(bool) override { start_ = getter_(); }
    void Apply(float eased, int) override {
        setter_(start_ + punch_ * PunchWave(eased, vibrato_, elasticity_));
    }

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 punch_, start_;
    int vibrato_;
    float elasticity_;
};

}  // namespace engine::detail
