/*
 * Checks material properties, the copying of materials and meshes on access, renderer bounds in
 * world space, and the baking of skinned meshes. The shared accessors hand out the very object
 * that was assigned, while material() and mesh() swap it for a private copy on first access, so
 * that edits don't reach other users. Bounds and baking start from a unit cube, whose expected
 * sizes and centres can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

std::shared_ptr<Material> Lit(const char* name, Color color) {
    auto m = std::make_shared<Material>("Lit", name);
    // With "_BaseColor" present, color() and SetColor(color) work on that property and not on
    // "_Color".
    m->SetColor("_BaseColor", color);
    return m;
}

// A unit cube's eight corners, centred on the origin.
std::shared_ptr<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    // z varies fastest, so vertex 1 is (-0.5, -0.5, 0.5), which the baking test relies on.
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f})
                mesh->vertices.push_back({x, y, z});
    mesh->RecalculateBounds();
    return mesh;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(Material, PropertiesByKindWithDefaultsAndMainColour) {
    Material m("Lit");
    EXPECT_FALSE(m.HasProperty("_Dimmer"));
    // A missing property reads as zero, black or null and isn't an error.
    EXPECT_EQ(m.GetFloat("_Dimmer"), 0.0f);
    EXPECT_EQ(m.GetColor("_Tint"), Color::black());
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
    m.SetFloat("_Dimmer", 0.5f);
    m.SetInt("_FresnelToggle", 1);
    m.SetVector("_Offset", {1, 2, 3, 4});
    EXPECT_TRUE(m.HasProperty("_Dimmer"));
    EXPECT_TRUE(m.HasProperty("_FresnelToggle"));
    EXPECT_EQ(m.GetInt("_FresnelToggle"), 1);
    EXPECT_EQ(m.GetFloat("_FresnelToggle"), 0.0f);  // kinds are separate
    EXPECT_EQ(m.GetVector("_Offset"), Vector4(1, 2, 3, 4));

    m.SetColor(Color::red());  // no "_BaseColor": the main colour is "_Color"
    EXPECT_EQ(m.GetColor("_Color"), Color::red());
    m.SetColor("_BaseColor", Color::green());
    EXPECT_EQ(m.color(), Color::green());
    // Both colour properties exist by now; only "_BaseColor" is written, so "_Color" stays red.
    m.SetColor(Color::blue());
    EXPECT_EQ(m.GetColor("_BaseColor"), Color::blue());
    EXPECT_EQ(m.GetColor("_Color"), Color::red());

    auto tex = std::make_shared<Texture2D>(1, 1);
    m.SetMainTexture(tex);
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);

    // A copied material has its own property values, so changing the copy leaves 0.5 in the
    // original.
    Material copy(m);
    copy.SetFloat("_Dimmer", 1);
    EXPECT_EQ(m.GetFloat("_Dimmer"), 0.5f);
    Material other("Unlit");
    other.SetFloat("_Own", 2);
    // Copying merges: properties that the source lacks survive, matching ones are overwritten, and
    // the shader stays the same.
    other.CopyPropertiesFromMaterial(m);
    EXPECT_EQ(other.GetFloat("_Own"), 2.0f);
    EXPECT_EQ(other.color(), Color::blue());
    EXPECT_EQ(other.shader, "Unlit");
}

TEST(Renderer, InstanceMaterialsAreOwnCopiesMadeOnFirstAccess) {
    World world;
    auto shared = Lit("Rust", Color::red());
    auto& a = GameObject::Create("A").AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    auto instance = a.material();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->name, "Rust (Instance)");
    // The copy is made once; later calls return the same object.
    EXPECT_EQ(a.material(), instance);
    EXPECT_EQ(a.sharedMaterial(), instance);  // the copy now stands in the slot
    instance->SetColor(Color::green());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(b.sharedMaterial(), shared);

    a.SetSharedMaterial(shared);  // a new shared material: the next access copies again
    EXPECT_EQ(a.sharedMaterial(), shared);
    auto second = a.material();
    EXPECT_NE(second, instance);
    EXPECT_EQ(second->color(), Color::red());

    auto own = Lit("Own", Color::white());
    b.SetMaterial(own);  // given as an instance: used as it is
    EXPECT_EQ(b.material(), own);

    auto clean = Lit("Clean", Color::blue());
    // materials() copies slot by slot and leaves an empty slot null, so indices still match the
    // assigned list.
    b.SetSharedMaterials({shared, clean, nullptr});
    auto all = b.materials();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->name, "Clean (Instance)");
    EXPECT_EQ(all[2], nullptr);
    EXPECT_EQ(b.materials()[0], all[0]);
    // With no material assigned there is nothing to copy, and the result is null.
    EXPECT_EQ(GameObject::Create("Empty").AddComponent<MeshRenderer>().material(), nullptr);
}

TEST(Renderer, WorldBoundsOfMeshAndSkinnedRenderers) {
    World world;
    GameObject& go = GameObject::Create("Box");
    go.transform().SetPosition({10, 0, 0});
    go.transform().SetEulerAngles({0, 90, 0});
    go.transform().SetLocalScale({2, 1, 4});
    auto& renderer = go.AddComponent<MeshRenderer>();
    // Without a mesh the bounds shrink to a point at the object's position.
    Bounds none = renderer.bounds();
    ExpectNear(none.center, {10, 0, 0});
    ExpectNear(none.size(), {0, 0, 0});

    auto& filter = go.AddComponent<MeshFilter>();
    auto cube = Cube();
    filter.SetSharedMesh(cube);
    Bounds b = renderer.bounds();
    ExpectNear(b.center, {10, 0, 0});
    // Scaling the unit cube gives 2 x 1 x 4, and the quarter turn then swaps x and z.
    ExpectNear(b.size(), {4, 1, 2});  // turned a quarter about Y

    auto own = filter.mesh();
    EXPECT_NE(own, cube);
    EXPECT_EQ(own->vertices.size(), 8u);
    EXPECT_EQ(filter.mesh(), own);
    own->vertices.clear();
    EXPECT_EQ(cube->vertices.size(), 8u);
    // Unlike material(), mesh() on an empty filter returns a new mesh and not null.
    EXPECT_NE(GameObject::Create("New").AddComponent<MeshFilter>().mesh(), nullptr);

    GameObject& root = GameObject::Create("Root");
    root.transform().SetPosition({0, 5, 0});
    auto& skinned = GameObject::Create("Skin").AddComponent<SkinnedMeshRenderer>();
    skinned.SetSharedMesh(cube);
    skinned.rootBone = &root.transform();
    // Skinned bounds follow the root bone: the renderer's own object was left at its default
    // position, yet the centre is at y = 5.
    ExpectNear(skinned.bounds().center, {0, 5, 0});
    skinned.SetLocalBounds(Bounds({0, 1, 0}, {2, 2, 2}));
    // The local centre of 1 is added to the root bone's height of 5.
    ExpectNear(skinned.bounds().center, {0, 6, 0});
    ExpectNear(skinned.bounds().size(), {2, 2, 2});
}

TEST(SkinnedMeshRenderer, BakeMeshAppliesBlendShapesBonesAndScale) {
    World world;
    auto mesh = Cube();
    BlendShape stretch{"Stretch", {{100, {}, {}}}};
    // Lifts the four top vertices by 1 at full weight, so the cube grows upwards only.
    for (Vector3 v : mesh->vertices)
        stretch.frames[0].deltaVertices.push_back({0, v.y > 0 ? 1.0f : 0.0f, 0});
    // One shape with two frames: the whole cube shifts by 1 along x at weight 50 and by 3 at
    // weight 100.
    BlendShape steps{"Steps", {{50, {}, {}}, {100, {}, {}}}};
    steps.frames[0].deltaVertices.assign(8, {1, 0, 0});
    steps.frames[1].deltaVertices.assign(8, {3, 0, 0});
    mesh->blendShapes = {stretch, steps};

    GameObject& go = GameObject::Create("Cage");
    go.transform().SetPosition({0, 10, 0});
    go.transform().SetLocalScale({2, 2, 2});
    auto& skin = go.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    EXPECT_EQ(skin.GetBlendShapeWeight(0), 0.0f);

    // The same mesh receives every bake, so each one must replace the previous result completely.
    Mesh baked;
    struct Case {
        float stretch, steps;
        bool useScale;
        Vector3 size, center;
    };
    // Stretch 50 lifts the top from 0.5 to 1, giving height 1.5 and centre 0.25. Stretch 100 with
    // scale gives 2 * 2 = 4 and centre 0.5 * 2 = 1. Steps 75 lies midway between shifts 1 and 3,
    // giving 2. The object's height of 10 doesn't appear, because the result is in its local
    // space.
    const Case cases[] = {
        {0, 0, false, {1, 1, 1}, {0, 0, 0}},
        {50, 0, false, {1, 1.5f, 1}, {0, 0.25f, 0}},
        {100, 0, true, {2, 4, 2}, {0, 1, 0}},
        {0, 25, false, {1, 1, 1}, {0.5f, 0, 0}},  // half way to the first frame
        {0, 75, false, {1, 1, 1}, {2, 0, 0}},     // between the frames
        {0, 150, false, {1, 1, 1}, {3, 0, 0}},    // the last frame holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stretch << " " << c.steps << " " << c.useScale);
        skin.SetBlendShapeWeight(0, c.stretch);
        skin.SetBlendShapeWeight(1, c.steps);
        skin.BakeMesh(baked, c.useScale);
        ExpectNear(baked.bounds.size(), c.size);
        ExpectNear(baked.bounds.center, c.center);
        // The shapes are already worked into the vertices, so the baked mesh carries none.
        EXPECT_TRUE(baked.blendShapes.empty());
    }
    EXPECT_EQ(mesh->vertices[1], Vector3(-0.5f, -0.5f, 0.5f));  // the shared mesh is untouched

    // One bone carrying every vertex: moving it moves the baked mesh.
    skin.SetBlendShapeWeight(0, 0);
    skin.SetBlendShapeWeight(1, 0);
    GameObject& bone = GameObject::Create("Bone");
    bone.transform().SetPosition({0, 10, 0});
    // Unit scale makes the bakes below independent of the useScale choice.
    go.transform().SetLocalScale({1, 1, 1});
    mesh->boneWeights.assign(8, BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}});
    // A bind pose takes vertices from mesh space to bone space as things stand when it is
    // computed. It must be taken after the scale is reset and before the bone moves, or the first
    // bake would not be centred on zero.
    mesh->bindposes = {bone.transform().worldToLocalMatrix() * go.transform().localToWorldMatrix()};
    skin.bones = {&bone.transform()};
    skin.BakeMesh(baked);
    ExpectNear(baked.bounds.center, {0, 0, 0});
    // The bone is now 3 away from its bind pose, and with full weight on it the whole cube follows
    // without changing size.
    bone.transform().SetPosition({3, 10, 0});
    skin.BakeMesh(baked);
    ExpectNear(baked.bounds.center, {3, 0, 0});
    ExpectNear(baked.bounds.size(), {1, 1, 1});

    skin.SetBlendShapeWeight(-1, 5);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "negative blend shape index -1"));
}
