/*
 * Turns an eased share into a rotation and shapes the swing of punches. Capture stores the start
 * both as a quaternion and as angles, and Apply works from that stored start each time, so steps
 * do not build up rounding errors.
 */
#include "engine/tween/TweenDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {

void RotationDriver::Capture(bool relative) {
    start_ = getter_();
    startEuler_ = start_.EulerAngles();
    endEuler_ = relative ? startEuler_ + euler_ : euler_;
    end_ = Quaternion::Euler(endEuler_);
}

void RotationDriver::Apply(float eased, int incrementalLoops) {
    float share = eased + static_cast<float>(incrementalLoops);
    switch (mode_) {
        case RotateMode::Fast:
            // Goes between two orientations, so an end one whole turn from the start shows no
            // motion; the angle modes keep whole turns.
            setter_(Quaternion::SlerpUnclamped(start_, end_, eased));
            return;
        case RotateMode::FastBeyond360:
            setter_(Quaternion::Euler(startEuler_ + (endEuler_ - startEuler_) * share));
            return;
        case RotateMode::WorldAxisAdd:
            setter_(Quaternion::Euler(euler_ * share) * start_);
            return;
        case RotateMode::LocalAxisAdd:
            setter_(start_ * Quaternion::Euler(euler_ * share));
            return;
    }
}

float PunchWave(float s, int vibrato, float elasticity) {
    if (!(s > 0 && s < 1)) return 0;
    int swings = std::max(1, vibrato);
    float wave = std::sin(2.0f * Mathf::PI * static_cast<float>(swings) * s);
    // Example: one swing at s = 0.75 gives a sine of -1; elasticity 0.5 makes it -0.5, and the
    // fade of 0.25 leaves -0.125.
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return (1.0f - s) * wave;
}

}  // namespace engine::detail
