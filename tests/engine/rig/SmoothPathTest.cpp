/*
 * Checks the curve mathematics of SmoothPath without a World: plain path objects are built,
 * queried and compared with waypoints, finite differences, dense sampling or values worked out by
 * hand. Queries take a position in one of three units, which is brought into range, by clamping on
 * an open path and wrapping on a looped one, and read as path units, where waypoint i sits at i.
 * Three tests share the curves of SamplePaths, so a change to those curves affects all three.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/rig/SmoothPath.h"

using namespace engine;

namespace {

struct NamedPath {
    std::string name;
    SmoothPath path;
};

std::vector<PathWaypoint> Points(std::initializer_list<Vector3> positions) {
    std::vector<PathWaypoint> waypoints;
    for (Vector3 p : positions)
        waypoints.push_back({p, 0.0f});
    return waypoints;
}

// Open and looped curves with uneven spacing, height changes and roll.
std::vector<NamedPath> SamplePaths() {
    std::vector<PathWaypoint> rolled = {
        {{0, 0, 0}, 0}, {{5, 1, 8}, 30}, {{6, 3, 20}, -15}, {{-4, 2, 26}, 0}};
    // The coarse table has a resolution of 3, so the tolerances of the tests that use these paths
    // have to hold for a rough distance table too.
    return {
        {"open", SmoothPath(rolled, false)},
        {"looped", SmoothPath(rolled, true)},
        {"square loop", SmoothPath(Points({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}), true)},
        {"coarse table", SmoothPath(rolled, false, 3)},
    };
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << where;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << where;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << where;
}

// Nearest point by dense sampling, for comparison with the path's own search.
float BruteForceDistance(const SmoothPath& path, Vector3 point) {
    // Only the distance is returned, because two places on a curve can be almost equally near and
    // a comparison of positions would then fail for no reason.
    float best = Mathf::Infinity;
    const int samples = 20000;
    for (int i = 0; i <= samples; ++i) {
        float p = path.MaxPos() * static_cast<float>(i) / samples;
        best = std::min(best, Vector3::Distance(path.EvaluatePosition(p), point));
    }
    return best;
}

constexpr PositionUnits AllUnits[] = {PositionUnits::PathUnits, PositionUnits::Distance,
                                      PositionUnits::Normalized};

}  // namespace

TEST(SmoothPath, UnitKindsAgreeAtWaypoints) {
    for (const auto& [name, path] : SamplePaths()) {
        const auto& waypoints = path.waypoints();
        for (size_t i = 0; i < waypoints.size(); ++i) {
            std::string where = name + " waypoint " + std::to_string(i);
            float pathUnits = static_cast<float>(i);
            float distance = path.FromPathUnits(pathUnits, PositionUnits::Distance);
            float normalized = path.FromPathUnits(pathUnits, PositionUnits::Normalized);
            EXPECT_NEAR(normalized * path.PathLength(), distance, 1e-3f) << where;
            for (auto [pos, units] : {std::pair{pathUnits, PositionUnits::PathUnits},
                                      std::pair{distance, PositionUnits::Distance},
                                      std::pair{normalized, PositionUnits::Normalized}}) {
                ExpectNear(path.EvaluatePosition(pos, units), waypoints[i].position, 1e-3f, where);
            }
            EXPECT_NEAR(path.ToPathUnits(distance, PositionUnits::Distance), pathUnits, 1e-4f)
                << where;
        }
        EXPECT_EQ(path.FromPathUnits(0, PositionUnits::Distance), 0.0f) << name;
        // A loop is left out because its MaxPos() is the seam and wraps to 0.
        if (!path.looped()) {
            EXPECT_EQ(path.FromPathUnits(path.MaxPos(), PositionUnits::Distance), path.PathLength())
                << name;
            EXPECT_EQ(path.FromPathUnits(path.MaxPos(), PositionUnits::Normalized), 1.0f) << name;
        }
    }
}

TEST(SmoothPath, ConversionsRoundTripBetweenEveryPairOfUnits) {
    for (const auto& [name, path] : SamplePaths()) {
        for (PositionUnits from : AllUnits) {
            for (PositionUnits to : AllUnits) {
                for (int k = 0; k <= 40; ++k) {
                    // Dividing by 41 keeps the last sample short of the end: with a maximum of 4
                    // it is 4 * 40 / 41, about 3.9. The end itself would wrap to 0 on a loop and
                    // not come back as the same number.
                    float pos = path.MaxUnit(from) * static_cast<float>(k) / 41.0f;
                    float there = path.ConvertUnits(pos, from, to);
                    float back = path.ConvertUnits(there, to, from);
                    EXPECT_NEAR(back, pos, 2e-3f * std::max(1.0f, path.MaxUnit(from)))
                        << name << " from " << static_cast<int>(from) << " to "
                        << static_cast<int>(to) << " at " << pos;
                    ExpectNear(path.EvaluatePosition(there, to), path.EvaluatePosition(pos, from),
                               2e-3f, name);
                }
            }
        }
    }
}

TEST(SmoothPath, DistanceIsArcLength) {
    // Collinear, unevenly spaced waypoints: the curve stays on the line and never turns back.
    SmoothPath line(Points({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}));
    EXPECT_NEAR(line.PathLength(), 4.0f, 1e-4f);
    EXPECT_NEAR(line.FromPathUnits(1, PositionUnits::Distance), 1.0f, 1e-4f);
    // The point lies inside the second segment, where the answer rests on the distance table,
    // hence a looser tolerance than at a waypoint.
    ExpectNear(line.EvaluatePosition(2.5f, PositionUnits::Distance), {2.5f, 0, 0}, 1e-2f, "line");
    ExpectNear(line.EvaluatePosition(0.25f, PositionUnits::Normalized), {1, 0, 0}, 1e-3f, "line");

    // A finer table converges on the true length from below; a square loop is longer than its
    // chords and shorter than the circumscribed circle.
    SmoothPath square(Points({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}), true, 2);
    float coarse = square.PathLength();
    // The length is read again from the same object, so it has to be measured anew when the
    // resolution changes.
    square.SetResolution(50);
    EXPECT_GT(square.PathLength(), coarse);
    // The four chords of 10 add up to 40. The circle through the corners has a radius of 5 *
    // sqrt(2), about 7.07, and so a circumference of about 44.4.
    EXPECT_GT(square.PathLength(), 40.0f);
    EXPECT_LT(square.PathLength(), 2.0f * Mathf::PI * 5.0f * std::sqrt(2.0f));
}

TEST(SmoothPath, TangentIsTheDerivativeInPathUnits) {
    const float h = 1e-3f;
    for (const auto& [name, path] : SamplePaths()) {
        // Interior samples, the waypoints between segments and, on loops, the seam at 0.
        std::vector<float> positions = {0.13f, 0.5f, 1.0f, 1.77f, 2.0f, 2.5f};
        // On a loop the segments also meet at 0, and MaxPos() - 0.01 probes the closing segment
        // while staying further than h from the seam.
        if (path.looped()) positions.insert(positions.end(), {0.0f, path.MaxPos() - 0.01f});
        for (float p : positions) {
            // Segments of unequal length run at unequal speeds: at a waypoint the tangent is
            // that of the segment starting there.
            bool waypoint = p == std::floor(p);
            // Away from waypoints the central difference is more accurate, its error shrinking
            // with h squared; the one-sided one shrinks only with h, which is why waypoints get
            // the wider tolerance below.
            Vector3 numeric =
                waypoint
                    ? (path.EvaluatePosition(p + h) - path.EvaluatePosition(p)) / h
                    : (path.EvaluatePosition(p + h) - path.EvaluatePosition(p - h)) / (2.0f * h);
            Vector3 tangent = path.EvaluateTangent(p);
            ExpectNear(tangent, numeric, (waypoint ? 0.05f : 0.02f) + 2e-3f * numeric.Magnitude(),
                       name + " at " + std::to_string(p));
            if (p > 0.0f) {
                // Both vectors are normalized, so a jump in speed at a waypoint passes and only a
                // turn fails; 0.99 allows about 8 degrees.
                EXPECT_GT(
                    Vector3::Dot(tangent.Normalized(), path.EvaluateTangent(p - h).Normalized()),
                    0.99f)
                    << name << ": the direction is smooth at " << p;
            }
            // The unit kind chooses where, never what the derivative is taken against.
            float d = path.FromPathUnits(p, PositionUnits::Distance);
            // If distance units changed the derivative, this tangent would come out with a length
            // near 1 and not match.
            ExpectNear(path.EvaluateTangent(d, PositionUnits::Distance), tangent, 1e-2f, name);
        }
    }
    SmoothPath straight(Points({{0, 0, 0}, {0, 0, 10}}));
    EXPECT_NEAR(straight.EvaluateTangent(0.3f).Magnitude(), 10.0f, 1e-4f);
}

TEST(SmoothPath, OrientationFollowsTangentAndRoll) {
    for (float roll : {0.0f, 30.0f, -90.0f, 180.0f}) {
        // Equal rolls at all waypoints keep the roll constant along the curve, so samples between
        // waypoints have a known answer as well. The angle measured has no sign, so a roll of -90
        // is expected as 90.
        SmoothPath path({{{0, 0, 0}, roll}, {{0, 0, 5}, roll}, {{5, 0, 10}, roll}});
        for (float p : {0.0f, 0.6f, 1.4f}) {
            Quaternion q = path.EvaluateOrientation(p);
            ExpectNear(q * Vector3::forward(), path.EvaluateTangent(p).Normalized(), 1e-4f,
                       "forward");
            // The path stays level, so the roll is the angle between the up axis and world up.
            EXPECT_NEAR(Vector3::Angle(q * Vector3::up(), Vector3::up()), std::fabs(roll), 1e-2f)
                << "roll " << roll << " at " << p;
        }
    }
    // Halfway along a single segment the roll is halfway too: 45 of 90.
    SmoothPath rolling({{{0, 0, 0}, 0}, {{0, 0, 10}, 90}});
    EXPECT_NEAR(Vector3::Angle(rolling.EvaluateOrientation(0.5f) * Vector3::up(), Vector3::up()),
                45.0f, 1e-2f);
}

TEST(SmoothPath, VerticalTangentGivesFiniteOrientation) {
    // Straight up, the tangent is parallel to world up, so the usual way of finding a side axis,
    // from their cross product, yields zero length.
    SmoothPath up({{{0, 0, 0}, 20}, {{0, 10, 0}, 20}});
    Vector3 tangent = up.EvaluateTangent(0.5f);
    ExpectNear(tangent, {0, 10, 0}, 1e-4f, "tangent");
    Quaternion q = up.EvaluateOrientation(0.5f);
    ASSERT_TRUE(q.IsFinite());
    ExpectNear(q * Vector3::forward(), Vector3::up(), 1e-4f, "forward");
    EXPECT_NEAR(Vector3::Dot(q * Vector3::up(), Vector3::up()), 0.0f, 1e-4f);
}

TEST(SmoothPath, DegeneratePathsGiveFiniteResults) {
    Vector3 p{3, 4, 5};
    // The empty path has to stay first: the last checks read it as paths[0] and start their loop
    // at 1.
    std::vector<NamedPath> paths = {
        {"no waypoints", SmoothPath()},
        {"one waypoint", SmoothPath({{p, 45}})},
        {"coincident open", SmoothPath({{p, 45}, {p, 45}, {p, 45}})},
        {"coincident looped", SmoothPath({{p, 45}, {p, 45}}, true)},
    };
    for (const auto& [name, path] : paths) {
        // With a length of exactly zero, a division by it would give NaN or infinity, which the
        // checks below rule out for positions before, on and past the path.
        EXPECT_EQ(path.PathLength(), 0.0f) << name;
        for (PositionUnits units : AllUnits) {
            for (float pos : {-1.0f, 0.0f, 0.5f, 1.0f, 7.0f}) {
                std::string where = name + " at " + std::to_string(pos);
                for (PositionUnits to : AllUnits) {
                    EXPECT_TRUE(std::isfinite(path.ConvertUnits(pos, units, to))) << where;
                }
                EXPECT_EQ(path.FromPathUnits(pos, PositionUnits::Normalized), 0.0f) << where;
                EXPECT_TRUE(path.EvaluatePosition(pos, units).IsFinite()) << where;
                EXPECT_TRUE(path.EvaluateTangent(pos, units) == Vector3::zero()) << where;
                EXPECT_TRUE(path.EvaluateOrientation(pos, units).IsFinite()) << where;
            }
        }
        EXPECT_EQ(path.FindClosestPoint({0, 0, 0}, 0, -1, 10), 0.0f) << name;
    }
    EXPECT_TRUE(paths[0].path.EvaluatePosition(0) == Vector3::zero());
    for (size_t i = 1; i < paths.size(); ++i) {
        EXPECT_TRUE(paths[i].path.EvaluatePosition(0.5f) == p) << paths[i].name;
        EXPECT_TRUE(paths[i].path.EvaluateOrientation(0.5f) == Quaternion::Euler(0, 0, 45))
            << paths[i].name;
    }
}

TEST(SmoothPath, OpenPathsClampExactlyToTheirEnds) {
    SmoothPath path({{{0, 0, 0}, 0}, {{3, 0, 7}, 0}, {{9, 1, 9}, 0}});
    float length = path.PathLength();
    EXPECT_EQ(path.StandardizeUnit(length + 0.37f, PositionUnits::Distance), length);
    EXPECT_EQ(path.StandardizeUnit(-2.0f, PositionUnits::Distance), 0.0f);
    EXPECT_EQ(path.StandardizeUnit(9.0f, PositionUnits::PathUnits), 2.0f);
    EXPECT_EQ(path.StandardizeUnit(1.5f, PositionUnits::Normalized), 1.0f);
    // Not a number has no nearest end and goes to the start; infinity has one and goes to the far
    // end. On a loop infinity gives 0 instead.
    EXPECT_EQ(path.StandardizeUnit(NAN, PositionUnits::Distance), 0.0f);
    EXPECT_EQ(path.StandardizeUnit(Mathf::Infinity, PositionUnits::Distance), length);
    EXPECT_TRUE(path.EvaluatePosition(length + 5, PositionUnits::Distance) == Vector3(9, 1, 9));
    EXPECT_TRUE(path.EvaluatePosition(-5, PositionUnits::Distance) == Vector3::zero());
}

TEST(SmoothPath, LoopedPathsWrap) {
    SmoothPath path(Points({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}), true);
    float length = path.PathLength();
    // The closing segment makes it four; an open path through the same points would end at 3.
    EXPECT_EQ(path.MaxPos(), 4.0f);
    EXPECT_NEAR(path.StandardizeUnit(4.25f, PositionUnits::PathUnits), 0.25f, 1e-6f);
    EXPECT_NEAR(path.StandardizeUnit(-0.25f, PositionUnits::PathUnits), 3.75f, 1e-6f);
    // The range is half open: the maximum is the seam and becomes 0.
    EXPECT_EQ(path.StandardizeUnit(4.0f, PositionUnits::PathUnits), 0.0f);
    EXPECT_NEAR(path.StandardizeUnit(length * 3 + 1, PositionUnits::Distance), 1.0f, 1e-3f);
    EXPECT_NEAR(path.StandardizeUnit(-0.25f, PositionUnits::Normalized), 0.75f, 1e-6f);
    EXPECT_EQ(path.StandardizeUnit(Mathf::Infinity, PositionUnits::Distance), 0.0f);
    for (float pos : {0.3f, 1.7f, 3.9f}) {
        ExpectNear(path.EvaluatePosition(pos + 4.0f), path.EvaluatePosition(pos), 1e-4f, "ahead");
        ExpectNear(path.EvaluatePosition(pos - 8.0f), path.EvaluatePosition(pos), 1e-4f, "behind");
    }
    // The curve closes smoothly: the seam is reached from both sides at the same point.
    ExpectNear(path.EvaluatePosition(3.9999f), path.EvaluatePosition(0), 1e-2f, "seam");
}

TEST(SmoothPath, FindClosestPointMatchesDenseSampling) {
    SmoothPath corner(Points({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}));
    struct Case {
        Vector3 point;
        float expectedNear;  // path units
        float tolerance;
    };
    Case cases[] = {
        {{12, 0, -2}, 1.0f, 0.15f},  // outside the corner
        {{8, 0, 2}, 1.0f, 0.5f},     // inside, near both legs
        {{5, 3, -1}, 0.5f, 0.1f},    // beside the first leg, above it
        {{-4, 0, 0}, 0.0f, 0.0f},    // before the start
        {{10, 0, 30}, 2.0f, 0.0f},   // past the end
    };
    for (const Case& c : cases) {
        // A radius of -1 searches the whole path, whatever the starting segment.
        float found = corner.FindClosestPoint(c.point, 0, -1, 25);
        EXPECT_NEAR(found, c.expectedNear, c.tolerance + 1e-4f) << c.point.x << "," << c.point.z;
        EXPECT_NEAR(Vector3::Distance(corner.EvaluatePosition(found), c.point),
                    BruteForceDistance(corner, c.point), 1e-3f)
            << c.point.x << "," << c.point.z;
    }
    // A window of one segment around segment 1 cannot reach the first leg.
    float windowed = corner.FindClosestPoint({2, 0, 1}, 1, 0, 25);
    // The point is about 1 unit from the first leg, so a search of the whole path would answer
    // below 1.
    EXPECT_GE(windowed, 1.0f);
    EXPECT_LE(windowed, 2.0f);
}

TEST(SmoothPath, FindClosestPointSearchesAcrossTheLoopSeam) {
    SmoothPath square(Points({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}), true);
    Vector3 nearLastSegment{-1, 0, 5};
    // Starting at segment 0 with a radius of 1, the window holds segments 3, 0 and 1, but only if
    // it wraps; the nearest edge is segment 3, from (0, 0, 10) back to the origin.
    float found = square.FindClosestPoint(nearLastSegment, 0, 1, 20);
    EXPECT_GT(found, 3.0f);
    EXPECT_LT(found, 4.0f);
    EXPECT_NEAR(Vector3::Distance(square.EvaluatePosition(found), nearLastSegment),
                BruteForceDistance(square, nearLastSegment), 1e-3f);
}

TEST(SmoothPath, UnevenWaypointsNeverRunBackwards) {
    const SmoothPath path(Points({{0, 0, 0}, {50, 0, 0}, {51, 0, 0}, {101, 0, 0}}));
    // On a straight line a stretch run backwards would add to the length more than once, so a
    // total of 101 already speaks against one.
    EXPECT_NEAR(path.PathLength(), 101.0f, 1e-3f);
    for (int i = 0; i < 4; ++i)
        ExpectNear(path.EvaluatePosition(static_cast<float>(i)), path.waypoints()[i].position,
                   1e-4f, "waypoint " + std::to_string(i));
    float previous = 0;
    // Steps of 0.001 cover positions 0 to 3. The 1-unit segment between two of 50 is the risky
    // one, since a curve passing its waypoints at the speed of the long neighbours would overshoot
    // it.
    for (int k = 1; k <= 3000; ++k) {
        Vector3 p = path.EvaluatePosition(k / 1000.0f);
        EXPECT_GE(p.x, previous) << "at " << k / 1000.0f;
        EXPECT_NEAR(p.y, 0, 1e-5f);
        previous = p.x;
    }
    EXPECT_NEAR(path.EvaluatePosition(50.5f, PositionUnits::Distance).x, 50.5f, 1e-2f);
    // A bend between uneven waypoints stays between them too.
    const SmoothPath bend(Points({{0, 0, 0}, {40, 0, 0}, {41, 0, 1}, {41, 0, 40}}));
    // Positions 1 to 2 are the short diagonal from (40, 0, 0) to (41, 0, 1), so x has to stay
    // between 40 and 41.
    for (int k = 0; k <= 1000; ++k) {
        Vector3 p = bend.EvaluatePosition(1.0f + k / 1000.0f);
        EXPECT_GE(p.x, 40.0f - 1e-3f);
        EXPECT_LE(p.x, 41.0f + 1e-3f);
    }
}
