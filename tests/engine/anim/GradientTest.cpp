/*
 * Checks that a gradient blends colour keys and alpha keys separately, holds the end keys outside
 * their range and copes with unsorted, out-of-range and coinciding key times. Expected colours are
 * compared exactly, so the inputs are fractions that floats hold without error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Gradient.h"

using namespace engine;

TEST(Gradient, DefaultIsOpaqueWhite) {
    Gradient gradient;
    for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f})
        EXPECT_EQ(gradient.Evaluate(t), Color::white());
}

TEST(Gradient, BlendsColourAndAlphaKeysApart) {
    // Keys given out of order; alpha has its own key times.
    Gradient gradient({{Color::blue(), 1}, {Color::red(), 0}}, {{0, 0.5f}, {1, 0}});
    // At 0.25 the colour is a quarter of the way to blue, while alpha is halfway to its key at
    // 0.5; after that key alpha stays 0. A NaN time reads as the start.
    struct Case {
        float time;
        Color color;
    } cases[] = {
        {0, {1, 0, 0, 1}},
        {0.25f, {0.75f, 0, 0.25f, 0.5f}},
        {0.5f, {0.5f, 0, 0.5f, 0}},
        {1, {0, 0, 1, 0}},
        {-3, {1, 0, 0, 1}},
        {3, {0, 0, 1, 0}},
        {std::nanf(""), {1, 0, 0, 1}},
    };
    for (Case c : cases) {
        Color got = gradient.Evaluate(c.time);
        EXPECT_EQ(got, c.color) << c.time << ": " << got.r << " " << got.g << " " << got.b << " "
                                << got.a;
    }
}

TEST(Gradient, HoldsEndKeysAndFixedModeTakesTheNextKey) {
    Gradient gradient({{Color::red(), 0.25f}, {Color::green(), 0.75f}}, {});
    EXPECT_EQ(gradient.Evaluate(0.1f), Color::red());
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.5f, 0.5f, 0));
    EXPECT_EQ(gradient.Evaluate(0.9f), Color::green());

    // Fixed mode takes the first key at or after the time, so 0.25 is still red and 0.3 is already
    // green.
    gradient.mode = GradientMode::Fixed;
    EXPECT_EQ(gradient.Evaluate(0.1f), Color::red());
    EXPECT_EQ(gradient.Evaluate(0.25f), Color::red());
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::green());
    EXPECT_EQ(gradient.Evaluate(0.9f), Color::green());
}

TEST(Gradient, KeyTimesAreClampedAndKeysAtOneTimeMakeAHardEdge) {
    Gradient gradient({{Color::red(), -1}, {Color::black(), 0.5f}, {Color::white(), 0.5f}},
                      {{1, 0}});
    EXPECT_EQ(gradient.colorKeys()[0].time, 0);
    // The red key moved from -1 to 0, so 0.25 is halfway to black.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.5f, 0, 0));
    // At the shared time the later key wins.
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::white());
    EXPECT_EQ(gradient.Evaluate(0.75f), Color::white());
}
