/*
 * Cuts scene objects with a plane inside a test World and checks when the result arrives, what the
 * two halves hold and what is left behind when no cut is made. The tests build an object, call
 * Slice with a plane and a callback, then advance the world, because the callback runs from the
 * frame loop and not from the call itself. While a request is open the object carries a
 * PendingSlice, so its absence afterwards shows that the request was closed. FinishedCuts watches
 * the same cuts as the callback from a second side, and both are expected to report one result per
 * finished cut.
 */
#include "engine/slicing/Sliceable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/slicing/PendingSlice.h"
#include "engine/slicing/SliceFixture.h"
#include "engine/slicing/SliceScheduler.h"
#include "engine/testing/World.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Fills the fields directly instead of using the constructor that takes a normal and a point, so
// that zero, NaN and infinite values reach Slice just as the test wrote them.
Plane RawPlane(Vector3 normal, float distance) {
    Plane p;
    p.normal = normal;
    p.distance = distance;
    return p;
}

// A unit cube drawn with a "Crate" material, with a box collider, a sliceable and game state.
void RegisterCube(const std::string& name) {
    // Mesh and material are made once and captured by value in the builder, so they outlive this
    // function and are shared by the objects that the template builds.
    auto mesh = std::make_shared<Mesh>(Box());
    auto material = NamedMaterial("Crate");
    Templates::Register(name, [mesh, material](GameObject& root) {
        root.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        root.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        root.AddComponent<BoxCollider>();
        root.AddComponent<MeshSliceable>();
        root.AddComponent<Toughness>();
    });
}

// Requests a cut of `target` in frame `atFrame`, from its Update or its Start; pauses in that
// frame (after the request) to let a worker finish the cut.
class Requester : public Behaviour {
public:
    Sliceable* target = nullptr;
    // Read as the frame to act in when the request comes from Update. In the end it holds the
    // frame in which the request was really made, because Request writes it.
    int atFrame = 0;
    bool fromStart = false;
    Plane plane;
    SliceCallback callback;
    // Set only after Slice has come back, so a callback that ran inside the call would still read
    // false.
    bool returned = false;       // the request has returned
    bool lateUpdateRan = false;  // in the frame of the request
    std::chrono::milliseconds pause{0};

    void Start() override {
        if (fromStart) Request();
    }
    void Update() override {
        // The test for equality lets the request through in one frame only, as the frame count
        // moves on; a "greater or equal" here would cut again in each later frame.
        if (!fromStart && Time::frameCount() == atFrame) Request();
    }
    void LateUpdate() override {
        if (Time::frameCount() == atFrame) lateUpdateRan = true;
    }

private:
    void Request() {
        // A request from Start comes whenever the component starts, not in the frame the test
        // asked for. Storing the real frame keeps LateUpdate and the test's frame comparison tied
        // to the request.
        atFrame = Time::frameCount();
        target->Slice(plane, callback);
        returned = true;
        // Blocks the main thread in the middle of the frame, so the worker can be done before the
        // loop goes on. The result must still wait for a later frame.
        std::this_thread::sleep_for(pause);
    }
};

}  // namespace

TEST(Sliceable, CubeCutThroughTheFrameLoopGivesTwoClosedHalves) {
    World world;
    RegisterCube("SlicingTestCube");
    GameObject* cube = Instantiate("SlicingTestCube");
    cube->name = "Crate";
    cube->transform().SetPosition({2, 1, 0});
    cube->transform().SetRotation(Quaternion::Euler(0, 30, 0));
    // The template adds Toughness without setting its health, so finding -1 in the halves proves
    // that they take over the state of this live object and not just what the template builds.
    cube->GetComponent<Toughness>()->health = -1;
    auto* sliceable = cube->GetComponent<MeshSliceable>();
    auto cap = NamedMaterial("Inside");
    sliceable->capMaterial = cap;
    // The Ref tests false once the object has been destroyed, which the raw pointer cannot tell.
    // It must be taken while the cube is alive.
    const Ref<GameObject> original = cube;

    FinishedCuts finished;
    std::vector<SliceResult> called;
    // The plane is tilted and passes 0.1 beside the cube's centre at (2, 1, 0), while the cube is
    // turned by 30 degrees. The halves are therefore unequal, and mixing up local and world space
    // or the two sides would show.
    const Plane plane({1, 2, 0.5f}, Vector3{2.1f, 1, 0});
    sliceable->Slice(plane, [&](const SliceResult& r) { called.push_back(r); });
    // Slice only opens the request: the callback has not run yet, and the cube is marked with a
    // PendingSlice until the end of the cut.
    EXPECT_TRUE(called.empty());
    EXPECT_NE(cube->GetComponent<PendingSlice>(), nullptr);
    world.Step();

    ASSERT_EQ(called.size(), 1u);
    ASSERT_EQ(finished.results.size(), 1u);
    EXPECT_EQ(finished.sliceables[0], nullptr);  // the original's, destroyed with it
    EXPECT_FALSE(original);
    const SliceResult& result = called[0];
    ASSERT_TRUE(result.wasCut);
    EXPECT_TRUE(result.plane.normal == plane.normal);
    EXPECT_FLOAT_EQ(result.plane.distance, plane.distance);
    ASSERT_TRUE(result.negative && result.positive);
    EXPECT_EQ(finished.results[0].positive, result.positive);

    // The volumes returned for the two halves must add up to 1, the volume of the unit cube.
    // Material lost at the cut or counted in both halves would move the sum.
    double volume = 0;
    for (auto [half, side] :
         {std::pair{result.negative.Get(), -1.0f}, {result.positive.Get(), 1.0f}}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(half->name, "Crate");
        // The halves keep the position of the original instead of being centred on their own
        // shape, so their vertices stay in the same local space as before the cut.
        EXPECT_TRUE(Vector3::Distance(half->transform().position(), {2, 1, 0}) < 1e-5f);
        EXPECT_TRUE(half->activeInHierarchy());
        EXPECT_EQ(half->GetComponent<PendingSlice>(), nullptr);
        EXPECT_EQ(half->GetComponent<Toughness>()->healthAtAwake, -1);
        volume += ExpectClosedOnSide(*half, plane, side);
        const auto materials = half->GetComponent<MeshRenderer>()->sharedMaterials();
        // Slot 0 is the old surface and slot 1 the new cut face, which takes the capMaterial set
        // above.
        ASSERT_EQ(materials.size(), 2u);
        EXPECT_EQ(materials[0]->name, "Crate");
        EXPECT_EQ(materials[1], cap);
    }
    EXPECT_NEAR(volume, 1, 1e-4);

    ASSERT_EQ(result.meshes.size(), 1u);
    const SlicedMesh& sliced = result.meshes[0];
    EXPECT_EQ(sliced.negativeRenderer, result.negative->GetComponent<MeshRenderer>());
    EXPECT_EQ(sliced.positiveRenderer, result.positive->GetComponent<MeshRenderer>());
    ASSERT_EQ(sliced.positiveFaces.size(), 1u);
    ASSERT_EQ(sliced.negativeFaces.size(), 1u);
    // Face vertices are local to the cut renderer. Here that renderer sits on the root of the
    // half, so the root's matrix brings them to world space, where their distance to the plane
    // must be 0.
    const Matrix4x4 toWorld = result.positive->transform().localToWorldMatrix();
    for (Vector3 v : sliced.positiveFaces[0].vertices)
        EXPECT_NEAR(plane.GetDistanceToPoint(toWorld.MultiplyPoint3x4(v)), 0, 1e-4);

    // The halves are sliceable again, from their own template.
    world.Frames(3);
    // Three more frames must not deliver the first result a second time.
    EXPECT_EQ(finished.results.size(), 1u);
    SliceResult again;
    // This plane faces along z, at z = 0.1, so it runs across the first cut and splits the first
    // cut's cap as well.
    const Plane across({0, 0, 1}, Vector3{2, 1, 0.1f});
    result.positive->GetComponent<MeshSliceable>()->Slice(across,
                                                          [&](const SliceResult& r) { again = r; });
    world.Step();
    ASSERT_TRUE(again.wasCut);
    EXPECT_EQ(finished.results.size(), 2u);
    EXPECT_EQ(ClosedSurfaceFault(MeshOf(*again.negative)), "");
    // The half came with two submeshes, surface and cap. The second cut adds its face as a third
    // instead of merging it with the first cap.
    EXPECT_EQ(MeshOf(*again.negative).subMeshCount(), 3);
}

// A main-thread cut finishes at the end of the frame of its request, after that frame's
// updates; a worker cut in a later frame, even when its work is done before that frame's
// FrameBegin. Both report on the main thread, never inside the request, and a request made
// while finishing waits for the next round.
TEST(Sliceable, ResultsArriveOnTheMainThreadAfterTheRequest) {
    using std::chrono::milliseconds;
    const struct {
        const char* name;
        bool worker, fromStart;
        milliseconds pause;
    } cases[] = {
        {"main thread", false, false, milliseconds(0)},
        {"worker thread", true, false, milliseconds(30)},
        {"worker thread, requested before the frame's FrameBegin", true, true, milliseconds(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& cube = MeshObject("Crate", Box());
        auto& sliceable = cube.AddComponent<MeshSliceable>();
        sliceable.computeOnWorkerThread = c.worker;
        world.Frames(2);
        auto& requester = GameObject::Create("Requester").AddComponent<Requester>();
        requester.target = &sliceable;
        requester.atFrame = 4;
        requester.fromStart = c.fromStart;
        requester.plane = Plane({0, 1, 0}, Vector3{0, 0.2f, 0});
        requester.pause = c.pause;

        // A snapshot taken inside the callback. The requester's flags go on changing afterwards,
        // so reading them at the end of the test would say nothing about the moment of arrival.
        struct Arrival {
            int frame;
            std::thread::id thread;
            bool afterRequest, afterLateUpdate, wasCut;
        };
        std::vector<Arrival> arrivals;
        std::vector<Ref<GameObject>> halves;
        requester.callback = [&](const SliceResult& r) {
            arrivals.push_back({Time::frameCount(), std::this_thread::get_id(), requester.returned,
                                requester.lateUpdateRan, r.wasCut});
            // Overwritten by the second result, so at the end halves[0] is the negative piece of
            // the second cut, not of the first.
            halves = {r.negative, r.positive};
            // The first result asks for a second cut from within the callback, with the same
            // callback. Without this check each result would request another cut and the chain
            // would not end.
            if (arrivals.size() == 1) {
                // The cube was built without a template, so its half has no sliceable of its own
                // and needs a new one, set to the same thread mode, before it can be cut again.
                r.positive->AddComponent<MeshSliceable>().computeOnWorkerThread = c.worker;
                r.positive->GetComponent<MeshSliceable>()->Slice(Plane({1, 0, 0}, Vector3{}),
                                                                 requester.callback);
            }
        };
        // Gives the requester time to start and make its request, so that there is a cut for the
        // next call to wait for.
        world.Frames(2);
        ASSERT_TRUE(FramesUntilCutsFinish(world));
        ASSERT_EQ(arrivals.size(), 2u);

        const Arrival& first = arrivals[0];
        EXPECT_TRUE(first.wasCut && arrivals[1].wasCut);
        EXPECT_EQ(first.thread, std::this_thread::get_id());
        EXPECT_EQ(arrivals[1].thread, std::this_thread::get_id());
        EXPECT_TRUE(first.afterRequest);
        if (c.worker) {
            EXPECT_GT(first.frame, requester.atFrame);
        } else {
            EXPECT_EQ(first.frame, requester.atFrame);
            EXPECT_TRUE(first.afterLateUpdate);
        }
        EXPECT_GT(arrivals[1].frame, first.frame);
        EXPECT_EQ(ClosedSurfaceFault(MeshOf(*halves[0])), "");
    }
}

// Destroys the object, its parent or just the sliceable straight after the request, for cuts on
// either thread. The request must then end silently: no callback, no notification and no halves
// left in the scene.
TEST(Sliceable, ObjectDestroyedWhileItsCutIsUnderWayGivesNoResult) {
    enum class Gone { Object, Parent, Sliceable };
    const struct {
        const char* name;
        bool worker;
        Gone gone;
        int framesBeforeDestroy;
    } cases[] = {
        {"object, main thread", false, Gone::Object, 0},
        {"parent, main thread", false, Gone::Parent, 0},
        {"sliceable only, main thread", false, Gone::Sliceable, 0},
        {"object, worker", true, Gone::Object, 0},
        {"sliceable only, worker", true, Gone::Sliceable, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& holder = GameObject::Create("Holder");
        GameObject& cube = MeshObject("Crate", UvSphere(1, 24, 16), &holder.transform());
        auto& sliceable = cube.AddComponent<MeshSliceable>();
        sliceable.computeOnWorkerThread = c.worker;
        FinishedCuts finished;
        int called = 0;
        sliceable.Slice(Plane({0, 1, 0}, Vector3{}), [&](const SliceResult&) { ++called; });
        switch (c.gone) {
            case Gone::Object:
                Destroy(&cube);
                break;
            case Gone::Parent:
                // The cube is a child of the holder and goes with it, so the cut has to notice a
                // destruction that was not asked for on the cube itself.
                Destroy(&holder);
                break;
            case Gone::Sliceable:
                Destroy(&sliceable);
                break;
        }
        // Taken after Destroy as an upper limit. Doomed objects may still be counted here and
        // leave later, and with only the sliceable gone the count can stay the same, hence the
        // check for "at most". A larger count would mean that halves were left behind.
        const std::size_t objects = world.engine().objects().size();
        ASSERT_TRUE(FramesUntilCutsFinish(world));
        // Two frames beyond the end of the cut give a late result the chance to show up before the
        // checks.
        world.Frames(2);
        EXPECT_EQ(called, 0);
        EXPECT_TRUE(finished.results.empty());
        EXPECT_LE(world.engine().objects().size(), objects);
        // Only in this case does the cube survive, so only here may the reference still be used.
        // The object has to be free of its mark and active, as if no cut had been requested.
        if (c.gone == Gone::Sliceable) {
            EXPECT_EQ(cube.GetComponent<PendingSlice>(), nullptr);
            EXPECT_TRUE(cube.activeSelf());
        }
    }
}

// Bad planes and meshes give a result that was not cut, delivered as usual, and leave the
// object as it was; only a caller's mistake is warned about.
TEST(Sliceable, DegenerateInputIsNotCut) {
    Mesh flat;  // triangles without area
    // The three points lie on one line along y, so the area is zero. The plane at y = 0.1 still
    // passes between -1 and 0.5, so this case is not turned down merely because the plane misses.
    flat.vertices = {{0, -1, 0}, {0, 0.5f, 0}, {0, 1, 0}};
    flat.subMeshes = {{0, 1, 2}};
    Mesh broken = Box();
    // Entry 4 is a corner of the second triangle. It now refers to vertex 99, which makes the mesh
    // inconsistent.
    broken.subMeshes[0][4] = 99;
    // At y = 0.1 this plane goes through the unit box, which reaches from -0.5 to 0.5. In the
    // cases that use it, the reason for the missing cut is therefore the mesh and not the plane.
    const Plane middle({0, 1, 0}, Vector3{0, 0.1f, 0});
    const struct {
        const char* name;
        Plane plane;
        std::optional<Mesh> mesh;  // none: no renderer at all
        bool worker;
        // Exact number of warnings expected. A blade at rest, a miss, a touched face at y = 0.5 or
        // an empty mesh stay silent; non-finite planes, a broken mesh and an object with nothing
        // to cut are reported once.
        int warnings;
    } cases[] = {
        {"zero normal (a blade that did not move)", RawPlane({0, 0, 0}, 0), Box(), false, 0},
        {"zero normal, worker", RawPlane({0, 0, 0}, 0), Box(), true, 0},
        {"NaN normal", RawPlane({kNaN, 1, 0}, 0), Box(), false, 1},
        {"infinite distance", RawPlane({0, 1, 0}, kInf), Box(), true, 1},
        {"plane misses the mesh", Plane({0, 1, 0}, Vector3{0, 5, 0}), Box(), false, 0},
        {"plane on a face", Plane({0, 1, 0}, Vector3{0, 0.5f, 0}), Box(), true, 0},
        {"empty mesh", middle, Mesh{}, false, 0},
        {"triangles without area", middle, flat, false, 0},
        {"inconsistent mesh", middle, broken, true, 1},
        {"nothing to cut", middle, std::nullopt, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& go = c.mesh ? MeshObject("Crate", *c.mesh) : GameObject::Create("Crate");
        auto& sliceable = go.AddComponent<MeshSliceable>();
        sliceable.computeOnWorkerThread = c.worker;
        // Kept as an address, so the later comparison shows that the filter still holds the very
        // same mesh and not an equal copy. It is null when the case has no mesh, and the
        // comparison is then skipped.
        const Mesh* before = c.mesh ? go.GetComponent<MeshFilter>()->sharedMesh().get() : nullptr;
        // Counted before the request and compared for equality afterwards, so even a temporary
        // half that was never cleaned up would be noticed.
        const std::size_t objects = world.engine().objects().size();
        FinishedCuts finished;
        std::vector<SliceResult> called;
        sliceable.Slice(c.plane, [&](const SliceResult& r) { called.push_back(r); });
        ASSERT_TRUE(FramesUntilCutsFinish(world));
        // One frame more than needed: a result delivered twice would raise the counts checked
        // below.
        world.Step();

        ASSERT_EQ(called.size(), 1u);
        EXPECT_EQ(finished.results.size(), 1u);
        const SliceResult& r = called[0];
        EXPECT_FALSE(r.wasCut);
        EXPECT_FALSE(r.negative || r.positive);
        EXPECT_TRUE(r.meshes.empty());
        EXPECT_TRUE(go.activeSelf());
        EXPECT_EQ(go.GetComponent<PendingSlice>(), nullptr);
        EXPECT_EQ(world.engine().objects().size(), objects);
        if (before) {
            EXPECT_EQ(go.GetComponent<MeshFilter>()->sharedMesh().get(), before);
        }
        EXPECT_EQ(world.CountLogs(LogType::Warning), c.warnings);
    }
}

// A rig of three boxes in a row under one body, cut between the middle and the right box.
TEST(Sliceable, HalvesTakeTheComponentStateAndTheCollidersOfTheirSide) {
    World world;
    auto box = std::make_shared<Mesh>(Box({}, Vector3::one() * 0.5f));
    Templates::Register("SlicingTestRig", [box](GameObject& root) {
        root.AddComponent<Rigidbody>();
        root.AddComponent<MeshSliceable>();
        root.AddComponent<Toughness>();
        for (auto [name, x] : {std::pair{"Left", -1.0f}, {"Middle", 0.0f}, {"Right", 1.0f}}) {
            GameObject& part = GameObject::Create(name, &root.transform());
            part.transform().SetLocalPosition({x, 0, 0});
            part.AddComponent<MeshFilter>().SetSharedMesh(box);
            part.AddComponent<MeshRenderer>().SetSharedMaterial(NamedMaterial(name));
            // The colliders are 0.5 wide and sit at x = -1, 0 and 1. The middle one covers -0.25
            // to 0.25, so the plane at x = 0.1 crosses it and passes clear of the other two.
            part.AddComponent<BoxCollider>().SetSize(Vector3::one() * 0.5f);
        }
        GameObject::Create("Hidden", &root.transform());
    });
    GameObject& rig = *Instantiate("SlicingTestRig");
    rig.transform().SetPosition({0, 3, 0});
    auto& body = *rig.GetComponent<Rigidbody>();
    // A kinematic body is not moved by gravity, so the velocity set next can be compared exactly
    // after the step. These changes are made on the instance, not in the template, so the halves
    // can only get them from the live rig.
    body.SetIsKinematic(true);
    body.SetVelocity({1, 2, 3});
    rig.GetComponent<Toughness>()->SetEnabled(false);
    rig.transform().Find("Hidden")->gameObject().SetActive(false);
    rig.transform().Find("Right")->GetComponent<BoxCollider>()->SetIsTrigger(true);
    rig.transform().Find("Middle")->GetComponent<MeshRenderer>()->shadowCastingMode =
        ShadowCastingMode::Off;

    SliceResult result;
    rig.GetComponent<MeshSliceable>()->Slice(Plane({1, 0, 0}, Vector3{0.1f, 0, 0}),
                                             [&](const SliceResult& r) { result = r; });
    world.Step();
    ASSERT_TRUE(result.wasCut);
    ASSERT_EQ(result.meshes.size(), 1u);  // only the middle box crosses the plane
    auto part = [](const Ref<GameObject>& half, const char* name) -> GameObject& {
        return half->transform().Find(name)->gameObject();
    };
    // The negative half keeps what lies at x below 0.1 and the positive half what lies above it,
    // so each row names the outer box that stays and the one that goes.
    for (auto [half, keeps, loses] :
         {std::tuple{result.negative, "Left", "Right"}, {result.positive, "Right", "Left"}}) {
        SCOPED_TRACE(keeps);
        EXPECT_TRUE(half->GetComponent<Rigidbody>()->isKinematic());
        EXPECT_TRUE(half->GetComponent<Rigidbody>()->velocity() == Vector3(1, 2, 3));
        EXPECT_FALSE(half->GetComponent<Toughness>()->enabled());
        EXPECT_FALSE(part(half, "Hidden").activeSelf());
        EXPECT_EQ(part(half, "Middle").GetComponent<MeshRenderer>()->shadowCastingMode,
                  ShadowCastingMode::Off);
        // The middle box lies across the plane: each half's collider is its own part of it.
        EXPECT_EQ(part(half, "Middle").GetComponent<BoxCollider>(), nullptr);
        auto* fitted = part(half, "Middle").GetComponent<MeshCollider>();
        ASSERT_NE(fitted, nullptr);
        EXPECT_TRUE(fitted->convex());
        const float side = half == result.negative ? -1.0f : 1.0f;
        // The factor side turns x - 0.1 into a distance into the half's own side: a corner at x =
        // 0.25 gives 0.15 for the positive half, one at -0.25 gives 0.35 for the negative. Each
        // must be at least the convex margin, less rounding, so the two colliders keep a gap at
        // the cut and do not start out pressed together.
        for (Vector3 v : fitted->sharedMesh()->vertices)
            EXPECT_GE(side * (part(half, "Middle").transform().TransformPoint(v).x - 0.1f),
                      MeshCollider::convexMargin - 1e-4f);
        EXPECT_NE(part(half, keeps).GetComponent<BoxCollider>(), nullptr);
        // The part from the other side stays in the hierarchy, so it can still be found by name,
        // but it loses its collider and its renderer is switched off.
        EXPECT_EQ(part(half, loses).GetComponent<BoxCollider>(), nullptr);
        EXPECT_TRUE(part(half, keeps).GetComponent<MeshRenderer>()->enabled());
        EXPECT_FALSE(part(half, loses).GetComponent<MeshRenderer>()->enabled());
        EXPECT_EQ(result.meshes[0].negativeRenderer->gameObject().name, "Middle");
    }
    // Looked up in the positive half only, as the negative half has no collider left on this part.
    EXPECT_TRUE(part(result.positive, "Right").GetComponent<BoxCollider>()->isTrigger());
    world.Frames(2);  // the halves live on in the physics world
    EXPECT_TRUE(result.negative && result.positive);
}

TEST(Sliceable, ObjectWithoutTemplateIsCopiedAsItsRenderedHierarchy) {
    World world;
    GameObject& holder = GameObject::Create("Holder");
    GameObject& root = GameObject::Create("Lamp", &holder.transform());
    root.transform().SetLocalPosition({0, 1, 0});
    root.AddComponent<BoxCollider>();
    root.AddComponent<Toughness>();
    auto& sliceable = root.AddComponent<MeshSliceable>();
    GameObject& shade = MeshObject("Shade", UvSphere(0.5f, 16, 12), &root.transform());
    // The scale turns the sphere of radius 0.5 into an ellipsoid that reaches 1 along x and z but
    // 0.5 along y, so directions differ between local and world space.
    shade.transform().SetLocalScale({2, 1, 2});
    shade.layer = 4;

    SliceResult result;
    // The tilt matters together with the scale: the normal (0.2, 1, 0) becomes (0.4, 1, 0) in the
    // shade's local space. A plane straight along y would keep its direction and hide a mistake
    // there.
    const Plane plane({0.2f, 1, 0}, Vector3{0, 1.1f, 0});
    sliceable.Slice(plane, [&](const SliceResult& r) { result = r; });
    world.Step();
    ASSERT_TRUE(result.wasCut);
    for (auto [half, side] : {std::pair{result.negative, -1.0f}, {result.positive, 1.0f}}) {
        EXPECT_EQ(half->name, "Lamp");
        // The halves take the original's place under the same parent rather than going to the top
        // level of the scene.
        EXPECT_EQ(half->transform().parent(), &holder.transform());
        ASSERT_EQ(half->transform().childCount(), 1);
        GameObject& copy = half->transform().GetChild(0)->gameObject();
        EXPECT_EQ(copy.name, "Shade");
        EXPECT_EQ(copy.layer, 4);
        ExpectClosedOnSide(copy, plane, side);
        EXPECT_EQ(copy.GetComponent<MeshRenderer>()->sharedMaterials()[0]->name, "Shade");
        // Only the looks are rebuilt.
        EXPECT_EQ(half->GetComponent<Toughness>(), nullptr);
        EXPECT_EQ(half->GetComponent<BoxCollider>(), nullptr);
        // Asks for the base class, so a sliceable of any derived type would be found. Such halves
        // cannot be cut again until someone adds one.
        EXPECT_EQ(half->GetComponent<Sliceable>(), nullptr);
    }
}

namespace {

// Records the order of the finishing steps and can refuse cuts.
class GuardedSliceable : public MeshSliceable {
public:
    bool refuse = false;
    // Not owned. It must be set before Slice is called, since PrepareData writes to it without a
    // check.
    std::vector<std::string>* log = nullptr;

protected:
    // Runs inside Slice. Returning no data drops the request at once: no PendingSlice is added,
    // and neither the callback nor the notification follows.
    std::optional<CutData> PrepareData(const Plane& plane) override {
        log->push_back("prepare");
        if (refuse) return std::nullopt;
        std::optional<CutData> data = MeshSliceable::PrepareData(plane);
        // Stored as a std::string on purpose of type: any_cast in OnSliceFinished needs exactly
        // this type and would throw for a plain character pointer.
        data->userData = std::string("record");
        return data;
    }
    void OnSliceFinished(const SliceResult& result) override {
        // The base step runs before the entry is logged. As "callback" and "notified" are expected
        // after that entry, they are raised once this method has returned and not by the base
        // step.
        MeshSliceable::OnSliceFinished(result);
        log->push_back("finished " + std::any_cast<std::string>(result.userData));
    }
};

}  // namespace

TEST(Sliceable, PreparationAndFinishingCanBeOverridden) {
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "accepted");
        World world;
        GameObject& cube = MeshObject("Crate", Box());
        cube.AddComponent<BoxCollider>();
        auto& sliceable = cube.AddComponent<GuardedSliceable>();
        std::vector<std::string> log;
        sliceable.log = &log;
        sliceable.refuse = refuse;
        // The event is shared by all sliceables, so the handler compares the sender. The log is
        // declared earlier and thus outlives this subscription, which ends with the loop pass.
        Subscription listening =
            Sliceable::sliceFinished.Subscribe([&](Sliceable& s, const SliceResult&) {
                log.push_back(&s == &sliceable ? "notified" : "notified by another");
            });
        sliceable.Slice(Plane({0, 1, 0}, Vector3{}),
                        [&](const SliceResult&) { log.push_back("callback"); });
        EXPECT_EQ(cube.GetComponent<PendingSlice>() != nullptr, !refuse);
        world.Frames(2);
        if (refuse) {
            EXPECT_EQ(log, (std::vector<std::string>{"prepare"}));
        } else {
            EXPECT_EQ(log, (std::vector<std::string>{"prepare", "finished record", "callback",
                                                     "notified"}));
        }
    }
}

TEST(Sliceable, HalvesJointsHoldToTheirOwnBodies) {
    World world;
    auto box = std::make_shared<Mesh>(Box());
    Templates::Register("SlicingTestRagdoll", [box](GameObject& root) {
        root.AddComponent<MeshFilter>().SetSharedMesh(box);
        root.AddComponent<MeshRenderer>().SetSharedMaterial(NamedMaterial("Body"));
        Rigidbody& body = root.AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        root.AddComponent<MeshSliceable>();
        GameObject& limb = GameObject::Create("Limb", &root.transform());
        limb.transform().SetLocalPosition({0, 1, 0});
        limb.AddComponent<Rigidbody>().SetIsKinematic(true);
        // The joint refers to the body of the object being built. In a half it must point to that
        // half's own body; a reference copied as it stands would still lead to the original, which
        // the cut destroys.
        limb.AddComponent<CharacterJoint>().SetConnectedBody(&body);
    });
    GameObject& ragdoll = *Instantiate("SlicingTestRagdoll");
    auto& joint = *ragdoll.transform().Find("Limb")->GetComponent<CharacterJoint>();
    joint.SetSwing1Limit(15);
    joint.SetLowTwistLimit(-100);
    SliceResult result;
    ragdoll.GetComponent<MeshSliceable>()->Slice(Plane({1, 0, 0}, Vector3{0.1f, 0, 0}),
                                                 [&](const SliceResult& r) { result = r; });
    world.Step();
    ASSERT_TRUE(result.wasCut);
    // The limb has no mesh and lies wholly on the negative side, at x = 0, yet both halves are
    // expected to carry it with its joint and the limits set on the live object.
    for (const Ref<GameObject>& half : {result.negative, result.positive}) {
        auto* copy = half->transform().Find("Limb")->GetComponent<CharacterJoint>();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->connectedBody(), half->GetComponent<Rigidbody>());
        EXPECT_EQ(copy->swing1Limit(), 15);
        EXPECT_EQ(copy->lowTwistLimit(), -100);
    }
}
