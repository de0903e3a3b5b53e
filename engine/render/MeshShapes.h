#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace engine {

// Small generated meshes.
struct MeshShapes {
    // A surface of revolution about the Y axis: each profile point is (radius, height), from
    // the bottom up, turned through `segments` flat sides (at least 3; fewer are raised to 3).
    // The ends are closed with a cap unless their radius is 0. Triangles face outwards; the
    // normals are per vertex and the bounds are computed.
    static std::shared_ptr<Mesh> Lathe(std::string name, const std::vector<Vector2>& profile,
                                       int segments);
    // A flat 10 x 10 square facing up (+Y) through the origin, with normals and uvs; one mesh
    // shared by every caller, not to be modified.
    static std::shared_ptr<Mesh> Plane();
};

}  // namespace engine
