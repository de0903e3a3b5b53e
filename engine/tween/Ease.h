#pragma once

#include <optional>
#include <string_view>

namespace engine {

class AnimationCurve;

enum class Ease {
    Unset,  // no ease chosen: a tween replaces it with its default ease
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    INTERNAL_Custom,  // the tween eases through an animation curve
};

// The eased share (0 at the start, 1 at the end, possibly beyond in between for back and
// elastic) after `time` of `duration` seconds. `time` is clamped to 0..duration and the ends
// are exact; a duration of 0 or less is complete (1). `overshootOrAmplitude` is the overshoot
// of the back eases and the amplitude of the elastic ones; `period` is the elastic period in
// seconds, 0 for the usual 0.3 (0.45 for in-out) of the duration. Unset and INTERNAL_Custom,
// which need a tween's context, evaluate as Linear here.
float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude = 1.70158f,
                   float period = 0.0f);

// A custom ease: the curve over the span of its keys, read at the share time / duration
// (clamped to 0..1; 1 when the duration is 0 or less). The curve's values are returned as they
// are, so its ends are the curve's own.
float EaseEvaluate(const AnimationCurve& curve, float time, float duration);

// The enumerator's own name ("OutBounce"), for content and messages.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
