/*
 * Moves a trail in 0.1 s steps and checks which points it adds, when they expire and how wide it
 * is. A point is added when the object is far enough from the last one and the trail is emitting;
 * ageing goes on either way.
 */
#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

TEST(TrailRenderer, PointsFollowMotionAgeOutAndClear) {
    World world;
    auto& trail = GameObject::Create("Blade").AddComponent<TrailRenderer>();
    trail.time = 0.3f;
    trail.minVertexDistance = 0.5f;
    Transform& t = trail.transform();
    world.Step(0.1f);
    EXPECT_EQ(trail.positionCount(), 1);
    t.SetPosition({0.2f, 0, 0});  // closer than minVertexDistance
    world.Step(0.1f);
    EXPECT_EQ(trail.positionCount(), 1);
    t.SetPosition({1, 0, 0});
    world.Step(0.1f);
    t.SetPosition({2, 0, 0});
    world.Step(0.1f);
    ASSERT_EQ(trail.positionCount(), 3);
    EXPECT_EQ(trail.GetPosition(0), Vector3::zero());
    EXPECT_EQ(trail.GetPosition(2), Vector3(2, 0, 0));
    // The path is 2 long, and the width of 1 adds half a unit at each end.
    EXPECT_NEAR(trail.bounds().size().x, 2.0f + 1.0f, 1e-4f);

    world.Step(0.1f);  // the first point is now older than `time`
    EXPECT_EQ(trail.positionCount(), 2);
    trail.emitting = false;
    t.SetPosition({5, 0, 0});
    world.Frames(2, 0.1f);
    // The point at x = 1 has expired, and x = 5 was not recorded while emission was off.
    EXPECT_EQ(trail.positionCount(), 1);
    trail.emitting = true;
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
    world.Step(0.1f);
    EXPECT_EQ(trail.GetPositions(), std::vector<Vector3>{Vector3(5, 0, 0)});

    trail.startWidth = 2;
    trail.endWidth = 0;
    trail.widthMultiplier = 0.5f;
    // Start width 2 times the multiplier 0.5 gives 1; halfway the width is 1 * 0.5.
    EXPECT_FLOAT_EQ(trail.WidthAt(0), 1.0f);
    EXPECT_FLOAT_EQ(trail.WidthAt(0.5f), 0.5f);
}
