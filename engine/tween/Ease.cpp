/*
 * Computes eased progress, where 0 is the start of a tween and 1 its end; some eases leave that
 * range on the way. EaseEvaluate turns time and duration into a share from 0 to 1, settles the two
 * ends itself and passes what lies between to the formula of the ease. A second form looks the
 * share up in an AnimationCurve instead. The name functions translate both ways through one table.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/anim/Curve.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float HalfPi = Mathf::PI * 0.5f;
constexpr float TwoPi = Mathf::PI * 2.0f;

// Four parabolas of equal steepness, each shifted to its own centre and raised so that neighbours
// meet at 1. As n equals d * d, the first reaches 1 at s = 1 / d; the second, centred on 1.5 / d,
// gives 0.25 + 0.75 = 1 at both its ends.
float OutBounce(float s) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (s < 1 / d) return n * s * s;
    if (s < 2 / d) {
        s -= 1.5f / d;
        return n * s * s + 0.75f;
    }
    if (s < 2.5f / d) {
        s -= 2.25f / d;
        return n * s * s + 0.9375f;
    }
    s -= 2.625f / d;
    return n * s * s + 0.984375f;
}

float InBounce(float s) {
    return 1 - OutBounce(1 - s);
}

// Elastic shape parameters on the normalised time axis.
struct Elastic {
    float amplitude, period, shift;

    // A period of 0 selects defaultShare. The shift makes Wave(0, 0) equal -1, so that InElastic
    // arrives at 1 and OutElastic leaves from 0 without a jump. An amplitude below 1 is raised to
    // 1, since 0.5, say, would ask for the arcsine of 2; the shift is then a quarter period.
    Elastic(float amplitudeIn, float periodSeconds, float duration, float defaultShare) {
        period = periodSeconds != 0 ? periodSeconds / duration : defaultShare;
        if (amplitudeIn < 1) {
            amplitude = 1;
            shift = period / 4;
        } else {
            amplitude = amplitudeIn;
            shift = period / TwoPi * std::asin(1 / amplitude);
        }
    }
    // amplitude * 2^(10 e) * sin((x - shift) * 2pi / period)
    float Wave(float e, float x) const {
        return amplitude * std::pow(2.0f, 10 * e) * std::sin((x - shift) * TwoPi / period);
    }
};

// Expects s strictly between 0 and 1. The Back eases read o as overshoot, the Elastic ones as
// amplitude.
float Evaluate(Ease ease, float s, float duration, float o, float period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
        case Ease::INTERNAL_Custom:
            return s;
        case Ease::InSine:
            return 1 - std::cos(s * HalfPi);
        case Ease::OutSine:
            return std::sin(s * HalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * s) - 1);
        case Ease::InQuad:
            return s * s;
        case Ease::OutQuad:
            return -s * (s - 2);
        case Ease::InOutQuad:
            // Each half runs over its own unit of time at half height: 0.25 becomes 0.5 and gives
            // 0.125, while 0.75 becomes 1.5, then 0.5, and gives 0.875.
            s *= 2;
            if (s < 1) return 0.5f * s * s;
            s -= 1;
            return -0.5f * (s * (s - 2) - 1);
        case Ease::InCubic:
            return s * s * s;
        case Ease::OutCubic:
            s -= 1;
            return s * s * s + 1;
        case Ease::InOutCubic:
            s *= 2;
            if (s < 1) return 0.5f * s * s * s;
            s -= 2;
            return 0.5f * (s * s * s + 2);
        case Ease::InQuart:
            return s * s * s * s;
        case Ease::OutQuart:
            s -= 1;
            return -(s * s * s * s - 1);
        case Ease::InOutQuart:
            s *= 2;
            if (s < 1) return 0.5f * s * s * s * s;
            s -= 2;
            return -0.5f * (s * s * s * s - 2);
        case Ease::InQuint:
            return s * s * s * s * s;
        case Ease::OutQuint:
            s -= 1;
            return s * s * s * s * s + 1;
        case Ease::InOutQuint:
            s *= 2;
            if (s < 1) return 0.5f * s * s * s * s * s;
            s -= 2;
            return 0.5f * (s * s * s * s * s + 2);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (s - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * s);
        case Ease::InOutExpo:
            s *= 2;
            if (s < 1) return 0.5f * std::pow(2.0f, 10 * (s - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (s - 1)));
        case Ease::InCirc:
            return -(std::sqrt(1 - s * s) - 1);
        case Ease::OutCirc:
            s -= 1;
            return std::sqrt(1 - s * s);
        case Ease::InOutCirc:
            s *= 2;
            if (s < 1) return -0.5f * (std::sqrt(1 - s * s) - 1);
            s -= 2;
            return 0.5f * (std::sqrt(1 - s * s) + 1);
        case Ease::InElastic:
            return -Elastic(o, period, duration, 0.3f).Wave(s - 1, s - 1);
        case Ease::OutElastic:
            return Elastic(o, period, duration, 0.3f).Wave(-s, s) + 1;
        case Ease::InOutElastic: {
            Elastic e(o, period, duration, 0.45f);
            // Maps s to -1..1, so the halves join at 0, where both give 0.5.
            s = s * 2 - 1;
            if (s < 0) return -0.5f * e.Wave(s, s);
            return 0.5f * e.Wave(-s, s) + 1;
        }
        case Ease::InBack:
            return s * s * ((o + 1) * s - o);
        case Ease::OutBack:
            s -= 1;
            return s * s * ((o + 1) * s + o) + 1;
        case Ease::InOutBack:
            // Makes up for the halved height: with o = 1.70158 the dip below 0 is about 0.1, as
            // for InBack.
            o *= 1.525f;
            s *= 2;
            if (s < 1) return 0.5f * s * s * ((o + 1) * s - o);
            s -= 2;
            return 0.5f * (s * s * ((o + 1) * s + o) + 2);
        case Ease::InBounce:
            return InBounce(s);
        case Ease::OutBounce:
            return OutBounce(s);
        case Ease::InOutBounce:
            if (s < 0.5f) return 0.5f * InBounce(s * 2);
            return 0.5f * OutBounce(s * 2 - 1) + 0.5f;
    }
    return s;
}

// EaseName and ParseEase use the position as the numeric value of the Ease, so the order must
// follow the enumeration.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::INTERNAL_Custom) + 1> Names = {
    "Unset",      "Linear",       "InSine",          "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic",         "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint",         "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",          "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",          "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "INTERNAL_Custom",
};

float Share(float time, float duration) {
    // Written as a negation so that a NaN duration, like zero or a negative one, counts as
    // finished.
    if (!(duration > 0)) return 1;
    return std::isnan(time) ? 0 : Mathf::Clamp01(time / duration);
}

}  // namespace

float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude,
                   float period) {
    float s = Share(time, duration);
    // The ends are returned as constants because some formulas only come near them: InExpo would
    // give about 0.001 at 0.
    if (s <= 0) return 0;
    if (s >= 1) return 1;
    return Evaluate(ease, s, duration, overshootOrAmplitude, period);
}

float EaseEvaluate(const AnimationCurve& curve, float time, float duration) {
    if (curve.length() == 0) return 0;
    // Spreads the share over the span from the first to the last key: with keys from 2 to 4, half
    // the duration reads time 3. The ends take the curve's own values, not a forced 0 and 1.
    float start = curve[0].time, end = curve[curve.length() - 1].time;
    return curve.Evaluate(start + (end - start) * Share(time, duration));
}

std::string_view EaseName(Ease ease) {
    size_t i = static_cast<size_t>(ease);
    return i < Names.size() ? Names[i] : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view name) {
    // The match is exact, including case.
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
