/*
 * Slices a two-bone limb through SkinnedMeshSliceable and checks that both halves are still
 * skinned correctly. RegisterLimb sets up the template, each test instantiates and places or bends
 * a limb, and CutLimb requests the cut and steps the world to collect the result. The first test
 * compares stored weights, bind poses and bones, then moves a bone to see the vertices follow. The
 * second compares the drawn surfaces in world space, which Posed computes, before and after the
 * cut.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/slicing/SliceFixture.h"
#include "engine/slicing/Sliceable.h"
#include "engine/testing/World.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A limb two units high standing on its "Lower" bone, with an "Upper" bone one unit up (a
// child of the lower one); the upper bone's weight grows from 0 at the foot to 1 at the top.
void RegisterLimb(const std::string& name) {
    auto mesh = std::make_shared<Mesh>(Cylinder(0.5f, 2, 16, 8, [](float y) {
        // A vertex at height 1.3 gets 0.65 on the upper bone and 0.35 on the lower. The clamp
        // keeps rounding at the ends from giving a weight outside 0 to 1.
        float up = std::clamp(y / 2, 0.0f, 1.0f);
        return BoneWeight{{0, 1, 0, 0}, {1 - up, up, 0, 0}};
    }));
    // Each bind pose undoes its bone's rest position: the upper bone stands at y = 1, so its pose
    // moves by -1. In the rest pose the two cancel, and the limb is drawn just as its mesh is
    // stored.
    mesh->bindposes = {Matrix4x4::identity(),
                       Matrix4x4::TRS({0, -1, 0}, Quaternion::identity(), Vector3::one())};
    // The lambda holds its own shared pointer to the mesh, which therefore outlives this function;
    // limbs made from the template share that mesh.
    Templates::Register(name, [mesh](GameObject& root) {
        GameObject& lower = GameObject::Create("Lower", &root.transform());
        GameObject& upper = GameObject::Create("Upper", &lower.transform());
        upper.transform().SetLocalPosition({0, 1, 0});
        auto& skin =
            GameObject::Create("Skin", &root.transform()).AddComponent<SkinnedMeshRenderer>();
        skin.SetSharedMesh(mesh);
        skin.SetSharedMaterial(NamedMaterial("Skin"));
        // The order must match the bone indices in the weights and the order of the bind poses: 0
        // is the lower bone, 1 the upper.
        skin.bones = {&lower.transform(), &upper.transform()};
        root.AddComponent<SkinnedMeshSliceable>();
    });
}

SkinnedMeshRenderer& SkinOf(const GameObject& limb) {
    // Expects a child named "Skin" that carries the renderer, as RegisterLimb builds it; neither
    // lookup is checked.
    return *limb.transform().Find("Skin")->GetComponent<SkinnedMeshRenderer>();
}

float UpperWeight(const BoneWeight& w) {
    float sum = 0;
    // Looks through all four slots, since a cut may leave bone 1 in any of them.
    for (int k = 0; k < 4; ++k)
        if (w.boneIndex[k] == 1) sum += w.weight[k];
    return sum;
}

// The limb's surface as drawn now, in world space.
Mesh Posed(const GameObject& limb) {
    Mesh posed;
    SkinOf(limb).BakeMesh(posed);
    // The baked vertices are relative to the renderer's transform, while the slicing planes are
    // given in world space.
    const Matrix4x4 toWorld = SkinOf(limb).transform().localToWorldMatrix();
    for (Vector3& v : posed.vertices)
        v = toWorld.MultiplyPoint3x4(v);
    return posed;
}

SliceResult CutLimb(World& world, GameObject& limb, const Plane& plane) {
    SliceResult result;
    // The outcome arrives through the callback, which fills the local result by reference during
    // the step below.
    limb.GetComponent<SkinnedMeshSliceable>()->Slice(plane,
                                                     [&](const SliceResult& r) { result = r; });
    world.Step();
    return result;
}

}  // namespace

TEST(SkinnedMeshSliceable, HalvesKeepTheirWeightsAndFollowTheirOwnBones) {
    World world;
    RegisterLimb("SlicingTestLimb");
    GameObject& limb = *Instantiate("SlicingTestLimb");
    // Away from the origin, so a mix-up of world and local space would shift the cut. The plane
    // passes through the limb's axis 1.3 units up.
    limb.transform().SetPosition({1, 0, 2});
    // A copy taken before the cut, for comparing the bind poses afterwards.
    const Mesh original = *SkinOf(limb).sharedMesh();
    const Plane plane({0.2f, 1, 0}, Vector3{1, 1.3f, 2});
    const SliceResult result = CutLimb(world, limb, plane);
    ASSERT_TRUE(result.wasCut);
    ASSERT_EQ(result.meshes.size(), 1u);

    for (const Ref<GameObject>& half : {result.negative, result.positive}) {
        SkinnedMeshRenderer& skin = SkinOf(*half);
        const Mesh& mesh = *skin.sharedMesh();
        EXPECT_EQ(ClosedSurfaceFault(mesh), "");
        ASSERT_EQ(mesh.boneWeights.size(), mesh.vertices.size());
        for (const BoneWeight& w : mesh.boneWeights)
            EXPECT_NEAR(w.Sum(), 1, 1e-5);
        ASSERT_EQ(mesh.bindposes.size(), 2u);
        for (std::size_t b = 0; b < 2; ++b)
            EXPECT_EQ(mesh.bindposes[b].m, original.bindposes[b].m);
        ASSERT_EQ(skin.bones.size(), 2u);
        // The bones are looked up under the half itself: a half still bound to the other half's
        // bones, or to the original's, would fail here.
        ASSERT_EQ(skin.bones[0], half->transform().Find("Lower"));
        ASSERT_EQ(skin.bones[1], half->transform().Find("Lower/Upper"));

        // Moving the half's upper bone carries each vertex by its weight on that bone.
        skin.bones[1]->SetLocalPosition({1, 1, 0});
        Mesh moved;
        skin.BakeMesh(moved);
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            // The stored vertices can stand for the rest pose because bones and bind poses cancel
            // there.
            Vector3 shift = moved.vertices[i] - mesh.vertices[i];
            EXPECT_NEAR(shift.x, UpperWeight(mesh.boneWeights[i]), 1e-4);
            EXPECT_NEAR(shift.y, 0, 1e-4);
        }
    }
    for (const auto* faces : {&result.meshes[0].negativeFaces, &result.meshes[0].positiveFaces}) {
        ASSERT_EQ(faces->size(), 1u);
        const CutFace& face = faces->front();
        ASSERT_EQ(face.boneWeights.size(), face.vertices.size());
        for (const BoneWeight& w : face.boneWeights)
            EXPECT_NEAR(w.Sum(), 1, 1e-5);
    }
}

// Cut while bent: the cut runs where the plane crosses the surface as drawn, and the halves,
// stored in bind space, are drawn back in exactly that place.
TEST(SkinnedMeshSliceable, BentLimbIsCutWhereItIsDrawn) {
    World world;
    RegisterLimb("SlicingTestLimb");
    GameObject& limb = *Instantiate("SlicingTestLimb");
    // Bends the limb at the upper bone, so its drawn shape no longer matches the stored mesh.
    limb.transform().Find("Lower/Upper")->SetLocalRotation(Quaternion::Euler(0, 0, 40));
    // Taken from the bent surface before the cut, because bending by blended bones can change the
    // volume.
    const double volume = Volume(Posed(limb));
    const Plane plane({0.3f, 1, 0.1f}, Vector3{0, 1.25f, 0});
    const SliceResult result = CutLimb(world, limb, plane);
    ASSERT_TRUE(result.wasCut);

    double halves = 0;
    // Pairs each half with the sign that makes its distances from the plane positive.
    for (auto [half, side] : {std::pair{result.negative, -1.0f}, {result.positive, 1.0f}}) {
        SCOPED_TRACE(side);
        const Mesh posed = Posed(*half);
        EXPECT_EQ(ClosedSurfaceFault(posed, 1e-4f), "");
        for (Vector3 v : posed.vertices)
            ASSERT_GE(side * plane.GetDistanceToPoint(v), -1e-4f);
        // The side check above would also pass for a half that stops short of the plane; the cap
        // has to lie on it.
        for (int i : posed.subMeshes.back())
            EXPECT_NEAR(plane.GetDistanceToPoint(posed.vertices[i]), 0, 1e-4);
        halves += Volume(posed);
    }
    // Looser than for unskinned meshes, as the positions pass through bind space and the bones
    // again before they are measured.
    EXPECT_NEAR(halves, volume, 1e-3 * volume);
}
