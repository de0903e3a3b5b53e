#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/slicing/MeshBuilders.h"
#include "engine/testing/World.h"
#include "game/saber/SliceKnife.h"
#include "game/slice/SliceTestObjects.h"
#include "game/slice/damage/RagdollSliceableBase.h"

using engine::Vector3;
using engine::testing::World;
using Orvo::Game::SliceableCharacter;

namespace {

constexpr const char* kBlood = "BloodTestSplat";

void RegisterBlood() {
    engine::Templates::Register(kBlood, [](engine::GameObject& root) {
        root.name = "Blood";
        root.transform().SetLocalScale({1, 2, 3});
    });
}

// A character whose finished-cut step a test can call with a result it made.
class BloodProbe : public SliceableCharacter {
public:
    using SliceableCharacter::OnSliceFinished;
};

// The copies of the blood template directly under `parent`.
std::vector<engine::Transform*> BloodUnder(const engine::Transform& parent) {
    std::vector<engine::Transform*> found;
    for (int i = 0; i < parent.childCount(); ++i)
        if (parent.GetChild(i)->gameObject().name == "Blood") found.push_back(parent.GetChild(i));
    return found;
}

engine::CutFace Face(std::vector<Vector3> vertices, Vector3 normal,
                     std::vector<engine::BoneWeight> weights = {}) {
    engine::CutFace face;
    face.normals.assign(vertices.size(), normal);
    face.vertices = std::move(vertices);
    face.boneWeights = std::move(weights);
    return face;
}

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR((a - b).Magnitude(), 0, 1e-4f) << a.x << " " << a.y << " " << a.z;
}

// A limb two units high: bone "Lower" at its foot and "Upper" one unit up, the upper bone's
// weight growing from 0 at the foot to 1 at the top; it bleeds.
void RegisterBleedingLimb(const std::string& name) {
    auto mesh =
        std::make_shared<engine::Mesh>(engine::testing::Cylinder(0.5f, 2, 16, 8, [](float y) {
            const float up = std::clamp(y / 2, 0.0f, 1.0f);
            return engine::BoneWeight{{0, 1, 0, 0}, {1 - up, up, 0, 0}};
        }));
    mesh->bindposes = {
        engine::Matrix4x4::identity(),
        engine::Matrix4x4::TRS({0, -1, 0}, engine::Quaternion::identity(), Vector3::one())};
    engine::Templates::Register(name, [mesh](engine::GameObject& root) {
        engine::GameObject& lower = engine::GameObject::Create("Lower", &root.transform());
        engine::GameObject& upper = engine::GameObject::Create("Upper", &lower.transform());
        upper.transform().SetLocalPosition({0, 1, 0});
        auto& skin = engine::GameObject::Create("Skin", &root.transform())
                         .AddComponent<engine::SkinnedMeshRenderer>();
        skin.SetSharedMesh(mesh);
        skin.bones = {&lower.transform(), &upper.transform()};
        auto& character = root.AddComponent<SliceableCharacter>();
        character.bloodTemplate = kBlood;
        character.templateDirection = {0, 0, 1};
        character._convertToRagdoll = false;
    });
}

}  // namespace

// Where the blood of one cut face goes, by the renderer of its side.
TEST(SliceableCharacterBlood, EachFaceBleedsUnderItsRendererOrHeaviestBone) {
    World world;
    RegisterBlood();
    engine::GameObject& body = engine::GameObject::Create("Body");
    body.transform().SetLocalScale({2, 2, 4});
    auto& probe = body.AddComponent<BloodProbe>();
    probe.bloodTemplate = kBlood;
    probe.templateDirection = {0, 0, 1};
    probe._alignPrefSize = true;

    engine::GameObject& plain = engine::GameObject::Create("Plain", &body.transform());
    auto& mesh = plain.AddComponent<engine::MeshRenderer>();
    engine::GameObject& skinned = engine::GameObject::Create("Skinned", &body.transform());
    auto& skin = skinned.AddComponent<engine::SkinnedMeshRenderer>();
    auto bound = std::make_shared<engine::Mesh>();
    std::vector<engine::Transform*> bones;
    for (int i = 0; i < 3; ++i) {
        bones.push_back(
            &engine::GameObject::Create("Bone" + std::to_string(i), &body.transform()).transform());
        skin.bones.emplace_back(bones.back());
        bound->bindposes.push_back(engine::Matrix4x4::TRS(
            {0, 0, -static_cast<float>(i + 1)}, engine::Quaternion::identity(), Vector3::one()));
    }
    skin.SetSharedMesh(bound);
    auto& trail = engine::GameObject::Create("Trail", &body.transform())
                      .AddComponent<engine::TrailRenderer>();

    using W = engine::BoneWeight;
    engine::SliceResult result;
    result.wasCut = true;
    engine::SlicedMesh plainCut;
    plainCut.negativeRenderer = &mesh;
    plainCut.positiveRenderer = &trail;  // neither mesh nor skin: no blood
    plainCut.negativeFaces = {Face({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {2, 0, 2}}, {0, 1, 0})};
    plainCut.positiveFaces = {Face({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, -1})};
    engine::SlicedMesh skinCut;
    skinCut.negativeRenderer = &skin;
    skinCut.positiveRenderer = &skin;
    // Summed weights 1.1 on bone 2 against 0.9 on bone 1; then a tie of bone 2 and bone 1.
    skinCut.negativeFaces = {
        Face({{0, 1, 0}, {0, 3, 0}}, {1, 0, 0},
             {W{{2, 1, 0, 0}, {0.6f, 0.4f, 0, 0}}, W{{1, 2, 0, 0}, {0.5f, 0.5f, 0, 0}}})};
    skinCut.positiveFaces = {
        Face({{4, 0, 0}}, {-1, 0, 0}, {W{{2, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}}),
        Face({{4, 0, 0}}, {-1, 0, 0}, {W{{7, 9, 0, 0}, {1, 1, 0, 0}}}),  // no such bones
    };
    result.meshes = {plainCut, skinCut};
    probe.OnSliceFinished(result);

    const std::vector<engine::Transform*> onPlain = BloodUnder(plain.transform());
    ASSERT_EQ(onPlain.size(), 1u);
    ExpectNear(onPlain[0]->localPosition(), {1, 0, 1});
    ExpectNear(onPlain[0]->localRotation() * Vector3{0, 0, 1}, {0, 1, 0});
    // The template's scale over the parent's world scale.
    ExpectNear(onPlain[0]->localScale(), {0.5f, 1, 0.75f});
    EXPECT_TRUE(BloodUnder(trail.transform()).empty());
    EXPECT_TRUE(BloodUnder(*bones[0]).empty());

    const std::vector<engine::Transform*> onHeaviest = BloodUnder(*bones[2]);
    ASSERT_EQ(onHeaviest.size(), 1u);
    ExpectNear(onHeaviest[0]->localPosition(), {0, 2, -3});  // through bone 2's bind pose
    ExpectNear(onHeaviest[0]->localRotation() * Vector3{0, 0, 1}, {1, 0, 0});
    const std::vector<engine::Transform*> onFirstOfTie = BloodUnder(*bones[1]);
    ASSERT_EQ(onFirstOfTie.size(), 1u);
    ExpectNear(onFirstOfTie[0]->localPosition(), {4, 0, -2});
    ExpectNear(onFirstOfTie[0]->localRotation() * Vector3{0, 0, 1}, {-1, 0, 0});

    // Without a template nothing bleeds.
    probe.bloodTemplate.clear();
    probe.OnSliceFinished(result);
    EXPECT_EQ(BloodUnder(plain.transform()).size(), 1u);
}

// A real cut: both halves bleed at the cut under the bone that carries most of the cut's
// weight, placed in that bone's space.
TEST(SliceableCharacterBlood, ACutLimbBleedsOnBothHalvesUnderTheBoneNearestTheCut) {
    struct Case {
        float height;
        const char* bone;
        float local;  // the blood's height in the bone's space
    };
    for (const Case& c : {Case{0.6f, "Lower", 0.6f}, Case{1.4f, "Lower/Upper", 0.4f}}) {
        SCOPED_TRACE(c.height);
        World world;
        RegisterBlood();
        RegisterBleedingLimb("BloodTestLimb");
        engine::GameObject& limb = *engine::Instantiate("BloodTestLimb");
        engine::SliceResult result;
        limb.GetComponent<SliceableCharacter>()->Slice(
            engine::Plane({0, 1, 0}, Vector3{0, c.height, 0}), 0,
            [&](const engine::SliceResult& r) { result = r; });
        world.Step();
        ASSERT_TRUE(result.wasCut);
        for (const engine::Ref<engine::GameObject>& half : {result.negative, result.positive}) {
            const std::vector<engine::Transform*> blood =
                BloodUnder(*half->transform().Find(c.bone));
            ASSERT_EQ(blood.size(), 1u);
            const Vector3 at = blood[0]->localPosition();
            EXPECT_NEAR(at.y, c.local, 1e-4f);
            EXPECT_NEAR(Vector3(at.x, 0, at.z).Magnitude(), 0, 0.05f);
            // The template's forward points out of its half's cut face.
            const float out = half == result.negative ? 1.0f : -1.0f;
            ExpectNear(blood[0]->localRotation() * Vector3{0, 0, 1}, {0, out, 0});
        }
    }
}

TEST(SliceKnife, ADebugPlaneMarksEachCutPlaneWithoutACollider) {
    World world;
    Orvo::Game::DamageableSliceable& target = slicetest::MakeTarget({0, 0, 2});
    auto& knife = slicetest::MakeKnife({0, 0.5f, 0});
    world.Step();
    knife.transform().SetPosition({1, 0.5f, 0});
    world.Step();
    knife.GetSlicePlane(*target.Sliceable());
    EXPECT_EQ(engine::GameObject::Find("Plane"), nullptr);  // off by default
    knife.debugSlicePlane = true;
    const Orvo::Game::SliceData data = knife.GetSlicePlane(*target.Sliceable());
    engine::GameObject* shown = engine::GameObject::Find("Plane");
    ASSERT_NE(shown, nullptr);
    // At the blade's point nearest the target, its up along the cut normal, a quarter size.
    ExpectNear(shown->transform().position(), {1, 0, 0});
    ExpectNear(shown->transform().rotation() * Vector3::up(), data.slicePlane.normal);
    ExpectNear(shown->transform().localScale(), {0.25f, 0.25f, 0.25f});
    EXPECT_NE(shown->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(shown->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_EQ(shown->GetComponent<engine::Collider>(), nullptr);
}

namespace {

// A half as the cut leaves it: its own character piece, a root collider and animator, and a
// limb with a kinematic body and a trigger collider.
struct RagdollHalf {
    engine::GameObject* root = nullptr;
    engine::Rigidbody* limb = nullptr;
    engine::Collider* limbCollider = nullptr;

    explicit RagdollHalf(const char* name) {
        root = &engine::GameObject::Create(name);
        root->AddComponent<BloodProbe>();
        root->AddComponent<engine::BoxCollider>();
        root->AddComponent<engine::Animator>();
        engine::GameObject& child = engine::GameObject::Create("Limb", &root->transform());
        child.transform().SetPosition({0, 50, 0});
        limbCollider = &child.AddComponent<engine::BoxCollider>();
        limbCollider->SetIsTrigger(true);
        limb = &child.AddComponent<engine::Rigidbody>();
        limb->SetIsKinematic(true);
        limb->SetUseGravity(false);
        limb->SetMaxDepenetrationVelocity(5);
        limb->SetVelocity({1, 2, 3});
    }
};

}  // namespace

// The first cut turns both halves into ragdolls whose bodies push apart slowly for a second of
// game time, also when the cut body is gone; a later cut converts nothing.
TEST(SliceableCharacterRagdoll, TheFirstCutMakesRagdollsThatSettleForASecondOfGameTime) {
    World world;
    engine::GameObject& body = engine::GameObject::Create("Body");
    auto& probe = body.AddComponent<BloodProbe>();
    RagdollHalf left("Left"), right("Right");
    engine::SliceResult result;
    result.wasCut = true;
    result.negative = left.root;
    result.positive = right.root;
    probe.OnSliceFinished(result);
    engine::Destroy(&body);
    world.Step();
    for (RagdollHalf* half : {&left, &right}) {
        EXPECT_EQ(half->root->GetComponent<engine::Animator>(), nullptr);
        EXPECT_EQ(half->root->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_FALSE(half->limbCollider->isTrigger());
        EXPECT_FALSE(half->limb->isKinematic());
        EXPECT_EQ(half->limb->maxDepenetrationVelocity(), 0.1f);
        EXPECT_TRUE(half->root->GetComponent<SliceableCharacter>()->IsDead());
    }
    engine::Time::SetTimeScale(0);  // game time holds the limit
    world.Seconds(2);
    EXPECT_EQ(left.limb->maxDepenetrationVelocity(), 0.1f);
    engine::Time::SetTimeScale(1);
    world.Seconds(0.8f);
    EXPECT_EQ(left.limb->maxDepenetrationVelocity(), 0.1f);
    world.Seconds(0.3f);
    EXPECT_EQ(left.limb->maxDepenetrationVelocity(), 5.0f);
    EXPECT_EQ(right.limb->maxDepenetrationVelocity(), 5.0f);

    // A dead piece cut again stays as it is.
    RagdollHalf again("Again");
    engine::SliceResult second;
    second.wasCut = true;
    second.negative = again.root;
    left.root->GetComponent<BloodProbe>()->OnSliceFinished(second);
    world.Step();
    EXPECT_TRUE(again.limb->isKinematic());
    EXPECT_TRUE(again.limbCollider->isTrigger());
}
