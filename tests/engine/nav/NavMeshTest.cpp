/*
 * Exercises the mesh on its own, without scene, agents or frames: triangles go into a build, and
 * the result is queried by sampling, path finding and raycasting. Geometry comes from small
 * triangle soups whose distances can be worked out by hand. The expected positions allow for the
 * mesh ending short of walls and edges by the agent radius, so comparisons carry tolerances. A
 * failed build is held to the same standard as a good one, with one error logged and every query
 * answering in a defined way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NavTestGeometry.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

using namespace engine;

namespace {

// Collects the engine log's errors for the life of the recorder.
class ErrorRecorder {
public:
    // The callback captures this, so a recorder must stay where it was constructed while it is
    // subscribed.
    ErrorRecorder()
        : subscription_(Debug::messageReceived.Subscribe(
              [this](const std::string& message, const std::string&, LogType type) {
                  if (type == LogType::Error) errors.push_back(message);
              })) {}
    std::vector<std::string> errors;

private:
    // Declared after errors so that the list exists before the first message can arrive and is
    // destroyed only after the subscription has ended.
    Subscription subscription_;
};

// A 20 x 20 floor with a wall 10 long and 1 thick across the middle.
Soup FloorWithWall() {
    Soup soup;
    soup.Floor(-10, -10, 10, 10);
    soup.Box({-5, 0, -0.5f}, {5, 3, 0.5f});
    return soup;
}

// Looks at x and z only, so a point at any height over the footprint counts as inside. Points
// exactly on a face do not.
bool InsideWall(Vector3 p) {
    return std::fabs(p.x) < 5.0f && std::fabs(p.z) < 0.5f;
}

}  // namespace

TEST(NavMesh, BuildRejectsBadGeometryWithAClearError) {
    Soup floor;
    floor.Floor(0, 0, 10, 10);
    Soup wallOnly;
    // An upright quad in the plane z = 0: valid triangles, but none that can be walked on.
    wallOnly.Quad({0, 0, 0}, {0, 3, 0}, {10, 3, 0}, {10, 0, 0});
    Soup facingDown;
    // The corners run in the order that makes the normal point down, so a level floor is refused
    // for its facing alone.
    facingDown.Quad({0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10});
    std::vector<Vector3> nanVertices = floor.vertices;
    nanVertices[2].x = NAN;
    std::vector<int> outOfRange = floor.indices;
    // One past the last of the floor's 4 vertices, the smallest index that is out of range.
    outOfRange[4] = 4;
    std::vector<int> negative = floor.indices;
    negative[0] = -1;
    // Dropping the last index leaves the final triangle incomplete.
    std::vector<int> ragged(floor.indices.begin(), floor.indices.end() - 1);
    NavMeshBuildSettings badSettings;
    badSettings.agentHeight = 0;

    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        NavMeshBuildSettings settings;
        const char* mentions;
    };
    std::vector<Case> cases = {
        {"empty", {}, {}, {}, "no triangles"},
        {"ragged indices", floor.vertices, ragged, {}, "multiple of 3"},
        {"index out of range", floor.vertices, outOfRange, {}, "index 4 is 4"},
        {"negative index", floor.vertices, negative, {}, "index 0 is -1"},
        {"non-finite vertex", nanVertices, floor.indices, {}, "vertex 2"},
        {"bad settings", floor.vertices, floor.indices, badSettings, "settings"},
        {"only a wall", wallOnly.vertices, wallOnly.indices, {}, "no walkable surface"},
        {"floor facing down", facingDown.vertices, facingDown.indices, {}, "no walkable surface"},
    };
    for (const Case& c : cases) {
        NavMesh mesh;
        // The mesh starts with a good build, so the checks below also prove that a failed rebuild
        // discards the old data.
        ASSERT_TRUE(floor.BuildInto(mesh));
        // Created after the good build, so it records only what the failing one logs.
        ErrorRecorder log;
        EXPECT_FALSE(mesh.Build(c.vertices, c.indices, c.settings)) << c.name;
        EXPECT_FALSE(mesh.IsBuilt()) << c.name << ": a failed build leaves no mesh";
        ASSERT_EQ(log.errors.size(), 1u) << c.name;
        EXPECT_NE(log.errors[0].find(c.mentions), std::string::npos) << log.errors[0];

        NavMeshHit hit;
        EXPECT_FALSE(mesh.SamplePosition({5, 0, 5}, 10, NavMesh::AllAreas, hit)) << c.name;
        EXPECT_EQ(mesh.FindPath({1, 0, 1}, {9, 0, 9}).status, NavMeshPathStatus::PathInvalid);
        // Without a mesh a raycast reports a hit, meaning the way is blocked, where sampling
        // reports none.
        EXPECT_TRUE(mesh.Raycast({1, 0, 1}, {9, 0, 9}, NavMesh::AllAreas, hit)) << c.name;
    }
}

TEST(NavMesh, FindPathGoesAroundTheWall) {
    NavMesh mesh;
    ASSERT_TRUE(FloorWithWall().BuildInto(mesh));
    Vector3 start{0, 0, -6}, end{0, 0, 6};
    NavMeshPath path = mesh.FindPath(start, end);
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start, end and at least one turn, since the straight line crosses the wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(Vector3::Distance(path.corners.front(), start), 0, 0.2f);
    EXPECT_NEAR(Vector3::Distance(path.corners.back(), end), 0, 0.2f);
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        Vector3 a = path.corners[i - 1], b = path.corners[i];
        length += Vector3::Distance(a, b);
        // Tests 21 evenly spaced points on each leg, because corners clear of the wall do not
        // prove that the line between them is.
        for (int k = 0; k <= 20; ++k) {
            EXPECT_FALSE(InsideWall(Vector3::Lerp(a, b, k / 20.0f))) << "leg " << i;
        }
    }
    // Around an end of the wall: at least the two diagonals to (±5.5, 0).
    EXPECT_GT(length, 2 * std::sqrt(5.5f * 5.5f + 36.0f) - 0.5f);

    // This mask leaves out the floor's area, so there is nothing to start from and not even a
    // partial path comes back.
    NavMeshPath blockedByMask = mesh.FindPath(start, end, 1 << 3);
    EXPECT_EQ(blockedByMask.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(blockedByMask.corners.empty());
}

TEST(NavMesh, FindPathToAnotherIslandIsPartial) {
    Soup islands;
    islands.Floor(-10, -10, 10, -2);
    islands.Floor(-10, 2, 10, 10);
    NavMesh mesh;
    ASSERT_TRUE(islands.BuildInto(mesh));
    NavMeshPath path = mesh.FindPath({0, 0, -6}, {0, 0, 6});
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    // The first island ends at z = -2, so a partial path must stop on the side it started from.
    EXPECT_LT(path.corners.back().z, -2.0f);
    // A goal 50 above the floor is too far from the mesh to be matched to it, which makes the path
    // invalid instead of partial.
    EXPECT_EQ(mesh.FindPath({0, 0, -6}, {0, 50, 0}).status, NavMeshPathStatus::PathInvalid);
}

TEST(NavMesh, SamplePositionUsesTheTrueDistance) {
    Soup floor;
    floor.Floor(0, 0, 10, 10);
    NavMesh mesh;
    ASSERT_TRUE(floor.BuildInto(mesh));
    struct Case {
        const char* name;
        Vector3 point;
        bool diagonal;  // every axis offset is well below the true distance
    };
    for (const Case& c :
         {Case{"above", {5, 3, 5}, false}, Case{"off the corner", {12, 0, 12}, true}}) {
        NavMeshHit nearest;
        ASSERT_TRUE(mesh.SamplePosition(c.point, 20, NavMesh::AllAreas, nearest)) << c.name;
        EXPECT_NEAR(nearest.distance, Vector3::Distance(nearest.position, c.point), 1e-4f);
        Vector3 offset = nearest.position - c.point;
        // The largest offset on a single axis, which is the half size of the smallest box around
        // the point that reaches the hit.
        float boxReach = std::max({std::fabs(offset.x), std::fabs(offset.y), std::fabs(offset.z)});

        NavMeshHit hit;
        EXPECT_TRUE(mesh.SamplePosition(c.point, nearest.distance + 0.05f, 1, hit)) << c.name;
        EXPECT_TRUE(hit.position == nearest.position) << c.name;
        EXPECT_EQ(hit.mask, 1 << NavMesh::WalkableArea);
        EXPECT_FALSE(mesh.SamplePosition(c.point, nearest.distance - 0.05f, 1, hit)) << c.name;
        EXPECT_FALSE(hit.hit);
        if (c.diagonal) {
            // Guards the next check: the box reach must be clearly below the true distance, or the
            // query would prove nothing. With the mesh corner near (9.5, 0, 9.5) the offsets are
            // 2.5 and the distance is about 3.54.
            ASSERT_LT(boxReach + 0.3f, nearest.distance);
            EXPECT_FALSE(mesh.SamplePosition(c.point, boxReach + 0.1f, 1, hit))
                << "a box of half size maxDistance holds the corner, the sphere does not";
        }
    }
    NavMeshHit hit;
    ASSERT_TRUE(mesh.SamplePosition({5, 3, 5}, 4, 1, hit));
    EXPECT_NEAR(Vector3::Distance(hit.position, {5, 0, 5}), 0, 0.1f);
    EXPECT_FALSE(mesh.SamplePosition({5, 0, 5}, 1, 1 << 2, hit)) << "area not in the mask";
    // A negative reach and NaN in either the reach or the point must give no hit.
    EXPECT_FALSE(mesh.SamplePosition({5, 0, 5}, -1, 1, hit));
    EXPECT_FALSE(mesh.SamplePosition({5, 0, 5}, NAN, 1, hit));
    EXPECT_FALSE(mesh.SamplePosition({NAN, 0, 5}, 1, 1, hit));
}

TEST(NavMesh, RaycastStopsAtTheMeshBoundary) {
    NavMesh mesh;
    ASSERT_TRUE(FloorWithWall().BuildInto(mesh));
    NavMeshHit hit;
    // The ray runs from z = -6 and is stopped near z = -1, the wall face at -0.5 less a radius of
    // 0.5, after a distance of about 5.
    ASSERT_TRUE(mesh.Raycast({0, 0, -6}, {0, 0, 6}, NavMesh::AllAreas, hit));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -1.0f, 0.25f) << "the wall face less the agent radius";
    EXPECT_NEAR(hit.distance, 5.0f, 0.25f);

    // At x = -8 the ray passes beside the wall. False means the way is free, and the hit position
    // is then the ray's end.
    EXPECT_FALSE(mesh.Raycast({-8, 0, -6}, {-8, 0, 6}, NavMesh::AllAreas, hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(hit.position == Vector3(-8, 0, 6));

    // A ray that starts off the mesh counts as blocked at once, with its own start as the hit
    // position.
    EXPECT_TRUE(mesh.Raycast({0, 0, 40}, {0, 0, 50}, NavMesh::AllAreas, hit)) << "off the mesh";
    EXPECT_TRUE(hit.position == Vector3(0, 0, 40));
}
