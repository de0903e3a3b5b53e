/*
 * Tests how the camera's look-at point follows nearby targets and how a target's bounds are
 * framed. For the look-at tests, LookAtScene builds the cart, camera and point, and its Target
 * method announces a target by raising the enter event directly, with no proximity check involved.
 * On each step the controller moves the point towards a goal mixed from a default point and the
 * targets' centre, by a damped spring, then clamps its depth along the cart's axis. That is why
 * the expected z stays at -10 after a step, whatever the targets' depth. The framing test is
 * separate and uses neither cart nor spring.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/TargetGroup.h"
#include "engine/testing/World.h"
#include "framework/cameras/CameraManager.h"
#include "game/slice/damage/Player.h"
#include "game/slice/rails/CameraBoundsTarget.h"
#include "game/slice/rails/ProximityLookAtController.h"
#include "game/slice/rails/TargetProximityController.h"

using engine::Vector3;
using engine::testing::World;
using Orvo::Game::ProximityLookAtController;
using Orvo::Game::ProximityTarget;
using Orvo::Game::TargetProximityController;

namespace {

// A cart without a path at the origin facing +Z, the main camera 3 units up, the look-at
// controller and its point.
struct LookAtScene {
    explicit LookAtScene(World& world, float cameraHeight = 3) {
        world.Build([&] {
            auto& cameras = engine::GameObject::Create("Cameras");
            // Placed off to the side, so that the move over the cart at the origin is visible in x
            // and z.
            cameras.transform().SetPosition({7, cameraHeight, 7});
            cameras.AddComponent<Orvo::Cameras::CameraManager>().mainCamera =
                &cameras.AddComponent<engine::Camera>();
            camera = &cameras.transform();
            cart = &engine::GameObject::Create("Cart").AddComponent<engine::DollyCart>();
            point = &engine::GameObject::Create("LookAt").transform();
            lookAt =
                &engine::GameObject::Create("Director").AddComponent<ProximityLookAtController>();
            lookAt->cart = cart;
            lookAt->targetLookAt = point;
        });
    }
    ProximityTarget& Target(Vector3 at, bool lookAtTarget = true) {
        auto& t = engine::GameObject::Create("Target").AddComponent<ProximityTarget>();
        t.transform().SetPosition(at);
        // Position and flag are set before the event is raised, so listeners find the target
        // complete.
        t.isLookatTarget = lookAtTarget;
        TargetProximityController::OnTargetEnter.Raise(t);
        return t;
    }
    engine::Transform* camera = nullptr;
    engine::DollyCart* cart = nullptr;
    engine::Transform* point = nullptr;
    ProximityLookAtController* lookAt = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    // Measures the distance between the points, so the tolerance covers all three axes together;
    // on failure the actual point is printed.
    EXPECT_NEAR((a - b).Magnitude(), 0, tolerance) << a.x << " " << a.y << " " << a.z;
}

// One step of the critically damped spring from rest, written out.
Vector3 SpringStepFromRest(Vector3 from, Vector3 to, float smoothTime, float dt) {
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A rational approximation of exp(-x). For smoothTime 1 and a dt of 0.02, x is 0.04 and e
    // about 0.961, so the step keeps 1.04 * 0.961, or about 0.999, of the distance: a spring at
    // rest starts very slowly.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = from - to;
    return to + (change + change * omega * dt) * e;
}

}  // namespace

TEST(ProximityLookAt, WithoutTargetsRestsAheadOfTheCartAtCameraHeight) {
    World world;
    LookAtScene s(world);
    world.Step();
    ExpectNear(s.camera->position(), {0, 3, 0});  // moved over the cart at its own height
    ExpectNear(s.point->position(), {0, 3, -10});
    world.Frames(10);
    // Already on its goal, the point must not drift over further frames.
    ExpectNear(s.point->position(), {0, 3, -10});
    EXPECT_FALSE(s.lookAt->HaveTarget());
    // With no targets there is nothing to average, and 0 / 0 would give NaN; the default point is
    // returned instead.
    ExpectNear(s.lookAt->TrackedTargetsCenter(), {0, 3, -10});  // not NaN
}

TEST(ProximityLookAt, FollowsTheSmoothDampSpringAndKeepsItsDepth) {
    World world;
    // Camera height 0 puts the default point at (0, 0, -10), which keeps the sums below simple.
    LookAtScene s(world, 0);
    world.Step();
    s.Target({0, 0, 10});
    s.Target({4, 2, 10});
    s.lookAt->lookAtFactor = 0.5f;
    // Halfway between the default point and the targets' centre (2, 1, 10).
    ExpectNear(s.lookAt->GetPositionTowardsTarget(), {1, 0.5f, 0});
    // Taken before the step, as the formula needs the starting point; the spring has not moved
    // yet, so its speed is zero.
    const Vector3 from = s.point->position();
    world.Step();
    Vector3 expected = SpringStepFromRest(from, {1, 0.5f, 0}, 1, World::kFrame);
    // The goal's z is 0, so the spring alone would have moved the point forward from -10.
    expected.z = -10;  // the depth clamp along the cart's axis
    ExpectNear(s.point->position(), expected);
    EXPECT_TRUE(s.lookAt->HasOneLookatTarget() == false);
}

TEST(ProximityLookAt, SnapPutsThePointOnItsGoalBeforeTheClamp) {
    World world;
    LookAtScene s(world, 0);
    world.Step();
    s.Target({2, 1, 10});
    // These frames give the spring some speed. If the snap kept it, x and y would move on in the
    // step after.
    world.Frames(3);
    // With one target and lookAtFactor at its default, the goal is the target itself. The snap
    // goes there directly, to a depth of 10 that an ordinary step would clamp.
    s.lookAt->SnapLookAt();
    ExpectNear(s.point->position(), {2, 1, 10});
    world.Step();  // at rest on the goal; only the clamp moves it
    ExpectNear(s.point->position(), {2, 1, -10});
}

TEST(ProximityLookAt, TargetsTooFarOffTheViewAreDropped) {
    World world;
    LookAtScene s(world);
    world.Build([] {
        engine::GameObject::Create("Player")
            .AddComponent<Orvo::Game::Saber::Player>()
            .transform()
            .SetPosition({0, 0, -20});
    });
    world.Step();
    const float d = 10;
    auto at = [&](float degrees) {
        const float r = degrees * engine::Mathf::Deg2Rad;
        // The angle is taken on the ground plane: with the height of 5 included, the first target
        // would be about 68 degrees off and would not be kept.
        return Vector3{std::sin(r) * d, 5, -20 + std::cos(r) * d};  // seen from the player
    };
    // 65 degrees is kept and 65.1 dropped, which pins the limit to within a tenth of a degree.
    ProximityTarget& kept = s.Target(at(65));
    s.Target(at(65.1f));
    // Straight ahead of the player, so its flag is the only reason to leave it out.
    s.Target({0, 0, 0}, false);  // never listed
    world.Step();
    ASSERT_EQ(s.lookAt->Targets().size(), 1u);
    EXPECT_EQ(s.lookAt->Targets()[0].Get(), &kept);
    EXPECT_TRUE(s.lookAt->HasOneLookatTarget());

    // Destroyed without an exit event: the controller has to notice by itself that the target is
    // gone.
    engine::Destroy(&kept.gameObject());
    world.Frames(2);
    EXPECT_FALSE(s.lookAt->HaveTarget());
    s.Target(at(10));
    s.Target(at(-10));
    // Both new targets are well inside the angle limit, so it is this event that empties the list.
    TargetProximityController::OnNoTargets.Raise();
    EXPECT_FALSE(s.lookAt->HaveTarget());
}

TEST(CameraBoundsTarget, FramesTheRenderedBoundsOrASinglePoint) {
    World world;
    Orvo::Game::CameraBoundsTarget* framing = nullptr;
    Orvo::Game::CameraBoundsTarget* bare = nullptr;
    world.Build([&] {
        auto& target = engine::GameObject::Create("Target");
        target.transform().SetPosition({1, 1, 1});
        auto& body = engine::GameObject::Create("Body", &target.transform());
        // A column of radius 1 from height 0 to 2, under a parent at (1, 1, 1): its world bounds
        // run from (0, 1, 0) to (2, 3, 2), the two corners expected below.
        body.AddComponent<engine::MeshFilter>().SetSharedMesh(
            engine::MeshShapes::Lathe("Column", {{1, 0}, {1, 2}}, 8));
        body.AddComponent<engine::MeshRenderer>();
        auto& hidden = engine::GameObject::Create("Hidden", &target.transform());
        hidden.transform().SetPosition({50, 50, 50});
        hidden.AddComponent<engine::MeshFilter>().SetSharedMesh(
            engine::MeshShapes::Lathe("Far", {{1, 0}, {1, 2}}, 8));
        // Disabled, so it must not count; included, it would stretch the bounds out beyond 50.
        hidden.AddComponent<engine::MeshRenderer>().SetEnabled(false);
        framing =
            &engine::GameObject::Create("Framing").AddComponent<Orvo::Game::CameraBoundsTarget>();
        framing->target = &target;

        // Nothing to render here, so both corner points fall on the object's own position.
        auto& empty = engine::GameObject::Create("Empty");
        empty.transform().SetPosition({3, 4, 5});
        bare = &engine::GameObject::Create("Bare").AddComponent<Orvo::Game::CameraBoundsTarget>();
        bare->target = &empty;
    });
    world.Step();
    // Fatal checks, because the lines after them follow the pointer and index the list.
    ASSERT_TRUE(framing->targetGroup);
    EXPECT_EQ(framing->targetGroup->gameObject().name, "CameraTargetGroup");
    ASSERT_EQ(framing->targetGroup->targets.size(), 2u);
    // Equal weight and no radius make the two corners count as plain points.
    EXPECT_EQ(framing->targetGroup->targets[0].weight, 1);
    EXPECT_EQ(framing->targetGroup->targets[0].radius, 0);
    ExpectNear(framing->p1->transform().position(), {0, 1, 0}, 1e-3f);
    ExpectNear(framing->p2->transform().position(), {2, 3, 2}, 1e-3f);
    ExpectNear(bare->p1->transform().position(), {3, 4, 5});
    ExpectNear(bare->p2->transform().position(), {3, 4, 5});
}
