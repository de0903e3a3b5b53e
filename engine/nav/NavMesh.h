#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;     // highest step an agent walks up
    float agentSlope = 45.0f;    // steepest walkable slope, degrees
    float cellSize = 0.0f;       // voxel width; 0 picks a third of the agent radius, at least 0.05
    float cellHeight = 0.0f;     // voxel height; 0 picks half the cell size
    float minRegionArea = 2.0f;  // square units; smaller separate patches are dropped
    // Half size of the box in which path ends and agents are snapped onto the mesh.
    Vector3 queryExtents{2.0f, 4.0f, 2.0f};
};

struct NavMeshHit {
    Vector3 position;
    float distance = Mathf::Infinity;
    int mask = 0;  // area mask bit of the polygon found
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// Corners of the straight path, from the start snapped onto the mesh to the end point.
// A partial path ends at the reachable point nearest to the wanted end.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;
};

// A navigation mesh built from walkable triangle soup in world space, with path, nearest-point
// and ray queries. A triangle is walkable when its front face (normal Cross(b - a, c - a))
// points up within the slope limit; all walkable ground is area `WalkableArea`, selected by
// bit 1 << WalkableArea of an area mask. Without a built mesh every query fails softly.
//
// Agents keep a pointer to the mesh, so it neither copies nor moves; a rebuild in place keeps
// the address, after which agents should be warped again.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh. Bad input (indices not in triangles or out of range, non-finite
    // vertices, bad settings, nothing walkable) logs an error naming the fault and leaves no
    // mesh.
    bool Build(std::span<const Vector3> vertices, std::span<const int> indices,
               const NavMeshBuildSettings& settings = {});
    void Clear();
    bool IsBuilt() const;
    const NavMeshBuildSettings& settings() const { return settings_; }

    NavMeshPath FindPath(Vector3 start, Vector3 end, int areaMask = AllAreas) const;
    // Nearest mesh point within `maxDistance` (a true distance, not a box) of `point`.
    bool SamplePosition(Vector3 point, float maxDistance, int areaMask, NavMeshHit& hit) const;
    // Nearest mesh point within a box of the given half size around `point`.
    bool FindNearestPoint(Vector3 point, Vector3 halfExtents, int areaMask, NavMeshHit& hit) const;
    // Height of the mesh surface (its detail polygons) at `point`'s x and z, on the polygon
    // nearest to `point` within a box of the given half size; false when there is none.
    bool SurfaceHeight(Vector3 point, Vector3 halfExtents, int areaMask, float& height) const;
    // Walks the straight line from `start` over the mesh surface toward `end`; true when the
    // mesh boundary stops it, with `hit` at that point. A start off the mesh is blocked at once.
    bool Raycast(Vector3 start, Vector3 end, int areaMask, NavMeshHit& hit) const;

private:
    struct Detour;
    NavMeshBuildSettings settings_;
    std::unique_ptr<Detour> detour_;
};

}  // namespace engine
