/*
 * Counts heap allocations over 60 frames in which a camera brain keeps aiming at a moving target,
 * and expects none.
 */
#include <gtest/gtest.h>

#include "RigTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "support/HeapCounter.h"

using engine::testing::World;

// A brain showing a virtual camera that follows a moving target allocates nothing per frame.
TEST(CameraBrain, ASteadyFrameAllocatesNothing) {
    World world;
    RigScene rig;
    engine::VirtualCamera& shown = RigScene::AddCamera("Shown", 20, {0, 0, 0});
    RigScene::AddCamera("Other", 10, {5, 0, 0});
    engine::Transform& target = engine::GameObject::Create("Target").transform();
    shown.lookAt = &target;
    shown.aim = engine::VirtualCamera::Aim::LookAt;
    auto frame = [&, i = 0]() mutable {
        // Cycling x through 0 to 6 keeps the aim changing every frame.
        target.SetPosition({static_cast<float>(i++ % 7), 0, 10});
        world.Step();
    };
    // These frames let first-use allocations happen before counting starts.
    for (int i = 0; i < 30; ++i)
        frame();
    heapcount::Count start = heapcount::Now();
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_EQ(heapcount::Since(start).allocations, 0u);
    // Confirms that the measured frames really showed the aiming camera.
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), &shown);
}
