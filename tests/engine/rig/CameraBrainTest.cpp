/*
 * Checks which virtual camera the brain shows, how it blends between them and how a camera's body
 * and aim settings place the view. Each test builds a World and a RigScene, adds virtual cameras,
 * changes one thing and steps the World, because the brain updates the real camera during a frame.
 * A RigScene without an argument switches by cutting, while RigScene(1.0f) blends over one second.
 * Results are read from the real camera's pose and field of view, and from what the brain reports
 * as active.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RigTestScene.h"
#include "engine/core/Time.h"
#include "engine/rig/SmoothPathComponent.h"
#include "engine/rig/TargetGroup.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Ease in and out over the blend: the share of the way at a fraction t of its time.
float EaseInOut(float t) {
    // A quarter of the time gives 0.0625 * 2.5 = 0.156 of the way, and half the time gives exactly
    // half.
    return t * t * (3 - 2 * t);
}

}  // namespace

TEST(CameraBrain, ShowsTheHighestPriorityLiveCameraAndFallsBackWhenItGoes) {
    World world;
    RigScene rig;
    VirtualCamera& a = RigScene::AddCamera("A", 10, {0, 0, 0}, 40);
    VirtualCamera& b = RigScene::AddCamera("B", 20, {10, 0, 0}, 50);
    VirtualCamera& c = RigScene::AddCamera("C", 15, {0, 10, 0}, 70);
    world.Step();
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), &b);
    ExpectNear(rig.position(), {10, 0, 0});
    EXPECT_EQ(rig.camera->fieldOfView, 50);

    struct Step {
        const char* what;
        std::function<void()> act;
        VirtualCamera* shown;
    };
    // The steps run in order on one scene, and each builds on the state left by the one before. A
    // rises to 30 and wins; without A, B leads with 20; without B, C leads with 15. A then returns
    // at 15, level with C, and wins because it was enabled later. Reordering the rows changes the
    // expected cameras.
    const Step steps[] = {
        {"raised priority", [&] { a.priority = 30; }, &a},
        {"disabled", [&] { a.SetEnabled(false); }, &b},
        {"object deactivated", [&] { b.gameObject().SetActive(false); }, &c},
        {"equal priority, enabled later wins", [&] { a.priority = 15, a.SetEnabled(true); }, &a},
        {"destroyed", [&] { Destroy(&a.gameObject()); }, &c},
        {"reactivated", [&] { b.gameObject().SetActive(true); }, &b},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        world.Step();
        ASSERT_EQ(rig.brain->ActiveVirtualCamera(), s.shown);
        // Checked after a single frame, so the switch must be a cut: a blend would still be on its
        // way.
        ExpectNear(rig.position(), s.shown->transform().position());
        EXPECT_EQ(rig.camera->fieldOfView, s.shown->fieldOfView);
    }

    // With nothing live the camera keeps its last pose.
    b.SetEnabled(false);
    c.SetEnabled(false);
    world.Step();
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), nullptr);
    // B was shown last, so its position remains.
    ExpectNear(rig.position(), {10, 0, 0});
}

TEST(CameraBrain, BlendsEasingInAndOutAlsoWhenFallingBack) {
    struct Case {
        const char* name;
        // Makes the brain leave the shown camera. All three ways must give the same blend to
        // `other`, even when the camera being left no longer exists.
        std::function<void(VirtualCamera& shown, VirtualCamera& other)> leave;
    };
    const Case cases[] = {
        {"to a higher priority", [](VirtualCamera&, VirtualCamera& other) { other.priority = 99; }},
        {"active destroyed",
         [](VirtualCamera& shown, VirtualCamera&) { Destroy(&shown.gameObject()); }},
        {"active disabled", [](VirtualCamera& shown, VirtualCamera&) { shown.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new World per case keeps destroyed or disabled cameras out of the next one.
        World world;
        RigScene rig(1.0f);
        VirtualCamera& other = RigScene::AddCamera("Other", 10, {0, 0, 0}, 40);
        VirtualCamera& shown = RigScene::AddCamera("Shown", 20, {12, 0, 0}, 80);
        world.Step();  // the first camera is a cut
        ExpectNear(rig.position(), {12, 0, 0});
        EXPECT_FALSE(rig.brain->IsBlending());

        c.leave(shown, other);
        float elapsed = 0;
        // One frame more than the 60 that make up a second, so rounding in the summed frame times
        // cannot end the loop before the blend does.
        for (int frame = 1; frame <= 61; ++frame) {
            world.Step();
            elapsed += Time::deltaTime();
            // The blend is over once a full second has passed, so the checks for a running blend
            // stop here and the final state is checked after the loop.
            if (elapsed >= 1.0f) break;
            float share = EaseInOut(elapsed);
            ASSERT_TRUE(rig.brain->IsBlending()) << "frame " << frame;
            // The view goes from x = 12 to 0 and from 80 to 40 degrees, both by the same eased
            // share.
            EXPECT_NEAR(rig.position().x, 12 - 12 * share, 1e-3f) << "frame " << frame;
            EXPECT_NEAR(rig.camera->fieldOfView, 80 - 40 * share, 1e-3f) << "frame " << frame;
            if (frame == 15) {
                // Frame 15 is a quarter of the time, where a linear blend would be at 0.25 and the
                // eased one is at about 0.156.
                EXPECT_LT(share, 0.25f);  // eases in
            }
            if (frame == 30) {
                // Frame 30 is half the time, where easing and a linear blend agree: 12 - 12 * 0.5
                // = 6.
                EXPECT_NEAR(rig.position().x, 6, 1e-3f);
            }
        }
        EXPECT_FALSE(rig.brain->IsBlending());
        EXPECT_EQ(rig.brain->ActiveVirtualCamera(), &other);
        ExpectNear(rig.position(), {0, 0, 0});
        EXPECT_EQ(rig.camera->fieldOfView, 40);
    }
}

TEST(CameraBrain, AnInterruptedBlendGoesOnFromWhereTheViewWas) {
    World world;
    RigScene rig(1.0f);
    RigScene::AddCamera("A", 10, {0, 0, 0});
    VirtualCamera& b = RigScene::AddCamera("B", 5, {10, 0, 0});
    VirtualCamera& c = RigScene::AddCamera("C", 1, {10, 10, 0});
    world.Step();
    b.priority = 20;
    world.Frames(30);
    Vector3 midway = rig.position();
    // Half of the one-second blend from A at x = 0 to B at x = 10.
    EXPECT_NEAR(midway.x, 5, 1e-3f);

    c.priority = 30;
    world.Step();
    // One frame into the new blend: close to where the view was, not back at A or at B.
    EXPECT_LT(Vector3::Distance(rig.position(), midway), 0.05f);
    // Together with the single step above this makes 61 frames, enough for the new blend to run
    // its full second from the interruption.
    world.Frames(60);
    ExpectNear(rig.position(), {10, 10, 0});
}

TEST(VirtualCamera, BodyPlacesAndAimTurnsTheCamera) {
    World world;
    RigScene rig;
    GameObject& target = GameObject::Create("Target");
    target.transform().SetPosition({5, 0, 5});
    // The quarter turn points the target's forward axis along +x, so offsets in its own axes and
    // in world axes give different positions.
    target.transform().SetEulerAngles({0, 90, 0});
    GameObject& pathObject = GameObject::Create("Track");
    pathObject.transform().SetPosition({0, 0, 20});
    auto& track = pathObject.AddComponent<SmoothPathComponent>();
    // The waypoints are relative to the track object, so the path runs along x at z = 20 in the
    // world.
    track.SetWaypoints({{{0, 0, 0}, 0}, {{10, 0, 0}, 0}, {{20, 0, 0}, 0}});
    GameObject& groupObject = GameObject::Create("Group");
    auto& group = groupObject.AddComponent<TargetGroup>();
    GameObject& m1 = GameObject::Create("M1");
    GameObject& m2 = GameObject::Create("M2");
    m1.transform().SetPosition({0, 4, 0});
    m2.transform().SetPosition({0, 8, 0});
    // Both members are added with the same values, so the group's centre lies halfway between y =
    // 4 and y = 8.
    group.AddMember(m1.transform(), 1, 0);
    group.AddMember(m2.transform(), 1, 0);

    struct Case {
        const char* name;
        std::function<void(VirtualCamera&)> setUp;
        Vector3 position;
        // Cases that set no aim keep the camera facing +z, so their point is the position plus one
        // unit in z.
        Vector3 lookingAt;  // a point straight ahead of the camera
    };
    const Case cases[] = {
        {"follow, offset in the target's axes",
         [&](VirtualCamera& v) {
             v.body = VirtualCamera::Body::Follow;
             v.follow = target.transform();
             // Three units behind a target that faces +x and two above it: (5 - 3, 2, 5).
             v.followOffset = {0, 2, -3};
         },
         {2, 2, 5},
         {2, 2, 6}},
        {"follow, offset in world axes",
         [&](VirtualCamera& v) {
             v.body = VirtualCamera::Body::Follow;
             v.follow = target.transform();
             v.followOffset = {0, 2, -3};
             // The target's rotation no longer counts, so the offset is simply added: (5, 2, 5 -
             // 3).
             v.offsetInWorldSpace = true;
         },
         {5, 2, 2},
         {5, 2, 3}},
        {"tracked dolly",
         [&](VirtualCamera& v) {
             v.body = VirtualCamera::Body::TrackedDolly;
             v.dollyPath = track;
             v.dollyUnits = PositionUnits::Distance;
             // Five units along the straight path is (5, 0, 20), and the offset raises the camera
             // by 1.
             v.dollyPosition = 5;
             v.followOffset = {0, 1, 0};
         },
         {5, 1, 20},
         {5, 1, 21}},
        {"looks at a target",
         [&](VirtualCamera& v) {
             v.aim = VirtualCamera::Aim::LookAt;
             v.lookAt = target.transform();
         },
         {1, 0, 1},
         {5, 0, 5}},
        {"looks at the centre of a group",
         [&](VirtualCamera& v) {
             v.body = VirtualCamera::Body::Follow;
             v.follow = target.transform();
             // With no offset set the camera sits on the target. The aim starts from that followed
             // position, not from the (1, 0, 1) where the camera was created.
             v.offsetInWorldSpace = true;
             v.aim = VirtualCamera::Aim::LookAt;
             v.lookAt = groupObject.transform();
         },
         {5, 0, 5},
         {0, 6, 0}},
    };
    // Earlier cameras stay live, so each new one needs a higher priority to be shown.
    int priority = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualCamera& vcam = RigScene::AddCamera(c.name, priority++, {1, 0, 1});
        c.setUp(vcam);
        world.Step();
        ASSERT_EQ(rig.brain->ActiveVirtualCamera(), &vcam);
        ExpectNear(rig.position(), c.position);
        // A direction has no length to compare, so the vector to the expected point is normalized
        // before it is matched with the camera's forward axis.
        Vector3 ahead = (c.lookingAt - c.position).Normalized();
        ExpectNear(rig.camera->transform().forward(), ahead, 1e-3f);
    }
}
