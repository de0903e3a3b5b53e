#pragma once

#include <cstdint>

#include "engine/nav/NavMesh.h"

namespace engine {

// The navigation mesh of the running engine that agents walk on and the static queries
// read: the mesh of the most recently enabled surface that is still enabled. Every query
// fails softly while there is none (or no engine).
class Navigation {
public:
    static const NavMesh* activeMesh();
    // Changes whenever the active mesh is replaced, rebuilt or removed; agents compare it to
    // know when to place themselves again.
    static std::uint64_t version();

    // Nearest point of the active mesh within `maxDistance` (a true distance) of `point`.
    static bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask);
    // Path over the active mesh; invalid without one.
    static NavMeshPath CalculatePath(Vector3 start, Vector3 end, int areaMask = NavMesh::AllAreas);

    // Kept by surfaces; `mesh` must stay alive until it is removed. Adding makes the mesh
    // the active one unless it is listed already (a rebuild in place); either way the version
    // moves on.
    static void Add(const NavMesh& mesh);
    static void Remove(const NavMesh& mesh);
};

}  // namespace engine
