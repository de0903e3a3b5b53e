/*
 * Drives a navigation agent through a simulated world's frame loop and checks where its transform
 * ends up. Each test sets up ground, a surface and an agent, gives a destination, steps frames,
 * then compares position, path state and logged warnings with what is expected. The order of setup
 * matters: some tests create the agent in the same load as the surface, while another lets the
 * mesh appear and vanish around a living agent. Loops over small case tables build a fresh World
 * per case, so no state carries over between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "NavSceneObjects.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// Ignores y, so a height difference between the agent's transform and the destination does not
// count as a miss.
float Horizontal(Vector3 a, Vector3 b) {
    return Vector2::Distance({a.x, a.z}, {b.x, b.z});
}

// Steps frames until the agent's object has been still for a few frames; the frame count.
int FramesUntilStill(World& world, const NavMeshAgent& agent, int maxFrames,
                     const std::function<void(Vector3)>& eachFrame = {}) {
    // Five unchanged frames in a row are needed, and any movement resets the count, so a single
    // pause does not end the walk. The result includes those still frames. An agent that keeps
    // moving yields maxFrames, which is why callers require a result below their limit.
    int still = 0, frames = 0;
    for (; frames < maxFrames && still < 5; ++frames) {
        Vector3 before = agent.transform().position();
        world.Step();
        if (eachFrame) eachFrame(agent.transform().position());
        still = agent.transform().position() == before ? still + 1 : 0;
    }
    return frames;
}

// A scene load with the agent made before the surface, and the ground as a render mesh.
NavMeshAgent& LoadLevel(World& world, const Soup& ground, Vector3 agentAt) {
    // The agent is created inside the build callback, so its address is carried out through this
    // pointer. It comes before the ground and surface to make the load cope with that order.
    NavMeshAgent* agent = nullptr;
    world.Build([&] {
        agent = &AddAgent(agentAt);
        MeshObject("Ground", ground);
        AddSurface();
    });
    return *agent;
}

}  // namespace

TEST(NavMeshAgent, WalksAroundAnObstacleThroughTheFrameLoopAndStopsAtTheStoppingDistance) {
    struct Case {
        float stoppingDistance;
        bool updateRotation;
    };
    // The two cases pair a full approach with turning enabled, and a stop 1.5 short of the goal
    // with turning disabled.
    for (Case c : {Case{0.0f, true}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.stoppingDistance);
        World world;
        NavMeshAgent& agent = LoadLevel(world, FloorWithWall(), {0, 0, -6});
        ASSERT_TRUE(agent.isOnNavMesh()) << "the surface builds before agents of its load wake";
        agent.speed = 4;
        agent.stoppingDistance = c.stoppingDistance;
        agent.updateRotation = c.updateRotation;
        const Vector3 destination{0, 0, 6};
        ASSERT_TRUE(agent.SetDestination(destination));
        // The path is expected as soon as SetDestination returns, without a frame in between, so
        // the remaining distance can be read here. Start to goal is 12 in a straight line, and
        // more than 12.5 therefore means a detour.
        EXPECT_FALSE(agent.pathPending());
        EXPECT_GT(agent.remainingDistance(), 12.5f) << "the straight line is blocked";

        int frames = FramesUntilStill(world, agent, 600, [&](Vector3 p) {
            // Checked after every frame, because the end position alone would not show a walk
            // straight through the wall. The box is the wall's footprint, x from -5 to 5 and z
            // from -0.5 to 0.5.
            EXPECT_FALSE(std::fabs(p.x) < 5 && std::fabs(p.z) < 0.5f)
                << "through the wall at " << p.x << "," << p.z;
            EXPECT_LE(agent.velocity().Magnitude(), agent.speed + 1e-3f);
        });
        EXPECT_LT(frames, 600) << "never came to rest";
        Vector3 end = agent.transform().position();
        // With a stopping distance of 1.5 the agent rests 1.5 from the goal and still reports 1.5
        // remaining, not zero.
        EXPECT_NEAR(Horizontal(end, destination), c.stoppingDistance, 0.1f);
        EXPECT_NEAR(agent.remainingDistance(), c.stoppingDistance, 1e-3f);
        EXPECT_TRUE(agent.velocity() == Vector3::zero());
        Quaternion rotation = agent.transform().rotation();
        if (c.updateRotation) {
            // The way around the wall ends on a slanted leg, so an agent that turns with its walk
            // cannot finish at its starting rotation.
            EXPECT_GT(Quaternion::Angle(rotation, Quaternion::identity()), 10);
        } else {
            EXPECT_TRUE(rotation == Quaternion::identity());
        }
    }
}

TEST(NavMeshAgent, ReactivatedAfterBeingStoppedWalksAgainWhenGivenADestination) {
    struct Case {
        const char* name;
        std::function<void(NavMeshAgent&, bool)> setActive;
    };
    // Both ways of switching the agent off must have the same effect, so they share one body.
    const Case cases[] = {
        {"object deactivated", [](NavMeshAgent& a, bool on) { a.gameObject().SetActive(on); }},
        {"agent disabled", [](NavMeshAgent& a, bool on) { a.SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        NavMeshAgent& agent = LoadLevel(world, TwoIslands(), {-8, 0, -6});
        ASSERT_TRUE(agent.SetDestination({8, 0, -6}));
        world.Frames(20);
        agent.isStopped = true;
        // Lets the stop take effect before the resting position is recorded. The x check after it
        // proves that the agent had left its start at -8, so this is a halt during a walk.
        world.Frames(3);
        Vector3 held = agent.transform().position();
        EXPECT_GT(held.x, -7.8f);
        c.setActive(agent, false);
        // Switching off takes the agent off the mesh and drops its path at once, with no frame
        // needed.
        EXPECT_FALSE(agent.isOnNavMesh());
        EXPECT_FALSE(agent.hasPath());
        world.Frames(10);
        EXPECT_TRUE(agent.transform().position() == held);

        c.setActive(agent, true);
        EXPECT_TRUE(agent.isOnNavMesh());
        // isStopped was set to true above and must be cleared by the reactivation. If it stayed
        // set, the agent would accept the new destination and never walk.
        EXPECT_FALSE(agent.isStopped);
        ASSERT_TRUE(agent.SetDestination({8, 0, -8}));
        EXPECT_LT(FramesUntilStill(world, agent, 600), 600);
        EXPECT_NEAR(Horizontal(agent.transform().position(), {8, 0, -8}), 0, 0.05f);
    }
}

TEST(NavMeshAgent, WithoutAMeshOffItOrTowardAnUnreachablePointItStaysAndReportsIt) {
    struct Case {
        const char* name;
        bool withSurface;
        Vector3 start;
        bool onMesh;
        NavMeshPathStatus status;
    };
    // The first two cases have no mesh under the agent and give an invalid path. In the third the
    // agent stands on one island and the goal lies on the other, which gives a partial path.
    const Case cases[] = {
        {"no mesh", false, {0, 0, -6}, false, NavMeshPathStatus::PathInvalid},
        {"off the mesh", true, {40, 0, 40}, false, NavMeshPathStatus::PathInvalid},
        {"other island", true, {0, 0, -6}, true, NavMeshPathStatus::PathPartial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        NavMeshAgent* agent = nullptr;
        world.Build([&] {
            agent = &AddAgent(c.start);
            if (!c.withSurface) return;
            MeshObject("Ground", TwoIslands());
            AddSurface();
        });
        world.Step();
        // Read after one frame, so an adjustment made while the agent is placed does not count as
        // walking.
        Vector3 start = agent->transform().position();
        EXPECT_EQ(agent->isOnNavMesh(), c.onMesh);
        EXPECT_FALSE(agent->SetDestination({0, 0, 6}));
        // A second request with another goal makes the warning count below meaningful: two
        // failures off the mesh must still log one warning.
        EXPECT_FALSE(agent->SetDestination({0, 0, 7}));
        EXPECT_EQ(agent->pathStatus(), c.status);
        EXPECT_FALSE(agent->hasPath());
        world.Frames(30);
        EXPECT_TRUE(agent->transform().position() == start);
        EXPECT_TRUE(agent->velocity() == Vector3::zero());
        // Off the mesh is worth one warning, however often a destination is asked.
        EXPECT_EQ(world.CountLogs(LogType::Warning, "is not on a navigation mesh"),
                  c.onMesh ? 0 : 1);
    }
}

TEST(NavMeshAgent, FollowsTheMeshWhenItAppearsAndStopsWhenItGoes) {
    World world;
    NavMeshAgent& agent = AddAgent({-8, 0, -6});
    EXPECT_FALSE(agent.isOnNavMesh());
    MeshObject("Ground", TwoIslands());
    NavMeshSurface& surface = AddSurface();  // built at once, outside a load
    // No frame runs between building the surface and this call, so the agent has to find the new
    // mesh by the time it is asked for a path.
    ASSERT_TRUE(agent.SetDestination({8, 0, -6}));
    world.Frames(30);
    EXPECT_GT(agent.transform().position().x, -7.5f);

    Destroy(&surface.gameObject());  // at the end of this frame
    world.Step();
    // Taken after the frame in which the surface goes away, since the agent may still move during
    // that frame.
    Vector3 walked = agent.transform().position();
    world.Frames(10);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.transform().position() == walked);
    EXPECT_FALSE(agent.SetDestination({8, 0, -6}));
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "is not on a navigation mesh"));
}

TEST(NavMeshAgent, TakesUpATransformMovedByOthersAndKeepsItsDestination) {
    World world;
    NavMeshAgent& agent = LoadLevel(world, TwoIslands(), {-8, 0, -6});
    ASSERT_TRUE(agent.SetDestination({8, 0, -6}));
    world.Frames(10);
    agent.transform().SetPosition({-8, 0, -9});
    world.Step();
    // One frame of travel is the most the agent may be from where it was put. A larger distance
    // would mean it had gone back to its own earlier position.
    EXPECT_LT(Horizontal(agent.transform().position(), {-8, 0, -9}),
              agent.speed * Time::deltaTime() + 1e-3f);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_LT(FramesUntilStill(world, agent, 600), 600);
    EXPECT_NEAR(Horizontal(agent.transform().position(), {8, 0, -6}), 0, 0.05f);

    // A warp moves the transform and drops the path.
    EXPECT_TRUE(agent.Warp({0, 0, 8}));
    EXPECT_NEAR(Horizontal(agent.transform().position(), {0, 0, 8}), 0, 1e-3f);
    EXPECT_FALSE(agent.hasPath());
    // A failed warp is not neutral: the agent was on the mesh at (0, 0, 8) before it and is off
    // the mesh afterwards.
    EXPECT_FALSE(agent.Warp({0, 0, 0})) << "the gap is off the mesh";
    EXPECT_FALSE(agent.isOnNavMesh());
}
