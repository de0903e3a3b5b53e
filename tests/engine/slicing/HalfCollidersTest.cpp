/*
 * Cuts crates with different colliders and checks the convex mesh colliders given to the two
 * halves. CrateOnTheGround builds the scene, Slice is asked for a cut, and the result arrives
 * through a callback by the time the World has stepped. One test then lets physics run to see that
 * the halves stay at rest. The other compares hull vertices with the cutting plane for several
 * collider kinds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SliceFixture.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A unit crate drawn with a cube mesh, with a collider of some kind, a body and a sliceable,
// standing on a static ground whose top is at y = 0.
GameObject& CrateOnTheGround(const std::string& kind,
                             const std::function<void(GameObject&)>& collider) {
    // Centred at y = -0.5 with a height of 1, which puts the top at 0. The crate, half a unit
    // above that, then stands exactly on it.
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    auto mesh = std::make_shared<Mesh>(Box());
    // The kind is part of the name so that the crates of different cases are registered as
    // separate templates.
    const std::string name = "HalfCollidersTest" + kind;
    Templates::Register(name, [mesh, collider](GameObject& root) {
        root.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        root.AddComponent<MeshRenderer>().SetSharedMaterial(NamedMaterial("Crate"));
        collider(root);
        root.AddComponent<Rigidbody>();
        root.AddComponent<MeshSliceable>();
    });
    GameObject& crate = *Instantiate(name);
    crate.transform().SetPosition({0, 0.5f, 0});
    return crate;
}

// Expects the half to be alive and to have a Rigidbody; neither is checked.
float Speed(const Ref<GameObject>& half) {
    return half->GetComponent<Rigidbody>()->velocity().Magnitude();
}

}  // namespace

TEST(HalfColliders, TheTopOfACutCrateRestsOnItsOwnShape) {
    World world;
    GameObject& crate =
        CrateOnTheGround("Box", [](GameObject& go) { go.AddComponent<BoxCollider>(); });
    // Lets the crate settle first, so that any later motion comes from the cut.
    world.Seconds(0.5f);
    SliceResult result;
    // The crate reaches from y = 0 to 1, so the lower piece is 0.7 high and the upper one 0.3. The
    // callback writes to a local by reference, which therefore has to outlive the step below.
    crate.GetComponent<MeshSliceable>()->Slice(Plane(Vector3::up(), Vector3{0, 0.7f, 0}),
                                               [&](const SliceResult& r) { result = r; });
    world.Step();
    ASSERT_TRUE(result.wasCut);
    for (const Ref<GameObject>& half : {result.negative, result.positive}) {
        EXPECT_EQ(half->GetComponent<BoxCollider>(), nullptr);
        ASSERT_NE(half->GetComponent<MeshCollider>(), nullptr);
    }
    const Bounds below = result.negative->GetComponent<MeshCollider>()->bounds();
    const Bounds above = result.positive->GetComponent<MeshCollider>()->bounds();
    // Each hull is pulled back from the cut by convexMargin, leaving a gap of twice that between
    // them, so they do not start in overlap. The outer face at y = 1 is not moved.
    EXPECT_NEAR(below.max().y, 0.7f - MeshCollider::convexMargin, 1e-4f);
    EXPECT_NEAR(above.min().y, 0.7f + MeshCollider::convexMargin, 1e-4f);
    EXPECT_NEAR(above.max().y, 1.0f, 1e-4f);

    // Nothing pushes the halves apart: they stay where the cut left them.
    world.Seconds(0.1f);
    EXPECT_LT(Speed(result.negative), 0.1f);
    // The looser limit leaves room for the upper half to drop across the gap onto the lower one.
    EXPECT_LT(Speed(result.positive), 0.3f);
    world.Seconds(2);
    for (const Ref<GameObject>& half : {result.negative, result.positive}) {
        // Both halves keep the crate's original pivot at (0, 0.5, 0) rather than moving it to
        // their own centre, so one expected position serves for both.
        EXPECT_LT(Vector3::Distance(half->transform().position(), {0, 0.5f, 0}), 0.03f);
        EXPECT_LT(Quaternion::Angle(half->transform().rotation(), Quaternion::identity()), 2.0f);
    }
    EXPECT_NEAR(result.positive->GetComponent<MeshCollider>()->bounds().min().y, 0.7f, 0.03f);
}

TEST(HalfColliders, EveryColliderKindIsFittedToEachSide) {
    const std::pair<const char*, std::function<void(GameObject&)>> kinds[] = {
        {"Sphere", [](GameObject& go) { go.AddComponent<SphereCollider>(); }},
        {"Capsule",
         [](GameObject& go) {
             auto& capsule = go.AddComponent<CapsuleCollider>();
             capsule.SetRadius(0.4f);
             capsule.SetHeight(1);
             capsule.SetDirection(0);
         }},
        {"Hull",
         [](GameObject& go) {
             auto& hull = go.AddComponent<MeshCollider>();
             hull.SetSharedMesh(std::make_shared<Mesh>(Box()));
             hull.SetConvex(true);
         }},
    };
    for (const auto& [kind, collider] : kinds) {
        SCOPED_TRACE(kind);
        World world;
        GameObject& crate = CrateOnTheGround(kind, collider);
        // Uneven scale: the fitted hull has to be right in world space, not just in the mesh's own
        // coordinates.
        crate.transform().SetLocalScale({1.5f, 1, 1});
        // Keeps the crate from falling, so that the plane and the bounds taken before the step
        // still apply after it.
        crate.GetComponent<Rigidbody>()->SetIsKinematic(true);
        // Taken from the original collider before the cut, to check later that neither hull
        // reaches outside it.
        const Bounds whole = crate.GetComponent<Collider>()->bounds();
        const Plane plane(Vector3{1, 1, 0}.Normalized(), Vector3{0.1f, 0.5f, 0});
        SliceResult result;
        crate.GetComponent<MeshSliceable>()->Slice(plane,
                                                   [&](const SliceResult& r) { result = r; });
        world.Step();
        ASSERT_TRUE(result.wasCut);
        // The sign turns distances on both sides positive: a vertex of the negative half at -0.2
        // from the plane gives d = 0.2. A negative d would mean the hull crosses the cut.
        for (auto [half, side] : {std::pair{result.negative, -1.0f}, {result.positive, 1.0f}}) {
            auto* fitted = half->GetComponent<MeshCollider>();
            ASSERT_NE(fitted, nullptr);
            EXPECT_TRUE(fitted->convex());
            float farthest = 0;
            for (Vector3 v : fitted->sharedMesh()->vertices) {
                float d = side * plane.GetDistanceToPoint(half->transform().TransformPoint(v));
                // Each vertex stays at least the margin away from the plane, with 1e-4 allowed for
                // rounding.
                EXPECT_GE(d, MeshCollider::convexMargin - 1e-4f);
                EXPECT_TRUE(whole.Contains(half->transform().TransformPoint(v)));
                farthest = std::max(farthest, d);
            }
            // Rules out a hull that passes the checks above only because it is a thin sliver along
            // the cut.
            EXPECT_GT(farthest, 0.3f);
        }
    }
}
