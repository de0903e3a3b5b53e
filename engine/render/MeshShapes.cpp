/*
 * Builds meshes as vertex rings joined by triangles, plus one fixed square. Lathe lays down all
 * rings first, then the sides, then the caps, and derives normals and bounds last from the
 * finished triangles.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A fan over one ring, facing down at the bottom and up at the top.
void Cap(Mesh& mesh, std::vector<int>& triangles, int ringStart, int segments, float height,
         bool top) {
    // The centre's index is the vertex count before it is added.
    int centre = mesh.vertexCount();
    mesh.vertices.push_back({0, height, 0});
    for (int s = 0; s < segments; ++s) {
        // The modulo joins the last ring vertex back to the first.
        int a = ringStart + s, b = ringStart + (s + 1) % segments;
        if (top)
            triangles.insert(triangles.end(), {centre, b, a});
        else
            triangles.insert(triangles.end(), {centre, a, b});
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshShapes::Plane() {
    static const auto mesh = [] {
        auto plane = std::make_shared<Mesh>();
        plane->name = "Plane";
        plane->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
        plane->normals.assign(4, Vector3::up());
        plane->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // The first triangle's edges (0, 0, 10) and (10, 0, 10) have the cross product (0, 100,
        // 0), so it faces up.
        plane->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
        plane->RecalculateBounds();
        return plane;
    }();
    return mesh;
}

std::shared_ptr<Mesh> MeshShapes::Lathe(std::string name, const std::vector<Vector2>& profile,
                                        int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    segments = std::max(segments, 3);
    std::vector<int> triangles;
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(s) /
                          static_cast<float>(segments);
            mesh->vertices.push_back(
                {profile[r].x * std::cos(angle), profile[r].y, profile[r].x * std::sin(angle)});
        }
    }
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // Ring r starts at r * segments. With 4 segments, the last side of ring 0 has a = 3, b
            // = 0, c = 7 and d = 4.
            int a = r * segments + s, b = r * segments + (s + 1) % segments;
            int c = a + segments, d = b + segments;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    // Caps reuse the ring vertices, so normals at the rim blend side and cap. A zero-radius end
    // has already shrunk to a point and needs none.
    if (rings > 0 && profile.front().x > 0)
        Cap(*mesh, triangles, 0, segments, profile.front().y, false);
    if (rings > 1 && profile.back().x > 0)
        Cap(*mesh, triangles, (rings - 1) * segments, segments, profile.back().y, true);
    mesh->SetTriangles(std::move(triangles), 0);
    // Normals are computed from the sub-mesh lists, so the triangles must be stored first.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
