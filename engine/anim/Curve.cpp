/*
 * Evaluates and edits a float curve over time. AddKey is the one place where keys enter, and it
 * keeps them sorted with distinct, finite times. Evaluate relies on that for its binary search,
 * and the segment and slope helpers for dividing by a time difference that is not zero.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Needs k0.time < k1.time. The infinite case comes first, as infinite tangents would spoil the sum
// below.
float HermiteSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time, so `dt` scales them to the 0..1 segment. With flat keys (0,
    // 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and a value of 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // With equal times the slope is 0 and AddKey drops the second key, which leaves a constant
    // valueStart.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return {Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return {Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return {Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN gives the first key's value. These two returns also ensure that the search below finds a
    // key with another before it.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // A time exactly on a key starts the segment after it, so a held segment gives way to the new
    // value right at that key's time.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return HermiteSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // NaN would break the ordering that the binary searches need.
    if (!std::isfinite(key.time)) return -1;
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    // Keys after the new one move up by one, so indices returned earlier may no longer fit.
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.SmoothTangents: key index " + std::to_string(index) +
                        " is out of range (the curve has " + std::to_string(length()) +
                        " keys); nothing changed.");
        return;
    }
    size_t i = static_cast<size_t>(index);
    float tangent = 0.0f;
    if (keys_.size() > 1) {
        if (i == 0) {
            tangent = Slope(keys_[0], keys_[1]);
        } else if (i + 1 == keys_.size()) {
            tangent = Slope(keys_[i - 1], keys_[i]);
        } else {
            float w = Mathf::Clamp(weight, -1.0f, 1.0f);
            // With slopes 1 and 3 and weight 0.5 this is 1 * 0.25 + 3 * 0.75 = 2.5.
            tangent = Slope(keys_[i - 1], keys_[i]) * (1 - w) * 0.5f +
                      Slope(keys_[i], keys_[i + 1]) * (1 + w) * 0.5f;
        }
    }
    // Replaces infinite tangents too, so a held segment beside this key may become a smooth one.
    keys_[i].inTangent = keys_[i].outTangent = tangent;
}

}  // namespace engine
