/*
 * Follows the one-finger control from touches to the pose it publishes: the finger gives a target
 * in front of the camera, the anchor's body is driven toward it, and the pose goes out together
 * with an idle flag. The shared scene counts the publishes and keeps the last pose, so a test can
 * tell a fresh publish from an old value. Time matters in two ways: following uses real frame
 * time, while the idle delay runs on game time. Some tests call the control's methods directly to
 * reach cases that a normal frame would hide.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SaberTestScene.h"
#include "engine/core/Time.h"
#include "engine/input/Touch.h"
#include "game/saber/KestrelDebugManager.h"
#include "game/slice/level/SliceGameController.h"

using namespace sabertest;

TEST(SaberInputController, RestsInTheIdlePoseWithoutCuttingUntilTheFirstTouch) {
    World world;
    SaberScene s(world);
    EXPECT_EQ(Orvo::Input::InputManager::Instance()->Controller(), s.control);
    world.Frames(2);
    EXPECT_TRUE(SaberInputController::IsIdle());
    ASSERT_TRUE(s.published);
    // The first idle pose is (0.5, 0.5, 4): the offset curves map the screen fraction 0.5 to 2 *
    // 0.5 - 1 = 0 on both axes, and the depth is taken as it is.
    ExpectNear(*s.published, {0, 0, 4});
    EXPECT_TRUE(s.publishedIdle);

    world.FingerDown(0, {500, 1000});
    world.Step();
    EXPECT_FALSE(SaberInputController::IsIdle());
    EXPECT_FALSE(s.publishedIdle);
}

TEST(SaberInputController, FollowsTheFingerOnRealTimeDuringSlowMotion) {
    World world;
    SaberScene s(world);
    world.Step();
    s.time->SetTimeScale(0.2f);
    world.FingerDown(0, {750, 1500});  // target (0.5, 0.5, 5)
    world.Step();
    const Vector3 target{0.5f, 0.5f, 5};
    const float dt = World::kFrame;
    // The share of the remaining way covered in one frame of an exponential approach; dividing the
    // covered distance by dt gives the velocity. With a dt of 0.02, for example, k is 1 - e^-1,
    // about 0.63.
    const float k = 1 - std::exp(-50 * dt);
    // Read before the step, because the velocity expected below is worked out from where the
    // anchor stood when the frame began.
    const Vector3 at = s.control->transform().position();
    world.Step();
    // The velocity is set with the real frame time, not the scaled one.
    ExpectNear(s.body->velocity(), (target - at) / dt * k, 1e-2f);
    world.Seconds(3);
    ExpectNear(s.control->transform().position(), target, 1e-2f);
    ExpectNear(*s.published, target, 1e-2f);

    // Paused game time: no following at all.
    s.time->Pause();
    // The count is compared instead of the pose, since an unchanged pose could also have been
    // published again.
    const int before = s.publishes;
    world.FingerMove(0, {250, 500});
    world.Frames(5);
    EXPECT_EQ(s.publishes, before);
}

TEST(SaberInputController, IdlesAfterTheScaledDelayOnceTheFingerIsLifted) {
    World world;
    SaberScene s(world);
    world.Step();
    s.time->SetTimeScale(0.2f);
    world.FingerDown(0, {500, 1000});
    world.Step();
    world.FingerUp(0, {500, 1000});
    world.Seconds(4.5f);  // 0.9 s of game time: still cutting
    EXPECT_FALSE(SaberInputController::IsIdle());
    EXPECT_FALSE(s.publishedIdle);
    // 5.1 s of real time at scale 0.2 is 1.02 s of game time, which is past the delay.
    world.Seconds(0.6f);
    EXPECT_TRUE(SaberInputController::IsIdle());
    EXPECT_TRUE(s.publishedIdle);
    ExpectNear(s.control->transform().position(), {0, 0, 4});

    // A touch within the delay cancels the pending idle pose.
    world.FingerDown(0, {500, 1000});
    world.Step();
    world.FingerUp(0, {500, 1000});
    world.Seconds(2);
    world.FingerDown(0, {500, 1000});
    // Another 1 s of game time on top of the 0.4 s before the touch: a timer that survived the
    // touch would have fired by now.
    world.Seconds(5);
    EXPECT_FALSE(SaberInputController::IsIdle());
}

TEST(SaberInputController, IgnoresTouchesFromTheInterfaceAndOtherFingers) {
    World world;
    SaberScene s(world);
    world.Frames(2);
    ASSERT_TRUE(SaberInputController::IsIdle());
    engine::Finger second;
    second.Index = 1;
    second.ScreenPosition = {100, 100};
    engine::Finger overGui;
    overGui.StartedOverGui = true;
    EXPECT_FALSE(SaberInputController::IsValidInput(second));
    EXPECT_FALSE(SaberInputController::IsValidInput(overGui));
    engine::Finger mouse;
    // The mouse has an index of its own and is accepted next to the first finger.
    mouse.Index = engine::Finger::MouseIndex;
    EXPECT_TRUE(SaberInputController::IsValidInput(mouse));

    world.FingerDown(1, {100, 100});
    world.Frames(3);
    EXPECT_TRUE(SaberInputController::IsIdle());
    world.FingerUp(1, {100, 100});
    world.FingerDown(0, {500, 1000});
    world.Step();
    ASSERT_FALSE(SaberInputController::IsIdle());
    // Called directly with the second finger while the first is still down; the two seconds that
    // follow exceed the idle delay, so a routine started by mistake would show.
    s.control->OnFingerUp(second);  // starts no idle routine
    world.Seconds(2);
    EXPECT_FALSE(SaberInputController::IsIdle());
}

TEST(SaberInputController, TheEdgeSnapsWhenStillAndTurnsAtTheAlignmentSpeedWhenMoving) {
    World world;
    SaberScene s(world);
    world.Step();
    // The direction at rest serves as the starting axis, against which the turn is measured.
    const Vector3 right = s.control->SliceDirection();
    world.FingerDown(0, {500, 1000});
    world.Frames(2);
    ExpectNear(s.control->EdgeAlignment(), right);  // a still finger: the last direction
    world.FingerMove(0, {500, 1200});               // moving up the screen
    world.Step();
    ExpectNear(s.control->SliceDirection(), {0, 1, 0}, 1e-2f);
    // From the right axis toward up by at most 1 radian a second.
    const float turned = std::acos(Vector3::Dot(s.control->EdgeAlignment().Normalized(), right));
    // At 1 radian a second the angle turned in one frame equals the frame time in number. The full
    // quarter turn to the up axis would take about 1.57 s, so a snap would be far outside the
    // tolerance.
    EXPECT_NEAR(turned, World::kFrame, 1e-3f);
}

TEST(SaberInputController, WithInputOffTheAnchorMovesButNothingIsPublished) {
    World world;
    SaberScene s(world);
    world.Step();
    s.control->ToggleInput(false);
    const int before = s.publishes;
    world.FingerDown(0, {1000, 2000});
    world.Seconds(1);
    EXPECT_EQ(s.publishes, before);
    // The finger in the far corner gives the fractions (1, 1) and so the target (1, 1, 5): the
    // anchor follows although no pose goes out.
    ExpectNear(s.control->transform().position(), {1, 1, 5}, 1e-2f);
}

TEST(SaberInputController, CyclesItsIdlePosesAndToleratesAnEmptyList) {
    World world;
    SaberScene s(world);
    world.Frames(2);
    Kestrel::Debug::KestrelDebugManager::OnCycleSaberIdlePosition.Raise();
    EXPECT_EQ(s.control->defaultIdleTransformIndex, 1);
    world.Step();
    ExpectNear(*s.published, {0, 0, 6});
    Kestrel::Debug::KestrelDebugManager::OnCycleSaberIdlePosition.Raise();
    // With two poses the index wraps from 1 back to 0. No step follows, so the anchor still stands
    // at depth 6, which the last check of this test relies on.
    EXPECT_EQ(s.control->defaultIdleTransformIndex, 0);

    s.control->idleTransformOffsets.clear();
    // With no poses the index must stay as it is; wrapping it by a list size of zero would be
    // undefined.
    s.control->OnCycleSaberIdlePosition();
    EXPECT_EQ(s.control->defaultIdleTransformIndex, 0);
    s.control->defaultIdleTransformIndex = 7;
    // Cleared by hand so that a true value below can come only from a new publish.
    s.publishedIdle = false;
    world.Step();
    EXPECT_TRUE(s.publishedIdle);  // the flag still goes out, the anchor stays put
    ExpectNear(s.control->transform().position(), {0, 0, 6});
}

TEST(SaberInputController, TheLevelEndDisablesItAndTheContinueCountdownIdlesAgain) {
    World world;
    SaberScene s(world);
    world.FingerDown(0, {500, 1000});
    world.Step();
    Orvo::Game::Saber::LevelData data;
    Orvo::Game::Saber::SliceGameController::OnLevelEnd.Raise(data, true, false);
    EXPECT_FALSE(s.control->enabled());
    // Disabling the control also takes it out of the input manager, not just out of the frame
    // updates.
    EXPECT_EQ(Orvo::Input::InputManager::Instance()->Controller(), nullptr);
    const int before = s.publishes;
    world.Frames(3);
    EXPECT_EQ(s.publishes, before);

    s.control->SetEnabled(true);
    world.FingerDown(0, {500, 1000});
    world.Step();
    world.FingerUp(0, {500, 1000});
    // A single frame after the lift the idle delay is still pending, which makes the immediate
    // return to idle below distinguishable from the timer.
    world.Step();
    ASSERT_FALSE(SaberInputController::IsIdle());
    Orvo::Game::Saber::SliceGameController::OnContinueLevelCountdown.Raise();
    world.Step();  // at once, not after the idle delay
    EXPECT_TRUE(SaberInputController::IsIdle());
}

TEST(SaberInputController, AFrameWithoutTimeOrAnUndefinedEdgeChangesNothing) {
    World world;
    SaberScene s(world);
    world.Step();
    world.FingerDown(0, {750, 1500});
    world.Step();
    // The velocity left by the last frame is cleared first, so that anything the call with zero
    // time writes would show. The velocity formula divides by the frame time, and zero would yield
    // infinity or NaN.
    s.body->SetVelocity({});
    s.control->UpdatePosition(0);
    EXPECT_TRUE(s.body->velocity() == Vector3());
    EXPECT_FALSE(std::isnan(s.body->velocity().x));

    // The anchor right on the point under the finger: no up axis, so no forward; the
    // rotation stays as it was.
    world.FingerMove(0, {500, 1000});
    world.Step();
    world.Step();
    // An arbitrary tilted rotation, so that a reset to identity or to the camera's direction would
    // be noticed.
    s.control->transform().SetRotation(engine::Quaternion::Euler(10, 20, 30));
    const engine::Quaternion before = s.control->transform().rotation();
    s.control->transform().SetPosition(s.control->GetLookAtPosition({500, 1000}));
    // Called directly, since a whole step would also move the anchor off the point it was just
    // placed on.
    s.control->UpdateRotation(World::kFrame);
    const engine::Quaternion after = s.control->transform().rotation();
    EXPECT_FALSE(std::isnan(after.x));
    EXPECT_NEAR(engine::Quaternion::Angle(before, after), 0, 1e-3f);
}
