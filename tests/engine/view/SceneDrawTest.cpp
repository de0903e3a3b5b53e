/*
 * Renders small 3D scenes offscreen and checks what camera settings, blending, lighting and
 * spoiled mesh data leave in the frame. A scene is built after its Offscreen, from cameras at z -5
 * and boxes near the origin, which a full-frame camera shows at the centre pixel (32, 32). Several
 * tests that depend on drawing order create their objects in the opposite order, so that creation
 * order cannot pass for sorting.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ViewKit.h"
#include "engine/render/Light.h"

using namespace engine;
using namespace viewkit;

namespace {

// Differs from the black of a frame that no camera has cleared, so finding it proves that the
// camera did its clear.
const Color kBackground{0.1f, 0.2f, 0.3f, 1};

}  // namespace

TEST(SceneDraw, ACubeInFrontOfTheCameraFillsTheCentreAndLeavesTheCorners) {
    for (bool orthographic : {false, true}) {
        Offscreen o;
        Camera& camera = MakeCamera({0, 0, -5}, kBackground);
        camera.orthographic = orthographic;
        // Half the visible height: 4 units over 64 pixels make 16 a unit, so the unit box covers
        // 24..40 in the orthographic pass.
        camera.orthographicSize = 2;
        MakeBox({0, 0, 0}, Colored(Color::red()));
        const FrameImage& frame = o.Frame();
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        EXPECT_PIXEL(frame, 32, 32, Color::red());
        EXPECT_PIXEL(frame, 28, 36, Color::red());
        for (auto [x, y] : {std::pair{1, 1}, {62, 1}, {1, 62}, {62, 62}})
            EXPECT_PIXEL(frame, x, y, kBackground);
    }
}

TEST(SceneDraw, TheCullingMaskLeavesOutLayersItExcludes) {
    struct Case {
        int mask;
        Color centre;
    };
    // The box is on layer 8. The camera clears in all three cases; the mask decides whether the
    // box is drawn over that.
    for (Case c :
         {Case{~(1 << 8), kBackground}, Case{1 << 8, Color::red()}, Case{0, kBackground}}) {
        Offscreen o;
        MakeCamera({0, 0, -5}, kBackground).cullingMask = c.mask;
        MakeBox({0, 0, 0}, Colored(Color::red()), Vector3::one(), 8);
        EXPECT_PIXEL(o.Frame(), 32, 32, c.centre) << "mask " << c.mask;
    }
}

TEST(SceneDraw, CamerasDrawByDepthIntoTheirViewportRects) {
    Offscreen o;
    // Made first but deeper: it draws last, over the right half only.
    Camera& top = MakeCamera({0, 0, -5}, Color::green(), 1);
    // Fractions of the frame, here columns 32..63. The camera's clear has to stay inside them too,
    // or column 10 would be green.
    top.rect = Rect(0.5f, 0, 0.5f, 1);
    MakeCamera({0, 0, -5}, Color::blue(), 0);
    const FrameImage& frame = o.Frame();
    EXPECT_PIXEL(frame, 10, 32, Color::blue());
    EXPECT_PIXEL(frame, 54, 32, Color::green());
}

TEST(SceneDraw, DepthOnlyClearKeepsTheCameraBelow) {
    Offscreen o;
    // Mask 1 is layer 0, so this camera leaves out the box on layer 3 and contributes just its
    // background.
    MakeCamera({0, 0, -5}, kBackground, 0).cullingMask = 1;
    Camera& over = MakeCamera({0, 0, -5}, Color::green(), 1);
    // With the colour kept, this camera's green must not appear anywhere; the corner still shows
    // the first camera's background.
    over.clearFlags = CameraClearFlags::Depth;
    over.cullingMask = 1 << 3;
    MakeBox({0, 0, 0}, Colored(Color::red()), Vector3::one(), 3);
    const FrameImage& frame = o.Frame();
    EXPECT_PIXEL(frame, 32, 32, Color::red());
    EXPECT_PIXEL(frame, 2, 2, kBackground);
}

TEST(SceneDraw, ATransparentQuadBlendsOverAnOpaqueOne) {
    Offscreen o;
    MakeCamera({0, 0, -5}, kBackground);
    // The transparent one is made first and is nearer: it must still draw after the opaque.
    MakeBox({0, 0, -1}, Colored({0, 0, 1, 0.5f}), {1, 1, 0.01f});
    MakeBox({0, 0, 0}, Colored(Color::red()), {3, 3, 0.01f});
    const FrameImage& frame = o.Frame();
    // Half blue over red. Drawn in creation order, the blue would have mixed with the background
    // instead.
    EXPECT_PIXEL(frame, 32, 32, Color(0.5f, 0, 0.5f, 1));
    EXPECT_PIXEL(frame, 18, 32, Color::red());
}

TEST(SceneDraw, TransparentMeshesBlendBackToFront) {
    Offscreen o;
    MakeCamera({0, 0, -5}, Color::black());
    // Blending in creation order, red before green, would give (0.25, 0.5, 0).
    MakeBox({0, 0, -1}, Colored({1, 0, 0, 0.5f}), {1, 1, 0.01f});  // near, red
    MakeBox({0, 0, 0}, Colored({0, 1, 0, 0.5f}), {1, 1, 0.01f});   // far, green
    // Far first: green over black gives 0.5 green, then red over that gives (0.5, 0.25, 0).
    EXPECT_PIXEL(o.Frame(), 32, 32, Color(0.5f, 0.25f, 0, 1));
}

TEST(SceneDraw, ADirectionalLightShadesLitMaterialsButNotUnlitOnes) {
    Offscreen o;
    MakeCamera({0, 0, -5}, kBackground);
    GameObject& sun = GameObject::Create("Sun");
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    sun.transform().SetForward({0, 0, 1});  // straight onto the faces the camera sees
    GameObject& lit = MakeBox({-1, 0, 0}, Colored(Color::white(), "Standard"), {0.8f, 0.8f, 0.8f});
    // Grey rather than white, because light added to white would be lost in saturation.
    MakeBox({1, 0, 0}, Colored(Color(0.5f, 0.5f, 0.5f, 1)), {0.8f, 0.8f, 0.8f});
    const FrameImage& frame = o.Frame();
    EXPECT_PIXEL(frame, 48, 32, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_PIXEL(frame, 16, 32, Color::white());  // 1.0 diffuse + 0.3 ambient saturates
    sun.transform().SetForward({1, 0, 0});        // grazing: only the ambient share is left
    EXPECT_PIXEL(o.Frame(), 16, 32, Color(0.3f, 0.3f, 0.3f, 1));
    (void)lit;
}

TEST(SceneDraw, AMeshWithBadDataIsSkippedWithOneWarning) {
    struct Case {
        const char* name;
        void (*spoil)(Mesh&);
    };
    const Case cases[] = {
        {"nan vertex", [](Mesh& m) { m.vertices[0].x = std::numeric_limits<float>::quiet_NaN(); }},
        {"index out of range", [](Mesh& m) { m.subMeshes[0][0] = 100000; }},
        {"negative index", [](Mesh& m) { m.subMeshes[0][1] = -3; }},
    };
    for (const Case& c : cases) {
        Offscreen o;
        MakeCamera({0, 0, -5}, kBackground);
        GameObject& bad = MakeBox({0, 0, 0}, Colored(Color::red()));
        // The green box is made after this and still draws, so the damage stays with the first
        // box's mesh and does not stop the rest of the frame.
        c.spoil(*bad.GetComponent<MeshFilter>()->sharedMesh());
        MakeBox({1.5f, 0, 0}, Colored(Color::green()), {0.5f, 0.5f, 0.5f});
        // Two frames are drawn and one warning is expected, so a mesh that is skipped again must
        // not be reported again.
        o.Frame();
        const FrameImage& frame = o.Frame();
        EXPECT_PIXEL(frame, 32, 32, kBackground) << c.name;
        EXPECT_PIXEL(frame, 50, 32, Color::green()) << c.name;
        EXPECT_EQ(o.world.CountLogs(LogType::Warning, "is not drawn"), 1) << c.name;
    }
}
