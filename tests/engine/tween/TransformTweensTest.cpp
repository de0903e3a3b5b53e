/*
 * Tests the tweens that move, scale, rotate and punch a transform. Each test creates objects in a
 * fresh World, starts tweens on them and steps frames of 1/60 s. A tween made before the first
 * frame only starts in that frame, so N frames give N - 1 frames of motion. Where values are
 * checked part of the way, the ease is set to linear so that they follow from the share of time
 * passed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/testing/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::World;

namespace {

// The child starts at its parent's position, so its world and local positions differ and a tween
// that mixes up the two spaces ends in the wrong place.
Transform& MakeChild(Vector3 parentPosition) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition(parentPosition);
    return GameObject::Create("Child", &parent.transform()).transform();
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(TransformTweens, MovesInWorldLocalAndRelativeSpace) {
    World world;
    tween::SetDefaultEase(Ease::Linear);
    Transform& world_ = MakeChild({10, 0, 0});
    Transform& local = MakeChild({10, 0, 0});
    Transform& relative = MakeChild({10, 0, 0});
    relative.SetLocalPosition({1, 1, 1});
    // The first goes from world {10, 0, 0} to {0, 2, 0} and is at {5, 1, 0} half way. The second
    // ends at local {0, 2, 0}, which is world {10, 2, 0}. The relative one adds its vector to the
    // start: {1, 1, 1} becomes {1, 3, 1}.
    tween::Move(world_, {0, 2, 0}, 0.1f);
    tween::LocalMove(local, {0, 2, 0}, 0.1f);
    tween::LocalMove(relative, {0, 2, 0}, 0.1f).SetRelative();
    world.Frames(4);
    ExpectNear(world_.position(), {5, 1, 0});
    world.Frames(3);
    ExpectNear(world_.position(), {0, 2, 0});
    ExpectNear(local.position(), {10, 2, 0});
    ExpectNear(relative.localPosition(), {1, 3, 1});
}

TEST(TransformTweens, BlendableMovesAddUpWithEachOtherAndOtherMotion) {
    World world;
    Transform& t = GameObject::Create("Part").transform();
    // Blendable moves add their change of each frame to the current position instead of writing an
    // absolute one. That is why 1 - 3 = -2 comes out in y and the outside shift of 5 in x
    // survives.
    tween::BlendableLocalMoveBy(t, {0, 1, 0}, 0.1f).SetEase(Ease::OutBounce);
    tween::BlendableLocalMoveBy(t, {0, -3, 0}, 0.2f).SetEase(Ease::InOutSine);
    world.Frames(4);
    t.SetLocalPosition(t.localPosition() + Vector3(5, 0, 0));  // someone else moves it too
    world.Frames(20);
    ExpectNear(t.localPosition(), {5, -2, 0});
}

TEST(TransformTweens, ScaleToAVectorOrAUniformValue) {
    World world;
    Transform& a = GameObject::Create("A").transform();
    Transform& b = GameObject::Create("B").transform();
    tween::Scale(a, {2, 3, 4}, 0.1f);
    tween::Scale(b, 0, 0.1f);
    world.Frames(7);
    ExpectNear(a.localScale(), {2, 3, 4});
    ExpectNear(b.localScale(), {0, 0, 0});
}

TEST(TransformTweens, RotateAbsoluteOrByAddingAboutAnAxis) {
    World world;
    tween::SetDefaultEase(Ease::Linear);
    Transform& fast = GameObject::Create("Fast").transform();
    Transform& screw = GameObject::Create("Screw").transform();
    Transform& local = MakeChild({0, 0, 0});
    // With the parent turned about z, a turn about the world y axis would give the child another
    // local rotation, so the last check tells the two spaces apart.
    local.parent()->SetRotation(Quaternion::Euler(0, 0, 90));
    tween::Rotate(fast, {0, 90, 0}, 0.1f);
    // Adding modes keep the full angle. An absolute turn to 360 degrees would end where it began
    // and have no half-way point at 180.
    tween::Rotate(screw, {0, 360, 0}, 0.2f, RotateMode::WorldAxisAdd);
    tween::LocalRotate(local, {0, 180, 0}, 0.2f, RotateMode::LocalAxisAdd);
    world.Frames(7);
    EXPECT_LT(Quaternion::Angle(fast.rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
    EXPECT_LT(Quaternion::Angle(screw.rotation(), Quaternion::Euler(0, 180, 0)), 0.01f);
    world.Frames(6);
    EXPECT_LT(Quaternion::Angle(screw.rotation(), Quaternion::identity()), 0.01f);  // a full turn
    EXPECT_LT(Quaternion::Angle(local.localRotation(), Quaternion::Euler(0, 180, 0)), 0.01f);
}

TEST(TransformTweens, PunchesSwingAroundTheStartAndEndExactlyOnIt) {
    // Elasticity sets how far the swing goes past the start: with 1 it may reach the full punch on
    // the other side, with 0 it stays on the punch side and does not cross.
    struct Case {
        const char* name;
        float elasticity;
        float lowestBelowStart;          // how far the swing goes against the punch, at most
        int minCrossings, maxCrossings;  // of the start position
    } cases[] = {{"elastic", 1, -1, 15, 19}, {"stiff", 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        tween::SetDefaultEase(Ease::Linear);
        Transform& t = GameObject::Create("Counter").transform();
        t.SetLocalScale({1, 1, 1});
        t.SetLocalPosition({2, 0, 0});
        tween::PunchScale(t, {0.1f, 0.1f, 0.1f}, 1, 10, c.elasticity);
        tween::PunchPosition(t, {0, 1, 0}, 1, 10, c.elasticity);
        float highest = 0, lowest = 0;
        int crossings = 0;
        float last = 0;
        // One frame to start and 60 to move make up the full second, so the punches have ended
        // when the exact comparisons below run.
        for (int frame = 0; frame < 61; ++frame) {
            world.Step();
            float y = t.localPosition().y;
            highest = std::max(highest, y);
            lowest = std::min(lowest, y);
            // The last non-zero height is compared, so a frame that lands exactly on the start
            // does not hide a crossing: 0.2, 0, -0.1 counts once, at -0.1.
            if ((last > 0 && y < 0) || (last < 0 && y > 0)) ++crossings;
            if (y != 0) last = y;
            EXPECT_EQ(t.localPosition().x, 2);
        }
        EXPECT_GT(highest, 0.8f);
        EXPECT_LE(highest, 1.0f);
        EXPECT_GE(lowest, c.lowestBelowStart);
        EXPECT_GE(crossings, c.minCrossings);  // ten swings, each out and back
        EXPECT_LE(crossings, c.maxCrossings);
        EXPECT_EQ(t.localPosition(), Vector3(2, 0, 0));
        EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
    }
}

TEST(TransformTweens, PunchRotationTurnsBackToItsRotation) {
    World world;
    Transform& t = GameObject::Create("Part").transform();
    t.SetLocalEulerAngles({0, 30, 0});
    Quaternion start = t.localRotation();
    tween::PunchRotation(t, {0, -20, 0}, 0.2f, 10, 1);
    world.Frames(3);
    EXPECT_GT(Quaternion::Angle(t.localRotation(), start), 1);
    // The punch lasts 12 frames after its first one, so 14 frames in total carry it past its end.
    world.Frames(11);
    EXPECT_LT(Quaternion::Angle(t.localRotation(), start), 1e-3f);
}

TEST(TransformTweens, TweenOfADestroyedTransformStopsWithoutTouchingIt) {
    World world;
    GameObject& go = GameObject::Create("Doomed");
    Tween move = tween::Move(go.transform(), {1, 0, 0}, 1);
    Sequence s = tween::NewSequence();
    GameObject& other = GameObject::Create("Other");
    // The first step targets the object that is destroyed while the step runs; the second targets
    // a living one. If the dead step stopped the sequence, the other object would keep its scale
    // of 1.
    s.Append(tween::Scale(go.transform(), 2, 0.1f))
        .Append(tween::Scale(other.transform(), 2, 0.1f));
    world.Frames(2);
    DestroyImmediate(&go);
    world.Frames(20);  // the sequence skips the dead step and goes on
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(s.IsActive());
    ExpectNear(other.transform().localScale(), {2, 2, 2});
}
