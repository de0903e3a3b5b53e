/*
 * Checks how surfaces turn scene objects into a navigation mesh and which surface's mesh the
 * global Navigation queries use. Scenes are assembled inside World::Build, where a surface's
 * fields can still be set after it is added, because the mesh is built as the load finishes.
 * Results are then probed by sampling points, mostly at places far enough apart that one object
 * alone can explain each answer. Navigation's active mesh and the registered geometry source are
 * shared state, so the tests depend on surfaces and sources being withdrawn when they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavSceneObjects.h"
#include "engine/nav/Navigation.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// A floor centred on the origin, 10 x 10 by default.
Soup Square(float half = 5) {
    Soup soup;
    soup.Floor(-half, -half, half, half);
    return soup;
}

// The last argument of SamplePosition is an area mask, and 1 admits only the first area. The short
// default reach keeps a probe from finding a neighbouring object's floor.
bool WalkableAt(Vector3 point, float maxDistance = 0.5f) {
    NavMeshHit hit;
    return Navigation::SamplePosition(point, hit, maxDistance, 1);
}

// Registers a stand-in collider source for one test and removes it afterwards.
struct ColliderSource {
    explicit ColliderSource(NavMeshGeometrySource source) {
        NavMeshSurface::SetGeometrySource(NavMeshCollectGeometry::PhysicsColliders,
                                          std::move(source));
    }
    ~ColliderSource() {
        // The source is registered on the class, not on a surface, so it would outlive the test.
        // Clearing it in the destructor also covers a test left early by a failed ASSERT.
        NavMeshSurface::SetGeometrySource(NavMeshCollectGeometry::PhysicsColliders, {});
    }
};

}  // namespace

TEST(NavMeshSurface, BuildsAtSceneLoadFromMeshesOnWalkableLayersInWorldSpace) {
    World world;
    NavMeshSurface* surface = nullptr;
    world.Build([] {
        MeshObject("Ground", Square());
        MeshObject("Moved", Square()).transform().SetPosition({100, 0, 0});
        GameObject& mirrored = MeshObject("Mirrored", Square());
        mirrored.transform().SetPosition({-100, 0, 0});
        // A negative scale on one axis reverses the winding of the triangles. Unless the build
        // allows for that, this floor would face down and not be walkable.
        mirrored.transform().SetLocalScale({-1, 1, 1});
        MeshObject("Other layer", Square(), 8).transform().SetPosition({0, 0, 100});
        GameObject& inactive = MeshObject("Inactive", Square());
        inactive.transform().SetPosition({0, 0, -100});
        inactive.SetActive(false);
    });
    world.Build([&] {
        surface = &AddSurface();
        // Bits 0 and 3 give mask 9. The object on layer 8 needs bit 256, so it is left out.
        surface->layerMask = 1 << 0 | 1 << 3;
    });
    ASSERT_EQ(Navigation::activeMesh(), &surface->navMesh());

    struct Probe {
        const char* name;
        Vector3 point;
        bool walkable;
    };
    const Probe probes[] = {
        {"ground", {0, 0, 0}, true},
        {"moved object", {100, 0, 0}, true},
        {"mirrored object keeps its faces up", {-100, 0, 0}, true},
        {"layer outside the mask", {0, 0, 100}, false},
        {"inactive object", {0, 0, -100}, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(WalkableAt(p.point), p.walkable) << p.name;
    NavMeshHit hit;
    ASSERT_TRUE(Navigation::SamplePosition({1, 0, 1}, hit, 0.5f, 1));
    EXPECT_EQ(hit.mask, 1) << "the ground is the first area";

    // All bits set lets layer 8 in, but the mask is only read by a build, hence the explicit
    // rebuild before the probe.
    surface->layerMask = -1;
    EXPECT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(WalkableAt({0, 0, 100}));
}

TEST(NavMeshSurface, SamplePositionOnTheActiveMeshUsesTheTrueDistance) {
    World world;
    NavMeshHit hit;
    // With no surface in the world the queries must fail cleanly: no hit, and an invalid path.
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(Navigation::CalculatePath({0, 0, 0}, {1, 0, 1}).status,
              NavMeshPathStatus::PathInvalid);

    world.Build([] {
        MeshObject("Ground", Square());
        AddSurface();
    });
    // Above the middle and off a corner, where a box of half size maxDistance would reach.
    for (Vector3 point : {Vector3{0, 1.5f, 0}, Vector3{7, 0, 7}}) {
        NavMeshHit nearest;
        // A generous reach first finds the true nearest distance. Sampling 0.05 beyond it must
        // then succeed and 0.05 short of it must fail, which pins the limit from both sides.
        ASSERT_TRUE(Navigation::SamplePosition(point, nearest, 20, 1));
        EXPECT_NEAR(nearest.distance, Vector3::Distance(nearest.position, point), 1e-4f);
        EXPECT_TRUE(WalkableAt(point, nearest.distance + 0.05f));
        EXPECT_FALSE(WalkableAt(point, nearest.distance - 0.05f));
    }
    // The offset is about 2.5 on x and on z, so a box of half size 3 would hold the corner, while
    // the distance is 2.5 * sqrt(2), about 3.54.
    EXPECT_FALSE(WalkableAt({7, 0, 7}, 3.0f)) << "the corner is about 3.5 away";
    EXPECT_EQ(Navigation::CalculatePath({-4, 0, -4}, {4, 0, 4}).status,
              NavMeshPathStatus::PathComplete);
}

TEST(NavMeshSurface, ReportsWhatItCouldNotBuild) {
    struct Case {
        const char* name;
        int layerMask;
        NavMeshCollectGeometry geometry;
        bool withBrokenMesh;
        bool built;
        const char* error;
    };
    // The first two cases leave the surface without a mesh. The third logs an error too but still
    // builds, because one bad mesh must not cost the scene its other ground.
    const Case cases[] = {
        {"nothing on the mask", 1 << 4, NavMeshCollectGeometry::RenderMeshes, false, false,
         "no render meshes on the layers of mask 16"},
        {"no collider source", -1, NavMeshCollectGeometry::PhysicsColliders, false, false,
         "no geometry source for physics colliders is registered"},
        {"a broken mesh is left out", -1, NavMeshCollectGeometry::RenderMeshes, true, true,
         "the mesh of 'Broken' was left out: sub-mesh 0 index 2 refers to vertex 9 of 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        NavMeshSurface* surface = nullptr;
        world.Build([&] {
            MeshObject("Ground", Square());
            if (c.withBrokenMesh) {
                Soup broken = Square();
                // The square has 4 vertices, so valid indices run from 0 to 3 and 9 points past
                // the end.
                broken.indices[2] = 9;
                MeshObject("Broken", broken);
            }
            surface = &AddSurface();
            surface->layerMask = c.layerMask;
            surface->useGeometry = c.geometry;
        });
        EXPECT_TRUE(world.ExpectLog(LogType::Error, c.error));
        EXPECT_EQ(surface->navMesh().IsBuilt(), c.built);
        // A surface whose build failed must not become the active mesh.
        EXPECT_EQ(Navigation::activeMesh() != nullptr, c.built);
        EXPECT_EQ(WalkableAt({0, 0, 0}), c.built);
    }
}

TEST(NavMeshSurface, BakesCollidersThroughTheRegisteredSource) {
    World world;
    // Stands in for the physics module: a box collider of the object's size, on its top.
    ColliderSource colliders([](const GameObject& go, NavMeshBuildSources& out) {
        if (go.name != "Collider") return;
        Soup box;
        box.Box({-3, -1, -3}, {3, 0, 3});
        out.AddTriangles(box.vertices, box.indices, go.transform().localToWorldMatrix());
    });
    world.Build([] {
        MeshObject("Decoration", Square()).transform().SetPosition({50, 0, 0});
        GameObject::Create("Collider").transform().SetPosition({0, 2, 0});
        AddSurface().useGeometry = NavMeshCollectGeometry::PhysicsColliders;
    });
    EXPECT_TRUE(WalkableAt({0, 2, 0}));
    EXPECT_FALSE(WalkableAt({50, 0, 0})) << "render meshes are not colliders";
}

TEST(NavMeshSurface, TheNewestEnabledSurfaceIsActive) {
    World world;
    NavMeshSurface *first = nullptr, *second = nullptr;
    world.Build([&] {
        MeshObject("Ground", Square());
        first = &AddSurface("First");
        second = &AddSurface("Second");
    });
    std::vector<std::uint64_t> versions{Navigation::version()};
    // Each change must raise the version above the last one seen, even when the active mesh stays
    // the same, as when the older surface is rebuilt.
    auto expectActive = [&](const NavMeshSurface* s, const char* when) {
        EXPECT_EQ(Navigation::activeMesh(), s ? &s->navMesh() : nullptr) << when;
        EXPECT_GT(Navigation::version(), versions.back()) << when << ": agents must notice";
        versions.push_back(Navigation::version());
    };
    EXPECT_EQ(Navigation::activeMesh(), &second->navMesh());
    second->SetEnabled(false);
    expectActive(first, "newest disabled");
    second->SetEnabled(true);
    expectActive(second, "enabled again");
    // Rebuilding must not count as becoming newest, so the second surface stays active.
    first->BuildNavMesh();
    expectActive(second, "the older one rebuilt");
    Destroy(&second->gameObject());
    world.Step();
    expectActive(first, "newest destroyed");
    first->gameObject().SetActive(false);
    expectActive(nullptr, "last one deactivated");
}

namespace {

// Rebuilds the surface from inside its own object's destruction.
struct RebuildOnDestroy : Behaviour {
    NavMeshSurface* surface = nullptr;
    // Points into the test's own frame, since the component is gone by the time the result is
    // checked.
    bool* built = nullptr;
    void OnDestroy() override { *built = surface->BuildNavMesh(); }
};

}  // namespace

TEST(NavMeshSurface, RebuildsWhileOtherObjectsOfTheSameDestroyAreGone) {
    World world;
    NavMeshSurface* surface = nullptr;
    GameObject* first = nullptr;
    GameObject* last = nullptr;
    world.Build([&] {
        MeshObject("Ground", Square());
        surface = &AddSurface();
        first = &MeshObject("Doomed first", Square());
        first->transform().SetPosition({100, 0, 0});
        last = &MeshObject("Doomed last", Square());
        last->transform().SetPosition({0, 0, 100});
    });
    bool built = false;
    RebuildOnDestroy& probe = last->AddComponent<RebuildOnDestroy>();
    probe.surface = surface;
    probe.built = &built;
    // The order matters: the first object has to be gone already when the last one's OnDestroy
    // rebuilds the surface in the same frame.
    Destroy(first);
    Destroy(last);
    world.Step();
    EXPECT_TRUE(built);
    EXPECT_TRUE(WalkableAt({0, 0, 0}));
    EXPECT_FALSE(WalkableAt({100, 0, 0})) << "an object deleted earlier in the batch is skipped";
}
