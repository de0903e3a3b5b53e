/*
 * Checks how queued key, mouse and finger events become the state that Input reports for a frame.
 * Events take effect at the next step, so a test queues them, steps the world and then reads the
 * state. The down and up flags last one frame, while the held state stays until the release is
 * applied.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

TEST(Input, KeyDownAndUpHoldForTheirFrameOnly) {
    World world;
    InputDriver::KeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // applied at the next frame
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    InputDriver::KeyUp(KeyCode::Escape);
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    world.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(Input, APressAndReleaseInOneFrameAreBothSeenAndASecondPressWaits) {
    World world;
    InputDriver::KeyDown(KeyCode::A);
    InputDriver::KeyUp(KeyCode::A);
    // This press comes after a release of the same key, so it is put off by one step; otherwise
    // the key would read as held in the first frame.
    InputDriver::KeyDown(KeyCode::A);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST(Input, AnyKeyCountsKeysFingersAndTheMouseButton) {
    World world;
    EXPECT_FALSE(Input::anyKey());
    world.FingerDown(0, {10, 10});
    world.Step();
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::touchCount(), 1);
    world.Step();
    EXPECT_FALSE(Input::anyKeyDown());
    world.FingerUp(0, {10, 10});
    // The finger lifts in the frame in which the button goes down: anyKey stays true, but the
    // mouse does not count as a touch.
    InputDriver::MouseDown({10, 10});
    world.Step();
    EXPECT_TRUE(Input::anyKey());
    EXPECT_EQ(Input::touchCount(), 0);
    InputDriver::MouseUp({10, 10});
    world.Step();
    EXPECT_FALSE(Input::anyKey());
    world.PressKey(KeyCode::Space);
    EXPECT_FALSE(Input::anyKey());
}
