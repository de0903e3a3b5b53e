#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

using namespace engine;

TEST(Vector3, AnglesAndMoves) {
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90, 1e-4);
    EXPECT_NEAR(Vector3::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, 1e-4);
    EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-4);
    EXPECT_EQ(Vector3::Angle({0, 0, 0}, {1, 0, 0}), 0);
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3) == Vector3(3, 0, 0));
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3) == Vector3(1, 0, 0));
    EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward());
}

TEST(Vector3, RotateTowardsTurnsAndStretchesByAtMostTheLimits) {
    const float k = std::sqrt(0.5f);
    Vector3 r = Vector3::RotateTowards({1, 0, 0}, {0, 0, 2}, Mathf::PI / 4, 0.5f);
    EXPECT_NEAR(r.x, 1.5f * k, 1e-5f);
    EXPECT_NEAR(r.y, 0, 1e-5f);
    EXPECT_NEAR(r.z, 1.5f * k, 1e-5f);
    // Within both limits it lands on the target.
    r = Vector3::RotateTowards({1, 0, 0}, {0, 3, 0}, 4, 5);
    EXPECT_NEAR((r - Vector3(0, 3, 0)).Magnitude(), 0, 1e-5f);
    // Opposite directions still turn by the limit, keeping the length.
    r = Vector3::RotateTowards({0, 0, 1}, {0, 0, -1}, Mathf::PI / 2, 0);
    EXPECT_NEAR(r.z, 0, 1e-5f);
    EXPECT_NEAR(r.Magnitude(), 1, 1e-5f);
    // A zero vector moves straight toward the target.
    r = Vector3::RotateTowards({}, {0, 4, 0}, 1, 1);
    EXPECT_TRUE(r == Vector3(0, 1, 0));
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
    float v = 0, x = 0;
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, Mathf::Infinity, 1.0f / 60);
        EXPECT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-3);
}

TEST(Mathf, SmoothDampStepsTheCriticallyDampedSpring) {
    // One step of 0.1 s with a smoothing time of 1 from rest at 0 towards 10.
    float v = 0;
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, v, 1, Mathf::Infinity, 0.1f), 0.172636f, 1e-5f);
    EXPECT_NEAR(v, 3.275789f, 1e-5f);
    // The speed limit caps the change the spring sees.
    v = 0;
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, v, 1, 2, 0.1f), 0.034527f, 1e-5f);
    // No time passes: the current value, the velocity kept.
    v = 4;
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, v, 1, Mathf::Infinity, 0), 3);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(Mathf::SmoothDamp(10, 10, v, 1, Mathf::Infinity, 0), 10);
    EXPECT_EQ(v, 4);
}

TEST(Vector3, SmoothDampClampsByLengthAndStopsOnTheTarget) {
    Vector3 v;
    Vector3 p = Vector3::SmoothDamp({}, {10, 0, 0}, v, 1, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(p.x, 0.172636f, 1e-5f);
    EXPECT_NEAR(v.x, 3.275789f, 1e-5f);
    // The speed limit applies to the length of the change, not to each axis.
    v = {};
    p = Vector3::SmoothDamp({}, {6, 8, 0}, v, 1, 2, 0.1f);
    EXPECT_NEAR(p.Magnitude(), 0.034527f, 1e-5f);
    EXPECT_NEAR(p.x / p.y, 0.75f, 1e-4f);
    // Passing the target stops on it; the test is along the line towards the target, so a
    // step that overshoots on one axis only but leads away overall is kept.
    v = {100, 0, 0};
    p = Vector3::SmoothDamp({0, 0, 0}, {1, 0, 0}, v, 1, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(p == Vector3(1, 0, 0));
    EXPECT_TRUE(v == Vector3());
    v = {100, -100, 0};
    p = Vector3::SmoothDamp({0, 0, 0}, {1, 1, 0}, v, 1, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(p.x, 1 + 8.8f * 0.818947f, 1e-4f);
    EXPECT_NEAR(p.y, 1 - 11.2f * 0.818947f, 1e-4f);
    // No time passes: the current value.
    v = {1, 2, 3};
    EXPECT_TRUE(Vector3::SmoothDamp({1, 1, 1}, {5, 5, 5}, v, 1, Mathf::Infinity, 0) ==
                Vector3(1, 1, 1));
    EXPECT_TRUE(v == Vector3(1, 2, 3));
}

TEST(Color, HsvRoundTrip) {
    Color cases[] = {{1, 0, 0}, {0.2f, 0.6f, 0.4f}, {0.5f, 0.5f, 0.5f}, {0.1f, 0.2f, 0.9f}};
    for (Color c : cases) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == c) << h << " " << s << " " << v;
    }
    Color parsed;
    ASSERT_TRUE(Color::TryParseHtml("#FF8000", parsed));
    EXPECT_TRUE(parsed == Color(1, 128 / 255.0f, 0));
    EXPECT_FALSE(Color::TryParseHtml("#GG0000", parsed));
}

TEST(Geometry, RaysPlanesBounds) {
    Plane p(Vector3::up(), Vector3{0, 2, 0});
    float enter;
    ASSERT_TRUE(p.Raycast(Ray({0, 5, 0}, {0, -1, 0}), enter));
    EXPECT_NEAR(enter, 3, 1e-5);
    EXPECT_FALSE(p.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
    Bounds b({0, 0, 0}, {2, 2, 2});
    ASSERT_TRUE(b.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), enter));
    EXPECT_NEAR(enter, 4, 1e-5);
    EXPECT_TRUE(b.Intersects(Bounds({1.5f, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(b.Intersects(Bounds({3, 0, 0}, {1, 1, 1})));
}

TEST(Matrix4x4, TrsInverseRoundTrip) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    Vector3 p{0.5f, -1, 4};
    EXPECT_TRUE(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)) == p);
}
