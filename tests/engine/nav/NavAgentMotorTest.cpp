/*
 * Walks a navigation agent over small meshes made from simple geometry and checks its movement
 * step by step. A test fills a Soup, builds it into a NavMesh, gives that to the agent, warps the
 * agent onto it and sets a destination; Step then moves the agent on by a fixed time. The warp has
 * to come before the destination, because an agent that is off the mesh refuses one. The cases
 * cover obstacles, unreachable goals, stopping, turning and uneven ground.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "NavTestGeometry.h"
#include "engine/nav/NavAgentMotor.h"

using namespace engine;

namespace {

// Limits given per second are multiplied by this to get the limit for one step: an acceleration of
// 6 allows a gain in speed of 6 / 30 = 0.2.
constexpr float Dt = 1.0f / 30.0f;

struct Obstacle {
    const char* name;
    Soup soup;
    // Tells whether a position lies inside the obstacle, seen from above; the height is ignored.
    std::function<bool(Vector3)> blocked;
};

// Two ways to stand between z = -6 and z = 6: a wall on the floor and a hole in it.
std::vector<Obstacle> Obstacles() {
    Soup wall;
    wall.Floor(-10, -10, 10, 10);
    wall.Box({-5, 0, -0.5f}, {5, 3, 0.5f});
    Soup hole;
    // Four floor pieces surround an opening from x = -5 to 5 and z = -1 to 1.
    hole.Floor(-10, -10, 10, -1);
    hole.Floor(-10, 1, 10, 10);
    hole.Floor(-10, -1, -5, 1);
    hole.Floor(5, -1, 10, 1);
    return {
        {"wall", wall, [](Vector3 p) { return std::fabs(p.x) < 5 && std::fabs(p.z) < 0.5f; }},
        {"hole", hole, [](Vector3 p) { return std::fabs(p.x) < 5 && std::fabs(p.z) < 1; }},
    };
}

// Two floors with a gap from z = -2 to z = 2 that the agent cannot cross, so a goal on the other
// floor yields a partial path.
Soup Islands() {
    Soup soup;
    soup.Floor(-10, -10, 10, -2);
    soup.Floor(-10, 2, 10, 10);
    return soup;
}

// Leaves out the height, because the agent stands on the mesh surface, whose y may differ a little
// from that of the requested point.
float Horizontal(Vector3 a, Vector3 b) {
    return Vector2::Distance({a.x, a.z}, {b.x, b.z});
}

// Steps until the agent has been still for a moment, or the time runs out.
int StepUntilStill(NavAgentMotor& agent, int maxSteps,
                   const std::function<void(Vector3, Vector3)>& eachStep = {}) {
    // One motionless step does not count as rest; it takes five in a row, and those five are part
    // of the returned count. A result of maxSteps means that the agent may still have been moving.
    int still = 0, steps = 0;
    for (; steps < maxSteps && still < 5; ++steps) {
        Vector3 before = agent.position();
        agent.Step(Dt);
        if (eachStep) eachStep(before, agent.position());
        still = agent.position() == before ? still + 1 : 0;
    }
    return steps;
}

}  // namespace

TEST(NavAgentMotor, WalksAroundAnObstacleAndStopsAtTheStoppingDistance) {
    for (const Obstacle& obstacle : Obstacles()) {
        NavMesh mesh;
        ASSERT_TRUE(obstacle.soup.BuildInto(mesh)) << obstacle.name;
        for (float stoppingDistance : {0.0f, 1.5f}) {
            std::string where =
                std::string(obstacle.name) + " stopping at " + std::to_string(stoppingDistance);
            NavAgentMotor agent;
            agent.speed = 4;
            agent.acceleration = 6;
            agent.stoppingDistance = stoppingDistance;
            agent.SetNavMesh(&mesh);
            ASSERT_TRUE(agent.Warp({0, 0, -6})) << where;
            Vector3 destination{0, 0, 6};
            ASSERT_TRUE(agent.SetDestination(destination)) << where;
            EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
            // The agent has not moved yet, so this is the length of the whole path. A path
            // straight through the obstacle would measure 12 and fail the check below.
            float pathLength = agent.remainingDistance();
            EXPECT_GT(pathLength, 12.5f) << where << ": the straight line is blocked";

            // Speed is worked out from the drop in remaining distance, so the first step is
            // measured against the full path length and a speed of zero.
            float lastSpeed = 0, lastRemaining = pathLength;
            int steps = StepUntilStill(agent, 600, [&](Vector3, Vector3 after) {
                EXPECT_FALSE(obstacle.blocked(after))
                    << where << " at " << after.x << "," << after.z;
                // Speed along the path: a step round a corner is longer than its chord.
                float pathSpeed = (lastRemaining - agent.remainingDistance()) / Dt;
                EXPECT_LE(pathSpeed, agent.speed + 1e-2f) << where;
                // Limits the gain in speed alone; a drop may be larger, so this does not restrict
                // how hard the agent brakes.
                EXPECT_LE(pathSpeed - lastSpeed, agent.acceleration * Dt + 1e-2f) << where;
                lastSpeed = pathSpeed;
                lastRemaining = agent.remainingDistance();
            });
            EXPECT_LT(steps, 600) << where << ": never came to rest";
            // Even at top speed from start to end the walk takes distance / speed seconds, so an
            // agent that skips part of the path fails here.
            EXPECT_GE(steps * Dt, (pathLength - stoppingDistance) / agent.speed) << where;
            EXPECT_NEAR(Horizontal(agent.position(), destination), stoppingDistance, 0.1f) << where;
            EXPECT_NEAR(agent.remainingDistance(), stoppingDistance, 1e-3f) << where;
            EXPECT_TRUE(agent.velocity() == Vector3::zero()) << where;
            // Arriving does not drop the path; a warp or a refused destination does.
            EXPECT_TRUE(agent.hasPath()) << where;
        }
    }
}

TEST(NavAgentMotor, UnreachableDestinationLeavesTheAgentInPlace) {
    NavMesh mesh;
    ASSERT_TRUE(Islands().BuildInto(mesh));
    struct Case {
        const char* name;
        Vector3 destination;
        NavMeshPathStatus status;
    };
    for (const Case& c : {Case{"other island", {0, 0, 6}, NavMeshPathStatus::PathPartial},
                          Case{"far off the mesh", {0, 50, 0}, NavMeshPathStatus::PathInvalid},
                          Case{"not a point", {NAN, 0, 0}, NavMeshPathStatus::PathInvalid}}) {
        NavAgentMotor agent;
        agent.SetNavMesh(&mesh);
        ASSERT_TRUE(agent.Warp({0, 0, -6}));
        // A reachable destination first, so that a refused one must also drop the old path.
        ASSERT_TRUE(agent.SetDestination({5, 0, -6}));
        // Gets the agent moving, so that the checks below also show that a refused destination
        // halts it on the spot.
        agent.Step(Dt);
        Vector3 start = agent.position();
        // A partial path is refused too: the agent does not walk to the nearest point it could
        // reach.
        EXPECT_FALSE(agent.SetDestination(c.destination)) << c.name;
        EXPECT_EQ(agent.pathStatus(), c.status) << c.name;
        EXPECT_FALSE(agent.hasPath()) << c.name;
        for (int i = 0; i < 30; ++i)
            agent.Step(Dt);
        EXPECT_TRUE(agent.position() == start) << c.name;
        EXPECT_TRUE(agent.velocity() == Vector3::zero()) << c.name;
        EXPECT_TRUE(agent.isOnNavMesh()) << c.name;
    }
}

TEST(NavAgentMotor, WithoutAMeshOrOffItTheAgentStaysAndReportsIt) {
    NavMesh unbuilt;
    NavMesh islands;
    ASSERT_TRUE(Islands().BuildInto(islands));
    struct Case {
        const char* name;
        const NavMesh* mesh;
        Vector3 position;
    };
    for (const Case& c :
         {Case{"no mesh", nullptr, {0, 0, -6}}, Case{"unbuilt mesh", &unbuilt, {0, 0, -6}},
          Case{"off the mesh", &islands, {40, 0, 40}}, Case{"in the gap", &islands, {0, 0, 0}},
          Case{"far above", &islands, {0, 10, -6}}}) {
        NavAgentMotor agent;
        agent.SetNavMesh(c.mesh);
        EXPECT_FALSE(agent.Warp(c.position)) << c.name;
        EXPECT_FALSE(agent.isOnNavMesh()) << c.name;
        // A failed warp to a finite position still puts the agent there, and it then stays off the
        // mesh.
        EXPECT_TRUE(agent.position() == c.position) << c.name;
        EXPECT_FALSE(agent.SetDestination({0, 0, -8})) << c.name;
        EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathInvalid) << c.name;
        for (int i = 0; i < 10; ++i)
            agent.Step(Dt);
        EXPECT_TRUE(agent.position() == c.position) << c.name;
        EXPECT_EQ(agent.remainingDistance(), 0.0f) << c.name;
    }
    // Warped back onto the mesh, the agent walks again.
    NavAgentMotor agent;
    agent.SetNavMesh(&islands);
    EXPECT_FALSE(agent.Warp({40, 0, 40}));
    // A height of 0.3 is close enough to snap to the floor, whereas the 10 of the "far above" case
    // is not.
    ASSERT_TRUE(agent.Warp({0, 0.3f, -6}));
    EXPECT_NEAR(agent.position().y, 0, 0.2f) << "snapped onto the surface";
    ASSERT_TRUE(agent.SetDestination({0, 0, -8}));
    StepUntilStill(agent, 300);
    EXPECT_NEAR(Horizontal(agent.position(), {0, 0, -8}), 0, 0.05f);

    Vector3 arrived = agent.position();
    // Unlike a finite position off the mesh, NaN changes nothing: the agent keeps its place and
    // stays on the mesh.
    EXPECT_FALSE(agent.Warp({NAN, 0, 0}));
    EXPECT_TRUE(agent.position() == arrived);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST(NavAgentMotor, StoppedAgentHoldsUntilReleased) {
    NavMesh mesh;
    ASSERT_TRUE(Islands().BuildInto(mesh));
    NavAgentMotor agent;
    agent.SetNavMesh(&mesh);
    ASSERT_TRUE(agent.Warp({-8, 0, -6}));
    ASSERT_TRUE(agent.SetDestination({8, 0, -6}));
    for (int i = 0; i < 10; ++i)
        agent.Step(Dt);
    // Takes effect at the next step without any braking distance. The path is kept, so clearing
    // the flag is enough to walk on, with no new destination.
    agent.isStopped = true;
    Vector3 held = agent.position();
    for (int i = 0; i < 10; ++i)
        agent.Step(Dt);
    EXPECT_TRUE(agent.position() == held);
    EXPECT_TRUE(agent.velocity() == Vector3::zero());
    EXPECT_TRUE(agent.hasPath());

    agent.isStopped = false;
    StepUntilStill(agent, 300);
    EXPECT_NEAR(Horizontal(agent.position(), {8, 0, -6}), 0, 0.05f);

    agent.Warp({-8, 0, -4});
    EXPECT_FALSE(agent.hasPath()) << "a warp drops the path";
    agent.Step(Dt);
    // The y is compared with itself, as the snapped height need not be exactly 0; the check is
    // about x and z.
    EXPECT_TRUE(agent.position() == Vector3(-8, agent.position().y, -4));
}

TEST(NavAgentMotor, TurnsTowardItsHeadingAtTheAngularSpeed) {
    NavMesh mesh;
    ASSERT_TRUE(Islands().BuildInto(mesh));
    NavAgentMotor agent;
    agent.angularSpeed = 90;
    agent.SetNavMesh(&mesh);
    ASSERT_TRUE(agent.Warp({-8, 0, -6}));
    // Faces the agent away from its goal. Turning 180 degrees at 90 a second takes 2 s, which is
    // exactly the 60 steps of the loop below.
    agent.SetRotation(Quaternion::LookRotation(Vector3::left()));
    ASSERT_TRUE(agent.SetDestination({8, 0, -6}));
    Quaternion previous = agent.rotation();
    for (int i = 0; i < 60; ++i) {
        agent.Step(Dt);
        // At most 90 / 30 = 3 degrees in one step.
        EXPECT_LE(Quaternion::Angle(previous, agent.rotation()), 90 * Dt + 1e-2f);
        previous = agent.rotation();
    }
    EXPECT_NEAR(Vector3::Angle(agent.rotation() * Vector3::forward(), Vector3::right()), 0, 1);

    // With this off, walking back the other way must leave the rotation set by hand untouched.
    agent.updateRotation = false;
    agent.SetRotation(Quaternion::identity());
    ASSERT_TRUE(agent.SetDestination({-8, 0, -6}));
    for (int i = 0; i < 10; ++i)
        agent.Step(Dt);
    EXPECT_TRUE(agent.rotation() == Quaternion::identity());
}

TEST(NavAgentMotor, FollowsTheSurfaceHeightOverAHill) {
    // A smooth mound of height 2 in a 20 x 20 height field: the straight path over it has
    // corners only at its ends.
    auto height = [](float x, float z) { return 2.0f * std::exp(-(x * x + z * z) / 8.0f); };
    Soup soup;
    const int cells = 40;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            // Cells are 20 / 40 = 0.5 wide, so the first runs from -10 to -9.5. Neighbours compute
            // their shared edge with the same formula, which leaves no cracks in the surface.
            float x0 = -10 + 20.0f * i / cells, x1 = -10 + 20.0f * (i + 1) / cells;
            float z0 = -10 + 20.0f * j / cells, z1 = -10 + 20.0f * (j + 1) / cells;
            soup.Quad({x0, height(x0, z0), z0}, {x0, height(x0, z1), z1}, {x1, height(x1, z1), z1},
                      {x1, height(x1, z0), z0});
        }
    }
    NavMesh mesh;
    ASSERT_TRUE(soup.BuildInto(mesh));
    NavAgentMotor agent;
    agent.SetNavMesh(&mesh);
    ASSERT_TRUE(agent.Warp({-7, 0, 0.3f}));
    ASSERT_TRUE(agent.SetDestination({7, 0, 0.3f}));
    float highest = 0;
    // Both ends of the path lie near height 0, so a height interpolated between the path's corners
    // would stay near 0 and fail on the mound.
    StepUntilStill(agent, 600, [&](Vector3, Vector3 p) {
        EXPECT_NEAR(p.y, height(p.x, p.z), 0.25f) << "at x " << p.x;
        highest = std::max(highest, p.y);
    });
    // Where the path crosses x = 0 the mound is 2 * exp(-0.09 / 8), about 1.98 high, so passing
    // 1.7 shows that the agent climbed over it.
    EXPECT_GT(highest, 1.7f);
    EXPECT_NEAR(agent.position().x, 7, 0.1f);
}
