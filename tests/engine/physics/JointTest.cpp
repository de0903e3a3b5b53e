/*
 * Hangs boxes on CharacterJoint in small worlds, steps them and checks in world space that anchors
 * stay put and turns stop at their limits; a last test checks how fast a body is pushed out of an
 * overlap. A World is declared before the objects that go into it, with a new one per case where a
 * test loops. Limb gives an object its box, then its body, then its joint, and the test sets
 * anchors and limits before the first step. Bad settings are checked by the error they log and by
 * the old value staying in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

const float kNan = std::nanf("");

// A unit box body at `position` held by a joint at its centre to `connected` (or the world).
CharacterJoint& Limb(const std::string& name, Vector3 position, Rigidbody* connected = nullptr,
                     bool gravity = false) {
    GameObject& go = MakeObject(name, position);
    AddBox(go);
    AddBody(go, false, gravity);
    auto& joint = go.AddComponent<CharacterJoint>();
    joint.SetConnectedBody(connected);
    return joint;
}

// The turn of `q` about the unit `axis` (its twist), in degrees from -180 to 180.
float TwistAbout(Quaternion q, Vector3 axis) {
    // The dot product keeps just the part of the turn about the axis, which with w gives half the
    // twist. Doubling can pass 180, since q and -q are the same turn: for 60 degrees, -q gives
    // atan2(-0.5, -0.866) = -150, doubled to -300, and adding 360 brings back 60.
    float along = q.x * axis.x + q.y * axis.y + q.z * axis.z;
    float angle = 2 * std::atan2(along, q.w) * Mathf::Rad2Deg;
    return angle > 180 ? angle - 360 : (angle < -180 ? angle + 360 : angle);
}

}  // namespace

TEST(CharacterJoints, HoldTheAnchorToTheWorldOrTheConnectedBody) {
    World world;
    // A pendulum: the anchor half a unit above the box, held to the world; a second box hangs
    // from the first, overlapping it, and the two never push each other apart.
    CharacterJoint& top = Limb("Top", {0, 5, 0}, nullptr, true);
    top.SetAnchor({0, 0.5f, 0});
    // The twist axis points down the pendulum and the limits are wide, so it is the anchor under
    // test here and not the limits.
    top.SetAxis({0, -1, 0});
    top.SetSwingAxis({1, 0, 0});
    top.SetLowTwistLimit(-180);
    top.SetHighTwistLimit(180);
    top.SetSwing1Limit(150);
    top.SetSwing2Limit(150);
    Rigidbody& topBody = *top.GetComponent<Rigidbody>();
    CharacterJoint& bottom = Limb("Bottom", {0.3f, 4.2f, 0}, &topBody, true);
    // In world space this is (0.3 - 0.3, 4.2 + 0.3) = (0, 4.5), the middle of the top box's
    // underside, which is the point the loop compares it with.
    bottom.SetAnchor({-0.3f, 0.3f, 0});
    topBody.SetVelocity({2, 0, 0});
    float swing = 0;
    for (int i = 0; i < 100; ++i) {
        world.Step(kFixedStep);
        Vector3 anchor = top.transform().TransformPoint(top.anchor());
        EXPECT_LT(Vector3::Distance(anchor, {0, 5.5f, 0}), 0.01f) << "step " << i;
        Vector3 lower = bottom.transform().TransformPoint(bottom.anchor());
        EXPECT_LT(Vector3::Distance(lower, top.transform().TransformPoint({0, -0.5f, 0})), 0.02f)
            << "step " << i;
        // The largest angle is kept, because the pendulum may be passing close to its rest pose on
        // the last step.
        swing =
            std::max(swing, Quaternion::Angle(top.transform().rotation(), Quaternion::identity()));
    }
    // The pendulum swung: it was not held in place.
    EXPECT_GT(swing, 5.0f);
}

TEST(CharacterJoints, LimitTheTwistAndTheSwingFromTheRestPose) {
    struct Case {
        const char* name;
        Vector3 spin;  // angular velocity, world space (the joint's axis is world X)
        bool twist;    // measure the twist about X, else the swing of X
        float limit;   // where the turn is stopped
    };
    // Twist from -20 to 60; swing up to 30 about Y (the swing axis) and 50 about Z.
    const Case cases[] = {
        {"twist up", {6, 0, 0}, true, 60},
        {"twist down", {-6, 0, 0}, true, -20},
        {"swing about the swing axis", {0, 6, 0}, false, 30},
        {"swing about the other axis", {0, 0, -6}, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        CharacterJoint& joint = Limb("Limb", {0, 0, 0});
        joint.SetLowTwistLimit(-20);
        joint.SetHighTwistLimit(60);
        joint.SetSwing1Limit(30);
        joint.SetSwing2Limit(50);
        Rigidbody& body = *joint.GetComponent<Rigidbody>();
        float angle = 0, peak = 0;
        for (int i = 0; i < 100; ++i) {
            // The spin is set again on each of the first 50 steps, so the body keeps pressing on
            // the limit; the other 50 let it settle. At 6 rad/s one step turns 0.12 rad, about 6.9
            // degrees, so even the 60 degree limit is reached within ten steps.
            if (i < 50) body.SetAngularVelocity(c.spin);
            world.Step(kFixedStep);
            Quaternion q = joint.transform().rotation();
            // The swing is the angle between the turned X axis and world X. It has no sign, so the
            // swing cases give their limits as positive numbers even where the spin is negative.
            angle = c.twist ? TwistAbout(q, {1, 0, 0})
                            : Vector3::Angle(q * Vector3::right(), Vector3::right());
            EXPECT_LE(std::fabs(angle), std::fabs(c.limit) + 8) << "step " << i;
            if (std::fabs(angle) > std::fabs(peak)) peak = angle;
        }
        // Stopped at the limit, on the side it was turned to, and held within it.
        EXPECT_NEAR(peak, c.limit + (c.limit > 0 ? 4 : -4), 4);
        EXPECT_LE(std::fabs(angle), std::fabs(c.limit) + 3);
    }
}

TEST(CharacterJoints, KinematicConnectedBodyCarriesTheJoint) {
    World world;
    GameObject& holder = MakeObject("Holder", {0, 2, 0});
    AddBox(holder);
    Rigidbody& held = AddBody(holder, true);
    CharacterJoint& joint = Limb("Hanging", {0, 1, 0}, &held, true);
    joint.SetAnchor({0, 0.5f, 0});
    world.Step(kFixedStep);
    for (int i = 1; i <= 50; ++i) {
        // Fifty moves of 0.02 carry the holder one unit along X, so the anchor that began at (0,
        // 1.5, 0) must end at (1, 1.5, 0).
        holder.transform().SetPosition({0.02f * i, 2, 0});
        world.Step(kFixedStep);
    }
    // Time for the hanging box to calm down after the holder stops. Only the anchor is compared,
    // so any swing left over does not matter.
    world.Seconds(2.0f);
    Vector3 anchor = joint.transform().TransformPoint(joint.anchor());
    EXPECT_LT(Vector3::Distance(anchor, {1, 1.5f, 0}), 0.02f);
}

TEST(CharacterJoints, DestroyedConnectedBodyLeavesTheJointHeldToTheWorld) {
    World world;
    CharacterJoint& upper = Limb("Upper", {0, 3, 0}, nullptr, true);
    upper.SetAnchor({0, 0.5f, 0});
    CharacterJoint& lower = Limb("Lower", {0, 2, 0}, upper.GetComponent<Rigidbody>(), true);
    lower.SetAnchor({0, 0.5f, 0});
    world.Seconds(0.5f);
    Destroy(&upper.gameObject());
    world.Step(kFixedStep);
    // Read after a step without the upper body, so the next second is measured from where the
    // joint was left, not from where it began. Gravity is on, and a box that was let go would fall
    // far more than 0.01.
    Vector3 held = lower.transform().TransformPoint(lower.anchor());
    world.Seconds(1.0f);
    EXPECT_LT(Vector3::Distance(lower.transform().TransformPoint(lower.anchor()), held), 0.01f);
    Destroy(&lower.gameObject());
    world.Step(kFixedStep);
}

TEST(CharacterJoints, FaultsAreLoggedAndTheJointDoesNothing) {
    World world;
    GameObject& loose = MakeObject("Loose", {0, 0, 0});
    AddBox(loose);
    auto& joint = loose.AddComponent<CharacterJoint>();
    world.Step(kFixedStep);
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "CharacterJoint on 'Loose' needs a Rigidbody on its object; the "
                                "joint does nothing"));
    // From here each setter gets a value it must refuse: a zero axis, a NaN component, a lower
    // limit above the allowed 70, a NaN limit. The getters further down show that the axis and the
    // low twist limit kept their earlier values.
    joint.SetAxis({0, 0, 0});
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "CharacterJoint on 'Loose': axis (0, 0, 0)"));
    joint.SetSwingAxis({0, kNan, 0});
    EXPECT_TRUE(
        world.ExpectLog(LogType::Error, "CharacterJoint on 'Loose': swing axis (0, nan, 0)"));
    joint.SetLowTwistLimit(100);
    EXPECT_TRUE(
        world.ExpectLog(LogType::Error, "low twist limit 100 must lie between -180 and 70"));
    joint.SetSwing1Limit(kNan);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "swing 1 limit nan"));
    EXPECT_TRUE(joint.axis() == Vector3(1, 0, 0));
    EXPECT_EQ(joint.lowTwistLimit(), -20);
    Rigidbody& body = AddBody(loose);
    // The body now exists, so the first fault is gone and the connection to itself is the one left
    // to report.
    joint.SetConnectedBody(&body);
    world.Step(kFixedStep);
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "CharacterJoint on 'Loose' is connected to its own "
                                "Rigidbody; the joint does nothing"));
    // Mended: the body falls, held by the joint to the world.
    joint.SetConnectedBody(nullptr);
    world.Seconds(1.0f);
    // AddBody leaves gravity on by default, so staying at the origin for a second shows that the
    // joint is working again.
    EXPECT_LT(loose.transform().position().Magnitude(), 0.01f);
}

TEST(Bodies, MaxDepenetrationVelocityHoldsThePushOutOfAnOverlap) {
    for (float limit : {Mathf::Infinity, 0.1f}) {
        SCOPED_TRACE(limit);
        World world;
        AddBox(MakeObject("Ground", {0, -0.5f, 0}), {20, 1, 20});
        GameObject& sunk = MakeObject("Sunk", {0, 0.1f, 0});  // 0.4 under the ground's top
        AddBox(sunk);
        Rigidbody& body = AddBody(sunk, false, false);
        body.SetMaxDepenetrationVelocity(limit);
        world.Seconds(0.5f);
        // The box's underside starts at 0.1 - 0.5 = -0.4 and gravity is off, so any rise comes
        // from the push out. With a limit of 0.1, half a second allows 0.05 plus a small slack;
        // with no limit most of the 0.4 must be gone.
        float rise = sunk.transform().position().y - 0.1f;
        if (limit < 1) {
            EXPECT_LE(rise, limit * 0.5f + 0.01f);
            EXPECT_GT(rise, limit * 0.25f);
        } else {
            EXPECT_GT(rise, 0.3f);
        }
    }
    World world;
    GameObject& go = MakeObject("Body", {0, 0, 0});
    Rigidbody& body = AddBody(go);
    body.SetMaxDepenetrationVelocity(-1);
    EXPECT_TRUE(
        world.ExpectLog(LogType::Error, "max depenetration velocity -1 must be zero or more"));
    // The refused -1 leaves the value as it was, which for a new body is infinity.
    EXPECT_EQ(body.maxDepenetrationVelocity(), Mathf::Infinity);
}
