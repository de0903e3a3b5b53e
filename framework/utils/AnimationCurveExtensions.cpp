/*
 * Reads the end keys of a curve and looks up a time from a value. GetTimeByValue samples the curve
 * from time 0 up to the last key and builds a second curve with the axes swapped.
 */
#include "framework/utils/AnimationCurveExtensions.h"

#include <cassert>

namespace Brightforge::Utils {

engine::Keyframe AnimationCurveExtensions::FirstKeyframe(const engine::AnimationCurve& curve) {
    assert(curve.length() > 0);
    return curve.keys().front();
}

engine::Keyframe AnimationCurveExtensions::LastKeyframe(const engine::AnimationCurve& curve) {
    return curve.length() == 0 ? engine::Keyframe{} : curve.keys().back();
}

float AnimationCurveExtensions::GetTimeByValue(const engine::AnimationCurve& curve, float value) {
    float end = LastKeyframe(curve).time;
    float previous = curve.Evaluate(0.0f);
    engine::AnimationCurve inverse;
    if (end > 0.0f) {
        int steps = 0;
        // The time comes from the step counter, so rounding does not add up. The end itself is not
        // sampled: an end of 0.025 gives 0, 0.01 and 0.02.
        for (float t = 0.0f; steps == 0 || t < end; t = static_cast<float>(++steps) * 0.01f) {
            float v = curve.Evaluate(t);
            float tangent = 0.01f / (v - previous);
            inverse.AddKey(engine::Keyframe{v, t, tangent, tangent});
            previous = v;
        }
    }
    for (int i = 0; i < inverse.length(); ++i)
        inverse.SmoothTangents(i, 0.1f);
    // Without samples, when the last key is not after time 0, the answer is 0.
    return inverse.length() == 0 ? 0.0f : inverse.Evaluate(value);
}

}  // namespace Brightforge::Utils
