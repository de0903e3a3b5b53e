/*
 * Renders particles, a trail, a skinned mesh and a mesh with two sub-meshes offscreen and compares
 * pixels of the 64 x 64 frame. A test places a camera at z -5, adds the renderer and takes the
 * picture with Frame(). In the orthographic tests the world origin is at pixel (32, 32) and a unit
 * is 6.4 pixels, so expected positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "ViewKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;
using namespace viewkit;

TEST(EffectsDraw, ParticlesAreCameraFacingQuadsOfTheirSizeAndColour) {
    Offscreen o;
    MakeCamera({0, 0, -5}, Color::black()).orthographic = true;  // 6.4 pixels a unit
    GameObject& go = GameObject::Create("Sparks");
    go.transform().SetPosition({1, 0, 0});      // local space: the particles follow the object
    // The quad spans 32..44.8 across. Had it turned by 60 degrees with its object, its width would
    // halve to 35.2..41.6 and the pixel at 32 would be black.
    go.transform().SetEulerAngles({0, 60, 0});  // the quads still face the camera
    auto& system = go.AddComponent<ParticleSystem>();
    system.main.playOnAwake = false;
    EmitParams params;
    params.position = Vector3::zero();
    params.velocity = Vector3::zero();
    params.startSize = 2;
    params.startColor = Color::green();
    // Long enough for the particle to be still alive when the frame is taken.
    params.startLifetime = 100;
    system.Emit(params, 1);
    const FrameImage& frame = o.Frame();
    EXPECT_PIXEL(frame, 38, 32, Color::green());  // the centre, one unit right
    EXPECT_PIXEL(frame, 32, 32, Color::green());  // a unit from the centre: inside the size 2
    EXPECT_PIXEL(frame, 46, 32, Color::black());
    EXPECT_PIXEL(frame, 20, 32, Color::black());
}

TEST(EffectsDraw, ATrailIsARibbonFromItsStartToItsEndColour) {
    Offscreen o;
    MakeCamera({0, 0, -5}, Color::black()).orthographic = true;
    GameObject& go = GameObject::Create("Trail");
    go.transform().SetPosition({-4, 0, 0});
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.startColor = Color::red();
    trail.endColor = Color::blue();
    trail.startWidth = trail.endWidth = 1;
    // Stores the trail's first point at x -4; the move to x 4 gives the second when the frame is
    // taken. Without this step the trail would have no point at the old place to stretch from.
    o.world.Step();
    go.transform().SetPosition({4, 0, 0});
    const FrameImage& frame = o.Frame();
    ASSERT_EQ(trail.positionCount(), 2);
    // The head (newest, right) is red, the tail (oldest, left) blue.
    EXPECT_GT(frame.At(56, 32).r, 0.8f);
    EXPECT_GT(frame.At(8, 32).b, 0.8f);
    EXPECT_PIXEL(frame, 32, 40, Color::black());  // half a unit wide on each side
}

TEST(EffectsDraw, ASkinnedMeshDrawsAsBaked) {
    Offscreen o;
    MakeCamera({0, 0, -5}, Color::black());
    GameObject& go = GameObject::Create("Skinned");
    go.transform().SetLocalScale({2, 2, 2});
    auto& skinned = go.AddComponent<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>(engine::testing::Box({}, {0.5f, 0.5f, 0.5f}));
    skinned.SetSharedMesh(mesh);
    skinned.SetSharedMaterial(viewkit::Colored(Color::yellow()));
    const FrameImage& frame = o.Frame();
    EXPECT_PIXEL(frame, 32, 32, Color::yellow());
    EXPECT_PIXEL(frame, 36, 32, Color::yellow());  // scaled up twice: beyond the 0.5 box
    EXPECT_PIXEL(frame, 2, 2, Color::black());
}

TEST(EffectsDraw, SubMeshesDrawWithTheirOwnMaterials) {
    Offscreen o;
    MakeCamera({0, 0, -5}, Color::black());
    GameObject& go = MakeBox({0, 0, 0}, viewkit::Colored(Color::red()));
    Mesh& mesh = *go.GetComponent<MeshFilter>()->sharedMesh();
    // The face towards the camera (-Z) moves to a second sub-mesh.
    std::vector<int> front, rest;
    // all may refer to the mesh's own list, so the triangles are copied out before SetTriangles
    // replaces it.
    const auto& all = mesh.GetTriangles(0);
    for (std::size_t i = 0; i < all.size(); i += 3) {
        // Side faces have corners at both depths, so a triangle belongs to the front face when its
        // three z values are all negative.
        bool facing = mesh.vertices[all[i]].z < 0 && mesh.vertices[all[i + 1]].z < 0 &&
                      mesh.vertices[all[i + 2]].z < 0;
        (facing ? front : rest).insert((facing ? front : rest).end(), &all[i], &all[i] + 3);
    }
    mesh.SetTriangles(rest, 0);
    mesh.SetTriangles(front, 1);
    auto cut = viewkit::Colored(Color::green());
    // Emission is added to the base colour: (0, 1, 0) + (0, 0, 0.5) gives the colour expected
    // below.
    cut->SetColor("_EmissionColor", Color(0, 0, 0.5f, 1));
    // Materials go by sub-mesh index: red for the rest, cut for the front face.
    go.GetComponent<MeshRenderer>()->SetSharedMaterials({viewkit::Colored(Color::red()), cut});
    EXPECT_PIXEL(o.Frame(), 32, 32, Color(0, 1, 0.5f, 1));
}
