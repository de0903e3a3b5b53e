/*
 * Checks how a Rigidbody and its object's transform drive each other while the world is stepped. A
 * test builds objects with colliders and bodies inside a World, changes a transform or body,
 * advances the simulation by fixed steps or seconds, and compares the resulting pose and velocity
 * with hand-computed values. The World comes first in each test, since the objects are made within
 * it. Expected numbers rest on a fixed step of 0.02 s and gravity of about 9.81 m/s2.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// The tolerance applies to each axis on its own, not to the distance between the two points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The slab is 1 thick and centred on the origin, so its top lies at y = 0.5. A unit box resting on
// it has its centre at y = 1.
GameObject& Ground() {
    GameObject& ground = MakeObject("Ground", {0, 0, 0});
    AddBox(ground, {20, 1, 20});
    return ground;
}

}  // namespace

TEST(Bodies, DynamicBoxFallsOntoAStaticBoxAndWritesBackItsPose) {
    World world;
    Ground();
    GameObject& crate = MakeObject("Crate", {1, 4, 2});
    crate.transform().SetRotation(Quaternion::Euler(0, 30, 0));
    AddBox(crate);
    Rigidbody& rb = AddBody(crate);

    // In 0.3 s a free fall covers about 0.44 m and reaches about 2.9 m/s, which clears both limits
    // below with some room.
    world.Seconds(0.3f);
    EXPECT_LT(crate.transform().position().y, 4.0f - 0.3f);  // falling
    EXPECT_LT(rb.velocity().y, -2.0f);
    world.Seconds(3.0f);
    ExpectNear(crate.transform().position(), {1, 1, 2}, 0.02f);
    // The landing must not turn the crate: the 30 degree yaw given through the transform has to
    // survive the round trip through the body.
    EXPECT_LT(Quaternion::Angle(crate.transform().rotation(), Quaternion::Euler(0, 30, 0)), 1.0f);
    EXPECT_LT(rb.velocity().Magnitude(), 0.05f);
    EXPECT_TRUE(rb.IsSleeping());
}

TEST(Bodies, BodyOnAParentWithChildCollidersFallsAsOne) {
    World world;
    Ground();
    GameObject& dumbbell = MakeObject("Dumbbell", {0, 3, 0});
    AddBody(dumbbell);
    // The weights have no body of their own; their spheres belong to the Rigidbody on the parent,
    // so the pair moves as one rigid shape.
    for (float x : {-1.0f, 1.0f})
        AddSphere(MakeObject("Weight", {x, 3, 0}, &dumbbell.transform()), 0.5f);
    world.Seconds(3.0f);
    // Resting on both weights: the parent sits at the weights' centre height, level.
    ExpectNear(dumbbell.transform().position(), {0, 1, 0}, 0.02f);
    EXPECT_LT(Quaternion::Angle(dumbbell.transform().rotation(), Quaternion::identity()), 1.0f);
}

TEST(Bodies, MovingADynamicBodysTransformTeleportsIt) {
    World world;
    GameObject& ball = MakeObject("Ball", {0, 0, 0});
    AddSphere(ball);
    // The last two arguments are kinematic and gravity. With both off, the ball is a dynamic body
    // that moves by its velocity alone.
    Rigidbody& rb = AddBody(ball, false, false);
    rb.SetVelocity({1, 0, 0});
    world.Step(kFixedStep);
    // Writing the transform of a dynamic body moves the body there and keeps its velocity: the
    // next step adds 1 m/s * 0.02 s to x = 10 and gives 10.02.
    ball.transform().SetPosition({10, 0, 0});
    world.Step(kFixedStep);
    ExpectNear(ball.transform().position(), {10.02f, 0, 0}, 1e-3f);
    ExpectNear(rb.velocity(), {1, 0, 0}, 1e-4f);
}

TEST(Bodies, KinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
    World world;
    GameObject& pusher = MakeObject("Pusher", {-2, 0, 0});
    AddBox(pusher);
    AddBody(pusher, true);
    GameObject& ball = MakeObject("Ball", {0, 0, 0});
    AddSphere(ball);
    AddBody(ball, false, false);
    // The last pass has i = 99 and leaves the pusher at -2 + 1.98 = -0.02. Its front face is then
    // at 0.48, so a ball of radius 0.5 must have been pushed to about x = 0.98. Contact starts
    // near i = 50, when the pusher's centre reaches -1.
    for (int i = 0; i < 100; ++i) {
        pusher.transform().SetPosition({-2 + i * 0.02f, 0, 0});  // 1 m/s
        world.Step(kFixedStep);
    }
    EXPECT_GT(ball.transform().position().x, 0.8f);
    EXPECT_NEAR(pusher.transform().position().x, -0.02f, 1e-4f);  // never moved by physics
}

// Force and Impulse are divided by mass or inertia, while Force and Acceleration are scaled by the
// step. For Force that gives 10 / 2 * 0.02 = 0.1 linear and 10 / 0.2 * 0.02 = 1 angular; for
// VelocityChange the 10 arrives unchanged.
TEST(Bodies, ForceModesChangeVelocityAtTheNextFixedStep) {
    struct Case {
        ForceMode mode;
        float linear;   // velocity after one step from (10, 0, 0) on a 2 kg body
        float angular;  // angular velocity from a torque of (0, 10, 0)
    };
    // A unit sphere of 2 kg has an inertia of 2/5 * 2 * 0.5^2 = 0.2.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 * kFixedStep, 10.0f / 0.2f * kFixedStep},
        {ForceMode::Acceleration, 10.0f * kFixedStep, 10.0f * kFixedStep},
        {ForceMode::Impulse, 10.0f / 2, 10.0f / 0.2f},
        {ForceMode::VelocityChange, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        World world;
        GameObject& ball = MakeObject("Ball", {0, 0, 0});
        AddSphere(ball);
        Rigidbody& rb = AddBody(ball, false, false);
        rb.SetMass(2);
        // Angular damping would lower the spin within the step and spoil the comparison with the
        // undamped values in the table.
        rb.SetAngularDrag(0);
        rb.AddForce({10, 0, 0}, c.mode);
        rb.AddTorque({0, 10, 0}, c.mode);
        EXPECT_EQ(rb.velocity(), Vector3::zero());  // nothing until the step
        world.Step(kFixedStep);
        ExpectNear(rb.velocity(), {c.linear, 0, 0}, 1e-4f);
        ExpectNear(rb.angularVelocity(), {0, c.angular, 0}, 1e-3f);
        // Nothing is added before this second step, so a force kept from the first one would show
        // up as extra velocity.
        world.Step(kFixedStep);  // forces do not linger
        ExpectNear(rb.velocity(), {c.linear, 0, 0}, 1e-4f);
    }
}

// The push fades linearly: at distance 2 with radius 4 the factor is 1 - 2/4, so 10 becomes 5. An
// upwards value of 2 aims the push as if the blast came from (0, -2, 0), which tilts it by 45
// degrees. The strength stays 5, so the falloff still uses the distance of 2 to the real centre.
TEST(Bodies, ExplosionForceFallsOffWithDistanceUpToItsRadius) {
    struct Case {
        Vector3 position;
        float radius;
        float upwards;
        Vector3 expected;
    };
    const Case cases[] = {
        {{2, 0, 0}, 4, 0, {5, 0, 0}},                              // half-way out: half the force
        {{2, 0, 0}, 0, 0, {10, 0, 0}},                             // no radius: full force anywhere
        {{5, 0, 0}, 4, 0, {0, 0, 0}},                              // beyond the radius
        {{2, 0, 0}, 4, 2, {5 * 0.70710678f, 5 * 0.70710678f, 0}},  // lifted
    };
    for (const Case& c : cases) {
        World world;
        GameObject& ball = MakeObject("Ball", c.position);
        AddSphere(ball);
        Rigidbody& rb = AddBody(ball, false, false);
        rb.AddExplosionForce(10, {0, 0, 0}, c.radius, c.upwards, ForceMode::VelocityChange);
        world.Step(kFixedStep);
        ExpectNear(rb.velocity(), c.expected, 1e-3f);
    }
}

TEST(Bodies, GravityDragAndConstraints) {
    World world;
    GameObject& floater = MakeObject("Floater", {0, 0, 0});
    AddSphere(floater);
    Rigidbody& still = AddBody(floater, false, false);
    GameObject& slowed = MakeObject("Slowed", {5, 0, 0});
    AddSphere(slowed);
    Rigidbody& dragged = AddBody(slowed, false, false);
    dragged.SetDrag(1);
    dragged.SetVelocity({0, 0, 10});
    GameObject& rail = MakeObject("Rail", {10, 0, 0});
    AddSphere(rail);
    // Gravity stays on for this body, so the frozen Y axis is what holds it at height 0 while it
    // slides along x.
    Rigidbody& railed = AddBody(rail);
    railed.SetConstraints(RigidbodyConstraints::FreezePositionY |
                          RigidbodyConstraints::FreezeRotation);
    railed.SetVelocity({1, 0, 0});
    railed.AddTorque({5, 5, 5}, ForceMode::VelocityChange);

    world.Step(kFixedStep);
    // One step of drag 1 scales the velocity by 1 - 1 * 0.02, from 10 to 9.8. After about 51 steps
    // the factor is near 0.36, hence the limit of 4 further down.
    EXPECT_NEAR(dragged.velocity().z, 10 * (1 - kFixedStep), 1e-3f);
    world.Seconds(1.0f);
    ExpectNear(floater.transform().position(), Vector3::zero(), 1e-5f);
    EXPECT_EQ(still.velocity(), Vector3::zero());
    EXPECT_LT(dragged.velocity().z, 4.0f);
    EXPECT_NEAR(rail.transform().position().y, 0.0f, 1e-5f);
    EXPECT_GT(rail.transform().position().x, 10.9f);
    EXPECT_EQ(railed.angularVelocity(), Vector3::zero());

    // The floater has been at rest for a second by now, so switching gravity on must also get a
    // resting body moving. Half a second of fall is about 1.2 m.
    still.SetUseGravity(true);
    world.Seconds(0.5f);
    EXPECT_LT(floater.transform().position().y, -1.0f);
}

TEST(Bodies, MovePositionAndRotationApplyAtTheNextFixedStep) {
    World world;
    GameObject& platform = MakeObject("Platform", {0, 0, 0});
    AddBox(platform);
    Rigidbody& rb = AddBody(platform, true);
    // Both calls only store a target. The transform keeps its old pose until the next step and
    // then takes the target exactly, which is why the checks compare without a tolerance.
    rb.MovePosition({0, 2, 0});
    rb.MoveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(platform.transform().position(), Vector3::zero());
    world.Step(kFixedStep);
    EXPECT_EQ(platform.transform().position(), Vector3(0, 2, 0));
    EXPECT_EQ(platform.transform().rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down()));
}

TEST(Bodies, SleepAndWakeUp) {
    World world;
    GameObject& ball = MakeObject("Ball", {0, 0, 0});
    AddSphere(ball);
    Rigidbody& rb = AddBody(ball);
    // Gravity is on, so an awake ball would fall about 1.2 m in half a second. Asleep it must not
    // move at all, hence the exact comparison with zero.
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    world.Seconds(0.5f);
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_EQ(ball.transform().position(), Vector3::zero());
    rb.WakeUp();
    EXPECT_FALSE(rb.IsSleeping());
    world.Seconds(0.5f);
    EXPECT_LT(ball.transform().position().y, -0.5f);
}

TEST(Bodies, SwitchingKinematicKeepsThePoseAndLetsTheBodyFall) {
    World world;
    GameObject& ball = MakeObject("Ball", {0, 5, 0});
    AddSphere(ball);
    Rigidbody& rb = AddBody(ball, true);
    world.Seconds(0.5f);
    EXPECT_EQ(ball.transform().position(), Vector3(0, 5, 0));
    rb.SetIsKinematic(false);
    world.Seconds(0.5f);
    EXPECT_LT(ball.transform().position().y, 4.0f);
    // The ball is falling at about 5 m/s here. Turning kinematic has to stop that motion, so the
    // pose is recorded and must stay exactly the same.
    rb.SetIsKinematic(true);
    Vector3 held = ball.transform().position();
    world.Seconds(0.5f);
    EXPECT_EQ(ball.transform().position(), held);
}

TEST(Bodies, TransformScaleAppliesToShapes) {
    World world;
    GameObject& parent = MakeObject("Parent", {0, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& box = MakeObject("Box", {0, 0, 0}, &parent.transform());
    box.transform().SetLocalScale({1, 1, 3});
    AddBox(box);
    RaycastHit hit;
    // Scales multiply down the hierarchy: z is 2 * 3 = 6, so the near face lies at -3 and the ray
    // from -10 travels 7. On x the size is 2 and the ray travels 9.
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, Vector3::right(), hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // Changing the parent's scale must reach the child's shape with no step in between. The x size
    // drops to 1, its face moves to -0.5, and the distance becomes 9.5.
    parent.transform().SetLocalScale({1, 1, 1});
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, Vector3::right(), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    // A scaled dynamic body rests on its scaled shape.
    Ground();
    GameObject& crate = MakeObject("Crate", {5, 3, 0});
    crate.transform().SetLocalScale({1, 3, 1});
    AddBox(crate);
    AddBody(crate);
    world.Seconds(3.0f);
    // The crate is 3 tall, so its centre rests at 0.5 + 1.5 = 2.
    EXPECT_NEAR(crate.transform().position().y, 2.0f, 0.02f);
}

TEST(Bodies, CentreOfMassIsTheMiddleOfAnOffCentreHull) {
    World world;
    Ground();
    // A unit hull whose middle lies 1.5 to the side of its object's origin.
    auto mesh = std::make_shared<Mesh>(*CubeMesh());
    // Works on a copy of the cube mesh, so the shift does not touch the mesh that CubeMesh() gave
    // out. The hull now spans x = 1 to 2, and the object's origin lies outside its footprint.
    for (Vector3& v : mesh->vertices)
        v.x += 1.5f;
    GameObject& block = MakeObject("Block", {0, 1.03f, 0});
    auto& hull = block.AddComponent<MeshCollider>();
    hull.SetSharedMesh(mesh);
    // Needed because a non-convex mesh cannot belong to a non-kinematic body.
    hull.SetConvex(true);
    AddBody(block);
    world.Seconds(3.0f);
    // Landed flat where it fell: a centre of mass at the origin would have tipped it over.
    EXPECT_LT(Vector3::Angle(block.transform().rotation() * Vector3::up(), Vector3::up()), 1.0f);
    ExpectNear(hull.bounds().center, {1.5f, 1.0f, 0}, 0.05f);
}
