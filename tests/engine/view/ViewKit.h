/*
 * Builds small scenes, draws them offscreen and compares single pixels with expected colours. A
 * test opens an Offscreen, fills its world through the camera, material and box builders, then
 * calls Frame, which steps the world and returns the captured image. EXPECT_PIXEL reads that
 * image, compares colours through Near and prints both through Describe on a mismatch.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/view/View.h"
#include "tests/engine/slicing/MeshBuilders.h"

// Builders and checks for the view's pixel tests: small offscreen frames on the software
// rasteriser.
namespace viewkit {

using namespace engine;

// A fresh world with an offscreen view of `width` x `height` pixels.
struct Offscreen {
    // Declared before the view, so the world is built first and the view is destroyed while the
    // world still exists.
    engine::testing::World world;
    std::unique_ptr<View> view;

    explicit Offscreen(int width = 64, int height = 64) {
        std::string error;
        view = View::OpenOffscreen(width, height, error);
        // A non-fatal failure: the test goes on with a null view, and Frame then hands back an
        // empty image.
        if (!view) ADD_FAILURE() << "no offscreen view: " << error;
    }
    // Steps a frame and draws it.
    const FrameImage& Frame() {
        world.Step();
        // Static, so the reference returned without a view stays valid after the call.
        static const FrameImage none;
        return view ? view->Capture() : none;
    }
};

// A camera at `position` looking along +Z, clearing to `background`.
inline Camera& MakeCamera(Vector3 position, Color background, float depth = 0) {
    GameObject& go = GameObject::Create("Camera");
    go.transform().SetPosition(position);
    Camera& camera = go.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = background;
    camera.depth = depth;
    return camera;
}

inline std::shared_ptr<Material> Colored(Color color, std::string shader = "Unlit/Color") {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetColor(color);
    return material;
}

// A box of `size` at `position` drawn with `material`.
inline GameObject& MakeBox(Vector3 position, std::shared_ptr<Material> material,
                           Vector3 size = Vector3::one(), int layer = 0) {
    GameObject& go = GameObject::Create("Box");
    go.layer = layer;
    go.transform().SetPosition(position);
    auto mesh = std::make_shared<Mesh>(engine::testing::Box({}, size));
    mesh->RecalculateBounds();
    go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    go.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

// Alpha is not compared. The default tolerance allows about 5 of 255 steps per channel: 5/255 is
// 0.0196 and passes, 6/255 is 0.0235 and fails.
inline bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

// A failing check evaluates the arguments again for its message, so they must have no side
// effects.
#define EXPECT_PIXEL(frame, x, y, color)                                                       \
    EXPECT_TRUE(::viewkit::Near((frame).At(x, y), color))                                      \
        << "pixel (" << (x) << ", " << (y) << ") is " << ::viewkit::Describe((frame).At(x, y)) \
        << ", expected " << ::viewkit::Describe(color)

}  // namespace viewkit
