/*
 * Checks camera projection, view rays, frustum planes and the choice of main camera, along with
 * the global screen settings, mostly against numbers worked out by hand. Screen points are in
 * pixels with depth in z, and viewport points run from 0 to 1 across the view. Screen and
 * Application settings are shared by the whole process, and a new World puts them back to their
 * defaults. Each test therefore makes its World before it touches anything else.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Camera& MakeCamera(const char* name, Vector3 position = {}, Vector3 euler = {}) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    return go.AddComponent<Camera>();
}

}  // namespace

TEST(Camera, ProjectionRoundTripsForPerspectiveOrthographicAndTargets) {
    World world;
    struct Case {
        const char* name;
        Vector3 position, euler;
        bool orthographic;
        int targetWidth;  // 0: the screen
    };
    const Case cases[] = {
        {"identity", {}, {}, false, 0},
        {"moved and turned", {3, -2, 7}, {20, 135, 10}, false, 0},
        {"orthographic", {1, 2, 3}, {0, 90, 0}, true, 0},
        {"into a texture", {0, 5, -10}, {30, 0, 0}, false, 256},
    };
    // These are in the camera's local space, so z is the depth to expect on screen however the
    // camera is placed or turned.
    const Vector3 points[] = {{0, 0, 5}, {1.5f, -2, 12}, {-4, 3, 40}, {10, 10, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& cam = MakeCamera(c.name, c.position, c.euler);
        cam.orthographic = c.orthographic;
        // A 256 x 128 target gives an aspect of 2 instead of the portrait screen's, so both
        // directions must use the target's size.
        if (c.targetWidth) cam.targetTexture = std::make_shared<RenderTexture>(c.targetWidth, 128);
        for (Vector3 local : points) {
            Vector3 world = cam.transform().TransformPoint(local);
            Vector3 screen = cam.WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f);  // depth along the camera's forward
            // Going there and back adds up rounding error, hence the wider tolerance.
            ExpectNear(cam.ScreenToWorldPoint(screen), world, 2e-3f);
            ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(world)), world, 2e-3f);
        }
    }
}

TEST(Camera, KnownProjectionsOnTheScreen) {
    World world;
    Screen::SetResolution(1000, 500, true);
    Camera& cam = MakeCamera("Main");
    cam.fieldOfView = 90;  // at depth d the view is 2d high and 4d wide
    ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {500, 250, 10});
    // At depth 10 the half height is 10 and the half width 20, so this point is the top right
    // corner.
    ExpectNear(cam.WorldToScreenPoint({20, 10, 10}), {1000, 500, 10});
    ExpectNear(cam.WorldToViewportPoint({-20, -10, 10}), {0, 0, 10});
    // Pixel (0, 500) is the top left corner. At depth 2 the view is 4 high and 8 wide, which gives
    // x = -4 and y = 2.
    ExpectNear(cam.ScreenToWorldPoint({0, 500, 2}), {-4, 2, 2});

    cam.orthographic = true;
    cam.orthographicSize = 5;  // 10 high, 20 wide, whatever the depth
    ExpectNear(cam.WorldToScreenPoint({10, 5, 3}), {1000, 500, 3});
    // Both pixels lie a quarter of the way across: -10 + 0.25 * 20 = -5 and -5 + 0.25 * 10 = -2.5.
    ExpectNear(cam.ScreenToWorldPoint({250, 125, 7}), {-5, -2.5f, 7});
}

TEST(Camera, RaysStartOnTheNearPlaneAndCentreRayIsForward) {
    World world;
    Camera& cam = MakeCamera("Main", {1, 2, 3}, {0, 90, 0});
    // The z of 0 isn't taken as a depth: the ray still starts on the near plane.
    Vector3 centre{Screen::width() / 2.0f, Screen::height() / 2.0f, 0};
    Ray ray = cam.ScreenPointToRay(centre);
    ExpectNear(ray.direction, cam.transform().forward());
    // 0.3 is the near plane's default distance. Along the centre ray, the distance travelled
    // equals the depth.
    ExpectNear(ray.origin, cam.transform().position() + cam.transform().forward() * 0.3f);

    // A corner ray passes through the corner of the view at every depth.
    Ray corner = cam.ScreenPointToRay({0, 0, 0});
    Vector3 farCorner = cam.ScreenToWorldPoint({0, 0, 50});
    Vector3 along = (farCorner - corner.origin).Normalized();
    ExpectNear(along, corner.direction);

    cam.orthographic = true;
    // Orthographic rays all run along forward, so the viewport position moves the origin and
    // leaves the direction alone.
    Ray side = cam.ViewportPointToRay({0, 1, 0});
    ExpectNear(side.direction, cam.transform().forward());
    ExpectNear(side.origin, cam.ViewportToWorldPoint({0, 1, 0.3f}));
}

TEST(Camera, AspectFollowsTheTargetUnlessSet) {
    World world;
    Camera& cam = MakeCamera("Cam");
    EXPECT_FLOAT_EQ(cam.aspect(), 1080.0f / 1920.0f);
    Screen::SetResolution(1920, 1080, false);
    EXPECT_FLOAT_EQ(cam.aspect(), 1920.0f / 1080.0f);
    // A render target takes precedence over the screen: 512 / 256 = 2.
    cam.targetTexture = std::make_shared<RenderTexture>(512, 256);
    EXPECT_EQ(cam.pixelWidth(), 512);
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    cam.SetAspect(0.5f);
    cam.targetTexture = nullptr;
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5f);  // a copy, not a link to the target
    // Ends the fixed aspect. The target was removed above, so the aspect follows the screen again.
    cam.ResetAspect();
    EXPECT_FLOAT_EQ(cam.aspect(), 1920.0f / 1080.0f);
}

TEST(Camera, FrustumPlanesFaceInwardsInEngineOrder) {
    World world;
    Camera& cam = MakeCamera("Main", {0, 1, -5}, {10, 30, 0});
    cam.farClipPlane = 100;
    auto planes = cam.CalculateFrustumPlanes();
    const Transform& t = cam.transform();
    // Plane normals point into the view, so a negative distance to a single plane is enough to put
    // a point outside.
    auto inside = [&](Vector3 local) {
        for (const Plane& p : planes)
            if (p.GetDistanceToPoint(t.TransformPoint(local)) < 0) return false;
        return true;
    };
    EXPECT_TRUE(inside({0, 0, 1}));
    EXPECT_TRUE(inside({0, 0, 99}));
    EXPECT_FALSE(inside({0, 0, 0.1f}));  // before the near plane
    EXPECT_FALSE(inside({0, 0, 101}));   // beyond the far plane
    // At depth 10 a height of 20 lies outside for any vertical field of view below about 127
    // degrees (2 * atan(2)).
    EXPECT_FALSE(inside({0, 20, 10}));   // above the top
    // Left, right, bottom, top, near, far.
    const Vector3 toward[] = {t.right(), -t.right(), t.up(), -t.up(), t.forward(), -t.forward()};
    // Side planes tilt with the field of view, so their normals only lean towards these
    // directions. The dot product is therefore tested for its sign and a small margin, not for 1.
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(Vector3::Dot(planes[i].normal, toward[i]), 0.1f) << "plane " << i;
    // The camera sits behind the near plane, which makes this distance negative, while it is on
    // the inner side of the far plane.
    EXPECT_NEAR(planes[4].GetDistanceToPoint(t.position()), -cam.nearClipPlane, 1e-4f);
    EXPECT_NEAR(planes[5].GetDistanceToPoint(t.position()), cam.farClipPlane, 1e-2f);
}

TEST(Camera, MainIsTheDeepestEnabledTaggedCameraOnAnActiveObject) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = MakeCamera("Untagged");
    // Highest depth of all, yet without the tag it can't become the main camera.
    untagged.depth = 50;
    Camera& first = MakeCamera("First");
    first.gameObject().tag = "MainCamera";
    Camera& tie = MakeCamera("Tie");
    tie.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &first);  // equal depth: the earliest made

    Camera& deep = MakeCamera("Deep");
    deep.gameObject().tag = "MainCamera";
    deep.depth = 5;
    EXPECT_EQ(Camera::main(), &deep);
    // Disabling the component and deactivating its object each take the camera out of the running,
    // so both are tried separately.
    deep.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    deep.SetEnabled(true);
    deep.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);

    tie.depth = -1;
    // Lists cameras by ascending depth whatever their tag: Tie at -1, First at the default,
    // Untagged at 50. Deep is missing because its object is inactive.
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &tie);
    EXPECT_EQ(all[1], &first);
    EXPECT_EQ(all[2], &untagged);
}

TEST(Screen, SettingsChangeAndAFreshEngineStartsFromTheDefaults) {
    {
        // This World ends with the block, so the one made below starts from a fresh engine.
        World world;
        EXPECT_EQ(Screen::width(), 1080);
        EXPECT_EQ(Screen::height(), 1920);
        EXPECT_EQ(Screen::currentResolution().refreshRate, 60);
        EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
        EXPECT_EQ(Application::targetFrameRate(), -1);

        Screen::SetSafeArea(Rect(0, 100, 1080, 1700));
        Screen::SetResolution(720, 1280, false, 30);
        EXPECT_EQ(Screen::width(), 720);
        EXPECT_EQ(Screen::currentResolution(), (Resolution{720, 1280, 30}));
        EXPECT_FALSE(Screen::fullScreen());
        // Changing the resolution discards the safe area set above and makes it the whole new
        // screen.
        EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1280));
        Screen::SetResolution(640, 960, true);  // 0 keeps the refresh rate
        EXPECT_EQ(Screen::currentResolution().refreshRate, 30);

        // A size with a zero side is refused: it logs an error and the previous resolution stays.
        Screen::SetResolution(0, 100, true);
        EXPECT_TRUE(world.ExpectLog(LogType::Error, "0 x 100 is not a screen size"));
        EXPECT_EQ(Screen::width(), 640);

        // These settings are changed just so that the second World has something to reset.
        Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
        Screen::SetDpi(320);
        Screen::SetResolutions({{640, 960, 30}, {1280, 1920, 60}});
        Application::SetTargetFrameRate(120);
    }
    World world;
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::dpi(), 420);
    EXPECT_EQ(Screen::resolutions().size(), 1u);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(Application::targetFrameRate(), -1);
}
