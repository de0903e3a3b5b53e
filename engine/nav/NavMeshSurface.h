#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/nav/NavMesh.h"

namespace engine {

// World-space triangles gathered for a surface's build.
struct NavMeshBuildSources {
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    // Appends triangles given in an object's local space. A mirroring transform has each
    // triangle's winding reversed, so faces keep pointing to the same side in the world.
    void AddTriangles(std::span<const Vector3> localVertices, std::span<const int> indices,
                      const Matrix4x4& localToWorld);
};

// Which kind of scene geometry a surface bakes.
enum class NavMeshCollectGeometry { RenderMeshes, PhysicsColliders };

// Adds the geometry of one object (active, on a layer of the surface's mask) to a build.
using NavMeshGeometrySource = std::function<void(const GameObject&, NavMeshBuildSources&)>;

// Builds the navigation mesh of its scene from walkable geometry and makes it the active
// mesh (see Navigation) while enabled. It builds when first enabled, which at a scene load
// is before the scene's other components wake (its execution order is low), so agents in
// the scene find the mesh when they wake. BuildNavMesh rebuilds it on demand.
//
// Geometry comes from every active object whose layer is in `layerMask`, through the source
// registered for `useGeometry`: render meshes (each MeshFilter's shared mesh) are built in;
// the physics module registers the collider source. The ground built is area
// NavMesh::WalkableArea, selected by area mask 1.
class NavMeshSurface : public Behaviour {
public:
    int layerMask = -1;  // bit per layer 0..31
    NavMeshCollectGeometry useGeometry = NavMeshCollectGeometry::RenderMeshes;
    NavMeshBuildSettings buildSettings;

    // Replaces the source of one kind of geometry; an empty function removes it.
    static void SetGeometrySource(NavMeshCollectGeometry kind, NavMeshGeometrySource source);
    static bool HasGeometrySource(NavMeshCollectGeometry kind);
    // The built-in render-mesh source: the shared mesh of every MeshFilter on the object (a
    // mesh that fails validation is left out with an error naming the object).
    static void AddMeshFilterGeometry(const GameObject& object, NavMeshBuildSources& sources);

    // Gathers the geometry now and rebuilds. Logs an error and leaves no mesh when there is
    // no source for `useGeometry`, nothing was gathered or the build fails.
    bool BuildNavMesh();
    // The mesh gathered so far; not built until a build succeeded.
    const NavMesh& navMesh() const { return mesh_; }

    int ExecutionOrder() const override { return -10000; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Gather(NavMeshBuildSources& sources) const;

    NavMesh mesh_;
    bool buildTried_ = false;
};

}  // namespace engine
