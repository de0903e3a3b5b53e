/*
 * Steps carts along a path in a simulated World and compares, frame by frame, a cart's position
 * number and its transform with what the path itself answers. The World comes first in each test,
 * because the helpers build their objects in whichever engine is current. During a step the
 * position advances by speed times frame time, is clamped or wrapped into the path's range, and
 * the transform is placed from it. The last test leaves carts out and checks the component's world
 * answers against its local path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/SmoothPathComponent.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(Quaternion::Angle(actual, expected), 0.0f, 0.05f);
}

std::vector<PathWaypoint> Waypoints(std::initializer_list<Vector3> positions) {
    std::vector<PathWaypoint> waypoints;
    for (Vector3 p : positions)
        waypoints.push_back({p, 0.0f});
    return waypoints;
}

// A path object placed away from the origin and turned, so world and local answers differ.
SmoothPathComponent& MakePath(bool looped) {
    GameObject& go = GameObject::Create("Path");
    go.transform().SetPosition({3, 1, -2});
    go.transform().SetEulerAngles({0, 30, 0});
    auto& path = go.AddComponent<SmoothPathComponent>();
    path.SetWaypoints(Waypoints({{0, 0, 0}, {6, 0, 4}, {12, 2, 0}, {18, 0, 6}}));
    path.SetLooped(looped);
    return path;
}

DollyCart& MakeCart(SmoothPathComponent& path, PositionUnits units, float speed,
                    DollyCart::UpdateMethod method = DollyCart::UpdateMethod::Update) {
    DollyCart* cart = nullptr;
    // The fields are set inside the callback with the creation, so the cart already has its path
    // and units when it is first placed. Build has to run the callback before it returns, as the
    // pointer is dereferenced right after.
    Engine::Current().Build([&] {
        cart = &GameObject::Create("Cart").AddComponent<DollyCart>();
        cart->path = path;
        cart->positionUnits = units;
        cart->speed = speed;
        cart->updateMethod = method;
    });
    return *cart;
}

// Records, in its Update, the cart's position as other updates see it.
class CartWatcher : public Behaviour {
public:
    Ref<DollyCart> cart;
    // -1 lies outside the range of a path position, so a watcher whose Update did not run fails
    // the comparison.
    float seenInUpdate = -1;
    int ExecutionOrder() const override { return 100; }
    void Update() override { seenInUpdate = cart->position; }
};

void ExpectOnPath(const DollyCart& cart, const SmoothPathComponent& path) {
    ExpectNear(cart.transform().position(),
               path.EvaluatePosition(cart.position, cart.positionUnits));
    ExpectSameRotation(cart.transform().rotation(),
                       path.EvaluateOrientation(cart.position, cart.positionUnits));
}

}  // namespace

TEST(DollyCart, MovesSpeedTimesFrameTimeAndStopsExactlyAtTheEndOfAnOpenPath) {
    struct Case {
        const char* name;
        PositionUnits units;
        DollyCart::UpdateMethod method;
    };
    const Case cases[] = {
        {"distance, update", PositionUnits::Distance, DollyCart::UpdateMethod::Update},
        {"distance, late update", PositionUnits::Distance, DollyCart::UpdateMethod::LateUpdate},
        {"path units", PositionUnits::PathUnits, DollyCart::UpdateMethod::Update},
        {"normalized", PositionUnits::Normalized, DollyCart::UpdateMethod::LateUpdate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        SmoothPathComponent& path = MakePath(false);
        // The end is 3 in path units, 1 when normalized and the arc length in distance, so the
        // speed and tolerance below are scaled by it to serve all three units.
        float end = path.MaxUnit(c.units);
        // Reaches the end in a little over a second, between two frames.
        DollyCart& cart = MakeCart(path, c.units, end / 1.13f, c.method);
        auto& watcher = GameObject::Create("Watcher").AddComponent<CartWatcher>();
        watcher.cart = cart;

        int framesMoving = 0;
        for (int frame = 0; frame < 120; ++frame) {
            float before = cart.position;
            world.Step();
            // The frame time is read after the step, so it belongs to the frame just run. Once the
            // cart rests at the end, before equals end and the exact branch is taken from then on.
            float expected = before + cart.speed * Time::deltaTime();
            if (expected < end) {
                EXPECT_NEAR(cart.position, expected, 1e-5f * end) << "frame " << frame;
                ++framesMoving;
            } else {
                EXPECT_EQ(cart.position, end) << "frame " << frame;  // exactly, not near
            }
            // An update-phase cart has moved before later updates run; a late one has not.
            float seen = c.method == DollyCart::UpdateMethod::Update ? cart.position : before;
            EXPECT_EQ(watcher.seenInUpdate, seen) << "frame " << frame;
            ExpectOnPath(cart, path);
        }
        // 1.13 times 60 is 67.8: after 67 frames the cart is still short of the end, and the 68th
        // would carry it past, so it stops there.
        EXPECT_EQ(framesMoving, 67);  // 1.13 s at 60 frames a second
        ExpectNear(cart.transform().position(),
                   path.transform().TransformPoint(path.waypoints().back().position));
    }
}

TEST(DollyCart, WrapsOnALoopedPathAndClampsAtTheStartWhenRunningBack) {
    World world;
    SmoothPathComponent& looped = MakePath(true);
    float length = looped.PathLength();
    // A lap takes 0.75 s, or 45 frames at 60 a second, so the 100 frames below pass the seam
    // twice.
    DollyCart& forward = MakeCart(looped, PositionUnits::Distance, length / 0.75f);
    SmoothPathComponent& open = MakePath(false);
    DollyCart& back = MakeCart(open, PositionUnits::Distance, -5.0f);
    back.position = 1.0f;

    double travelled = 0;
    bool wrapped = false;
    for (int frame = 0; frame < 100; ++frame) {
        float before = forward.position;
        world.Step();
        travelled += forward.speed * Time::deltaTime();
        wrapped = wrapped || forward.position < before;
        EXPECT_GE(forward.position, 0.0f);
        EXPECT_LT(forward.position, length);
        // Compared around the loop: exactly at the seam either end of it is right.
        double gap = std::fabs(forward.position - std::fmod(travelled, length));
        // With the cart at 0.0001 and the reference 0.0001 short of length, gap is almost length,
        // yet length - gap is 0.0002, the true distance around the loop.
        EXPECT_NEAR(std::min(gap, length - gap), 0.0, 1e-3) << "frame " << frame;
        ExpectOnPath(forward, looped);
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(back.position, 0.0f);
    ExpectNear(back.transform().position(), open.transform().position());
}

TEST(DollyCart, PlacedWhenEnabledAndHeldWithoutAPath) {
    World world;
    SmoothPathComponent& path = MakePath(false);
    DollyCart* cart = nullptr;
    world.Build([&] {
        cart = &GameObject::Create("Cart").AddComponent<DollyCart>();
        cart->path = path;
        cart->position = 1e9f;  // standardised onto the path at once
    });
    float end = path.PathLength();
    // No step has run yet: the clamp and the placing must both have happened by the time Build
    // returned.
    EXPECT_EQ(cart->position, end);
    ExpectOnPath(*cart, path);

    Destroy(&path.gameObject());
    world.Step();
    // With a path this speed would draw the cart back 0.25 units in five frames at 60 a second;
    // without one neither the number nor the transform may change.
    cart->speed = -3;
    Vector3 held = cart->transform().position();
    world.Frames(5);
    EXPECT_FALSE(cart->path);
    EXPECT_EQ(cart->position, end);
    ExpectNear(cart->transform().position(), held);
}

TEST(SmoothPathComponent, AnswersInWorldSpaceThroughItsTransform) {
    World world;
    SmoothPathComponent& component = MakePath(false);
    // The scale tells the answers apart: positions and tangents are stretched by it, while the
    // orientation takes only the transform's rotation.
    component.transform().SetLocalScale({2, 2, 2});
    const SmoothPath& local = component.path();
    const Transform& t = component.transform();
    for (float p : {0.0f, 0.4f, 1.5f, 2.9f, 3.0f}) {
        SCOPED_TRACE(p);
        ExpectNear(component.EvaluatePosition(p), t.TransformPoint(local.EvaluatePosition(p)));
        ExpectNear(component.EvaluateTangent(p), t.TransformVector(local.EvaluateTangent(p)));
        ExpectSameRotation(component.EvaluateOrientation(p),
                           t.rotation() * local.EvaluateOrientation(p));
        // The world point of a path position is found again from the world side.
        EXPECT_NEAR(component.FindClosestPoint(component.EvaluatePosition(p), 0, -1, 25), p, 1e-3f);
    }
}
