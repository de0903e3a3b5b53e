/*
 * Collects vertices and triangle indices for small test scenes; Floor and Box both append through
 * Quad, and BuildInto hands the two lists to a NavMesh.
 */
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"

// Triangle soup for building test meshes.
struct Soup {
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;

    // Splits the quad into triangles a, b, c and a, c, d. Corner order sets the facing: (b - a) x
    // (c - a) points up in Floor and outward for the walls of Box, given x0 < x1, z0 < z1 and lo
    // below hi.
    void Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Upward-facing rectangle at height y.
    void Floor(float x0, float z0, float x1, float z1, float y = 0) {
        Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0});
    }
    // Solid block: four walls and a top.
    void Box(engine::Vector3 lo, engine::Vector3 hi) {
        Floor(lo.x, lo.z, hi.x, hi.z, hi.y);
        Quad({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z});
        Quad({hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z});
        Quad({lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {lo.x, lo.y, lo.z});
        Quad({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z});
    }
    bool BuildInto(engine::NavMesh& mesh, const engine::NavMeshBuildSettings& settings = {}) const {
        return mesh.Build(vertices, indices, settings);
    }
};
