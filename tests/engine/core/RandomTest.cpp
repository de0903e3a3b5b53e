/*
 * Checks the random generator for repeatable sequences, range limits and even spread. The
 * generators start from fixed seeds, so the statistical checks see the same draws on each run and
 * their tolerances are not a matter of luck.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "engine/core/Random.h"

using namespace engine;

namespace {

// A mixed run of every kind of draw, as text-free numbers.
std::vector<double> Draws(RandomGenerator& g) {
    std::vector<double> out;
    for (int i = 0; i < 200; ++i) {
        out.push_back(g.Range(-50, 50));
        out.push_back(g.Range(-1.0f, 1.0f));
        out.push_back(g.Value());
        Vector3 v = g.InsideUnitSphere();
        // The weights fold three components into one number, so a swap of two of them would
        // normally change the result as well.
        out.push_back(v.x + 10 * v.y + 100 * v.z);
        Quaternion q = g.Rotation();
        out.push_back(q.x + 10 * q.w);
    }
    return out;
}

}  // namespace

TEST(Random, SameSeedSameSequence) {
    RandomGenerator a(42), b(42), c(43);
    auto first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));

    // Reseeding must discard the state left by the earlier draws, so the run starts again from its
    // first number.
    a.Seed(42);
    EXPECT_EQ(Draws(a), first);

    Random::InitState(-3);
    std::vector<int> run;
    for (int i = 0; i < 20; ++i)
        run.push_back(Random::Range(0, 1000));
    Random::InitState(-3);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Range(0, 1000), run[i]);
}

TEST(Random, SequenceIsFixedAcrossBuilds) {
    // The algorithm is ours, not the standard library's: these numbers never change.
    RandomGenerator g(1);
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i)
        ints.push_back(g.Range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int>{606, 567, 720, 928, 915}));
}

TEST(Random, IntRangeExcludesTheUpperBound) {
    RandomGenerator g(5);
    std::map<int, int> counts;
    for (int i = 0; i < 100'000; ++i)
        ++counts[g.Range(-2, 8)];
    // The values -2 to 7 make ten, so 100,000 draws give about 10,000 of each. The standard
    // deviation is about 95, which puts the tolerance of 600 beyond six of them.
    ASSERT_EQ(counts.size(), 10u);
    EXPECT_EQ(counts.begin()->first, -2);
    EXPECT_EQ(counts.rbegin()->first, 7);
    for (auto [value, count] : counts)
        EXPECT_NEAR(count, 10'000, 600) << value;

    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(5, 2), 5);
    EXPECT_EQ(g.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so signed subtraction
        // of the bounds would overflow.
        int v = g.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
    RandomGenerator g(9);
    EXPECT_EQ(g.Range(1.5f, 1.5f), 1.5f);
    float low = 1, high = 0;
    for (int i = 0; i < 100'000; ++i) {
        float v = g.Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        // Reversed float bounds must still give a value between the two ends.
        float reversed = g.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
        // The distance between these bounds is 6e38, above the largest float of about 3.4e38, so a
        // width computed in float would become infinite.
        float huge = g.Range(-3e38f, 3e38f);
        ASSERT_TRUE(huge >= -3e38f && huge <= 3e38f);
        float unit = g.Value();
        ASSERT_TRUE(unit >= 0 && unit <= 1);
        low = std::min(low, unit);
        high = std::max(high, unit);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

TEST(Random, SpheresAndRotationsAreUniform) {
    RandomGenerator g(11);
    constexpr int kCount = 20'000;
    Vector3 onSum, rotatedSum;
    for (int i = 0; i < kCount; ++i) {
        Vector3 inside = g.InsideUnitSphere();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f + 1e-6f);
        Vector3 on = g.OnUnitSphere();
        ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-5f);
        onSum += on;
        Quaternion q = g.Rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        rotatedSum += q * Vector3::forward();
    }
    // A biased direction (a pole, an axis) shows up as a mean far from the centre.
    EXPECT_LT((onSum / kCount).Magnitude(), 0.03f);
    // The mean of 20,000 independent unit vectors typically has a length near 1 / sqrt(20000),
    // about 0.007, so 0.03 leaves roughly four times that.
    EXPECT_LT((rotatedSum / kCount).Magnitude(), 0.03f);
}
