/*
 * Checks a keyframe curve by building small curves and comparing Evaluate, AddKey and
 * SmoothTangents with values worked out by hand. Each test builds its own curves, so the tests
 * pass no curve state to one another. Interpolated values are compared within 1e-5, while key
 * lists and held values are mostly compared exactly. The last test also listens to the log, since
 * a bad key index is reported there and leaves the curve as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(AnimationCurve, LinearKeysGiveLinearValuesAndClampOutside) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 4);
    struct Case {
        float time, value;
    } cases[] = {{0, 0}, {0.5f, 1}, {1, 2}, {1.5f, 3}, {2, 4}, {-1, 0}, {9, 4}};
    for (Case c : cases)
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(AnimationCurve, HermiteScalesTangentsBySegmentLength) {
    // Slope-1 tangents over a two-unit segment between values 0 and 2: a straight line only
    // when the tangents are scaled by the segment's length.
    AnimationCurve line{Keyframe(0, 0, 1, 1), Keyframe(2, 2, 1, 1)};
    EXPECT_NEAR(line.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(1.5f), 1.5f, 1e-5f);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Flat ends give 3t² - 2t³, so t = 0.25 yields 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);  // smoothstep
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);

    // Three keys: each segment uses its own ends.
    AnimationCurve bump{Keyframe(0, 0), Keyframe(1, 2), Keyframe(3, 0)};
    EXPECT_FLOAT_EQ(bump.Evaluate(1), 2);
    // Time 2 is the middle of the segment from 1 to 3, hence halfway between its values 2 and 0.
    EXPECT_NEAR(bump.Evaluate(2), 1, 1e-5f);
}

TEST(AnimationCurve, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    AnimationCurve single{Keyframe(1, 7)};
    EXPECT_EQ(single.Evaluate(-5), 7);
    EXPECT_EQ(single.Evaluate(5), 7);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3);
    // Equal start and end times leave one key, because two keys may not share a time.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).length(), 1);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: the left value holds until the right
    // key's own time.
    AnimationCurve stepped{Keyframe(0, 1, 0, inf), Keyframe(1, 5)};
    EXPECT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_EQ(stepped.Evaluate(1), 5);
    // A NaN time gives the first key's value.
    EXPECT_EQ(AnimationCurve::Linear(0, 1, 1, 2).Evaluate(std::nanf("")), 1);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    // AddKey returns the index where the key landed; time 0 goes in front of time 2.
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    // The refused key changes nothing: the key at time 1 keeps its value 10.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 99, 5, 5)), -1);
    EXPECT_EQ(curve.AddKey(std::nanf(""), 1), -1);
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::infinity(), 1), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{{0, 0}, {1, 10}, {2, 20}}));

    // The constructor sorts too, and of two keys at one time the first given stays.
    AnimationCurve built{Keyframe(1, 1), Keyframe(0, 0), Keyframe(1, 5)};
    EXPECT_EQ(built.keys(), (std::vector<Keyframe>{{0, 0}, {1, 1}}));
}

TEST(AnimationCurve, SmoothTangentsBlendNeighbourSlopes) {
    // Slopes 1 into the middle key and 2 out of it.
    auto smoothed = [](int index, float weight) {
        AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 3)};
        curve.SmoothTangents(index, weight);
        return curve[index];
    };
    // Weight 0 averages the slopes, (1 + 2) / 2 = 1.5, and 0.5 goes halfway from there to 2,
    // giving 1.75. A weight of 7 acts as 1. End keys have one neighbour, so the weight does not
    // matter.
    struct Case {
        int index;
        float weight, tangent;
    } cases[] = {{1, 0, 1.5f}, {1, 1, 2},    {1, -1, 1},   {1, 0.5f, 1.75f},
                 {1, 7, 2},    {0, 0.3f, 1}, {2, -0.3f, 2}};
    for (Case c : cases) {
        Keyframe key = smoothed(c.index, c.weight);
        EXPECT_FLOAT_EQ(key.inTangent, c.tangent) << c.index << " " << c.weight;
        EXPECT_FLOAT_EQ(key.outTangent, c.tangent) << c.index << " " << c.weight;
    }

    // With no neighbour there is no slope to take, so both tangents become 0.
    AnimationCurve lone{Keyframe(0, 4, 3, 3)};
    lone.SmoothTangents(0, 0);
    EXPECT_EQ(lone[0], Keyframe(0, 4, 0, 0));
}

TEST(AnimationCurve, SmoothTangentsOutOfRangeIsLoggedAndIgnored) {
    // The handler holds a reference to this list, so the list is declared before the subscription
    // and outlives it.
    std::vector<std::string> errors;
    Subscription sub = Debug::messageReceived.Subscribe(
        [&](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
    AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 1)};
    curve.SmoothTangents(2, 0);
    curve.SmoothTangents(-1, 0);
    EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{{0, 0}, {1, 1}}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("key index 2 is out of range"), std::string::npos) << errors[0];
}
