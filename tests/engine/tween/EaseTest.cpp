/*
 * Tests the easing functions, which turn elapsed time and duration into a progress value, and the
 * parsing of their names. The built-in eases are checked from three sides: exact end points, known
 * numbers half way, and the symmetry that links the in, out and in-out variants of a family. The
 * optional arguments of elastic and back eases, curves used as eases and the name round trip
 * follow. The checks pass the time in directly, so no world is created and no frames are stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Curve.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

constexpr Ease LastEase = Ease::INTERNAL_Custom;

// Casts the integers from 0 to LastEase, so the enum values must run without gaps and the custom
// entry must stay last; an ease declared after it would be left out of the tests that use this
// list.
std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    for (int i = 0; i <= static_cast<int>(LastEase); ++i)
        eases.push_back(static_cast<Ease>(i));
    return eases;
}

}  // namespace

TEST(Ease, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(EaseEvaluate(ease, 0, 2), 0.0f);
        EXPECT_EQ(EaseEvaluate(ease, 2, 2), 1.0f);
        EXPECT_EQ(EaseEvaluate(ease, -1, 2), 0.0f);
        EXPECT_EQ(EaseEvaluate(ease, 5, 2), 1.0f);
        EXPECT_EQ(EaseEvaluate(ease, 0, 0), 1.0f);  // a zero-length ease is complete
        EXPECT_EQ(EaseEvaluate(ease, 0.3f, -1), 1.0f);
        EXPECT_TRUE(std::isfinite(EaseEvaluate(ease, 0.7f, 2)));
    }
}

// The numbers follow from the formulas at 0.5: InExpo is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125, and
// InBack is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, below zero because a back ease first
// pulls away from its target.
TEST(Ease, KnownValuesHalfWay) {
    struct Case {
        Ease ease;
        float value;
    } cases[] = {
        {Ease::Unset, 0.5f},          {Ease::Linear, 0.5f},      {Ease::InSine, 0.2928932f},
        {Ease::OutSine, 0.7071068f},  {Ease::InOutSine, 0.5f},   {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},       {Ease::InOutQuad, 0.5f},   {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},     {Ease::InOutCubic, 0.5f},  {Ease::InQuart, 0.0625f},
        {Ease::OutQuart, 0.9375f},    {Ease::InOutQuart, 0.5f},  {Ease::InQuint, 0.03125f},
        {Ease::OutQuint, 0.96875f},   {Ease::InOutQuint, 0.5f},  {Ease::InExpo, 0.03125f},
        {Ease::OutExpo, 0.96875f},    {Ease::InOutExpo, 0.5f},   {Ease::InCirc, 0.1339746f},
        {Ease::OutCirc, 0.8660254f},  {Ease::InOutCirc, 0.5f},   {Ease::InBack, -0.0876975f},
        {Ease::OutBack, 1.0876975f},  {Ease::InOutBack, 0.5f},   {Ease::InBounce, 0.234375f},
        {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
    };
    for (Case c : cases) {
        // Half of a one-second and of a four-second ease: only the share counts.
        EXPECT_NEAR(EaseEvaluate(c.ease, 0.5f, 1), c.value, 1e-6f) << EaseName(c.ease);
        EXPECT_NEAR(EaseEvaluate(c.ease, 2, 4), c.value, 1e-6f) << EaseName(c.ease);
    }
}

// One share in each of the four parabolas, which meet at 1/2.75, 2/2.75 and 2.5/2.75. For 0.5 the
// second one gives 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625.
TEST(Ease, BounceSegments) {
    struct Case {
        float share, value;
    } cases[] = {{0.25f, 0.47265625f}, {0.5f, 0.765625f}, {0.8f, 0.94f}, {0.95f, 0.98453125f}};
    for (Case c : cases)
        EXPECT_NEAR(EaseEvaluate(Ease::OutBounce, c.share, 1), c.value, 1e-6f) << c.share;
}

TEST(Ease, InIsTheMirrorOfOutAndInOutJoinsTheirHalves) {
    struct Family {
        Ease in, out, inOut;
    } families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    // Amplitude 1: the elastic wave is only symmetric then (back is for any overshoot).
    auto ease = [](Ease e, float s) { return EaseEvaluate(e, s, 1, 1); };
    for (const Family& f : families) {
        for (float s : {0.1f, 0.2f, 0.35f, 0.6f, 0.85f}) {
            SCOPED_TRACE(std::string(EaseName(f.in)) + " at " + std::to_string(s));
            EXPECT_NEAR(ease(f.in, s), 1 - ease(f.out, 1 - s), 1e-5f);
            // The in-out back and elastic use a wider overshoot and period than their halves.
            if (f.in == Ease::InElastic || f.in == Ease::InBack) continue;
            // In-out squeezes the in ease into the first half and the out ease into the second:
            // InOutQuad at 0.2 is 0.5 * 0.4^2 = 0.08.
            float half = s < 0.5f ? 0.5f * ease(f.in, 2 * s) : 0.5f + 0.5f * ease(f.out, 2 * s - 1);
            EXPECT_NEAR(ease(f.inOut, s), half, 1e-5f);
        }
    }
}

TEST(Ease, ElasticAmplitudeAndPeriod) {
    // Amplitude below 1 is raised to 1; with the default period (0.3 of the duration) the
    // first crest comes at 0.15, where the decay is 2^-1.5.
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.15f, 1, 0), 1 + std::pow(2.0f, -1.5f), 1e-5f);
    // The period is in seconds: 0.6 s over 2 s is the default shape.
    for (float s : {0.1f, 0.4f, 0.7f}) {
        EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 2 * s, 2, 1, 0.6f),
                    EaseEvaluate(Ease::OutElastic, s, 1, 1, 0), 1e-5f);
    }
    // With the arguments left out the amplitude is not 1: the value fits an amplitude of 1.70158
    // and a period of 0.45 s, with a decay of 2^-4 at 2 * 0.3 - 1 = -0.4.
    EXPECT_NEAR(EaseEvaluate(Ease::InOutElastic, 0.3f, 1), -0.0037156f, 1e-6f);
    // A larger amplitude overshoots further.
    EXPECT_GT(EaseEvaluate(Ease::OutElastic, 0.12f, 1, 3),
              EaseEvaluate(Ease::OutElastic, 0.12f, 1, 1));
    // Back's overshoot parameter: 0 removes the overshoot, leaving a cubic.
    EXPECT_NEAR(EaseEvaluate(Ease::InBack, 0.5f, 1, 0), 0.125f, 1e-6f);
}

TEST(Ease, CustomCurveReadOverItsKeySpan) {
    // The keys span times 1 to 3, so 2 of 4 seconds is share 0.5, curve time 2 and value 15. The
    // result is the curve's own value, not one scaled to 0..1.
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(EaseEvaluate(curve, 0, 4), 10, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(curve, 2, 4), 15, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(curve, 4, 4), 20, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(curve, 9, 4), 20, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(curve, 0, 0), 20, 1e-5f);
    // A curve without keys has no span to read and gives 0, even part of the way through.
    EXPECT_EQ(EaseEvaluate(AnimationCurve(), 1, 2), 0);
}

TEST(Ease, NamesRoundTrip) {
    for (Ease ease : AllEases())
        EXPECT_EQ(ParseEase(EaseName(ease)), ease) << EaseName(ease);
    EXPECT_EQ(EaseName(Ease::OutBounce), "OutBounce");
    // Names must match in case, and an unknown one gives an empty result instead of some fallback
    // ease.
    EXPECT_FALSE(ParseEase("outbounce"));
    EXPECT_FALSE(ParseEase("Flash"));
}
