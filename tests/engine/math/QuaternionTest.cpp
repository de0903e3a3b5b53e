/*
 * Pins down the conventions of the rotation type: the order in which Euler angles apply, the
 * left-handed axes, and the results of the look, slerp and limited-turn functions. Angles are in
 * degrees.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

using namespace engine;

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Z 90 turns right into up; then X 90 turns up into forward... checked against the
    // composition of single-axis rotations.
    Quaternion q = Quaternion::Euler(30, 45, 60);
    // The rightmost factor acts on a vector first, so this product turns about Z, then X, then Y.
    Quaternion composed = Quaternion::AngleAxis(45, Vector3::up()) *
                          Quaternion::AngleAxis(30, Vector3::right()) *
                          Quaternion::AngleAxis(60, Vector3::forward());
    EXPECT_TRUE(q == composed);
    Vector3 e = q.EulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
}

TEST(Quaternion, LeftHandedAxes) {
    // Y 90 turns forward (+Z) to right (+X) in a left-handed space.
    Vector3 v = Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward();
    EXPECT_TRUE(v == Vector3::right());
    Vector3 w = Quaternion::AngleAxis(90, Vector3::right()) * Vector3::forward();
    EXPECT_TRUE(w == Vector3::down());
}

TEST(Quaternion, LookRotationFacesForward) {
    // In the last row forward is parallel to up, so up does not settle the roll, yet forward must
    // still come out right. The third row is not of unit length, hence the Normalized in the
    // check.
    struct Case {
        Vector3 forward, up;
    } cases[] = {{{1, 0, 0}, {0, 1, 0}},
                 {{0, 0, -1}, {0, 1, 0}},
                 {{0.3f, -0.5f, 0.8f}, {0, 1, 0}},
                 {{0, 1, 0}, {0, 1, 0}}};
    for (auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(q * Vector3::forward() == c.forward.Normalized());
    }
    // A zero vector has no direction to look in, so the result is no rotation.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

TEST(Quaternion, SlerpAndAngle) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45, 1e-3);
    // The limit of 30 is less than the 90 degrees between a and b, so the turn ends part of the
    // way.
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 30) == Quaternion::Euler(0, 30, 0));
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::up(), Vector3::forward()) * Vector3::up() ==
                Vector3::forward());
}
