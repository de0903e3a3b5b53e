#pragma once

#include "engine/anim/Curve.h"

namespace Brightforge::Utils {

struct AnimationCurveExtensions {
    // The curve must have a key (a programmer error otherwise: asserts).
    static engine::Keyframe FirstKeyframe(const engine::AnimationCurve& curve);
    // The all-zero key for a curve without keys.
    static engine::Keyframe LastKeyframe(const engine::AnimationCurve& curve);
    // The time at which the curve reaches `value`, through a sampled inverse curve.
    static float GetTimeByValue(const engine::AnimationCurve& curve, float value);
};

}  // namespace Brightforge::Utils
