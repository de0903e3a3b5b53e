#pragma once

// Closed test meshes, their measures, and checks of cut halves (header-only: the cutting
// benchmark builds its meshes with it too).

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::testing {

inline int AddVertex(Mesh& mesh, Vector3 p, Vector3 n, Vector2 uv) {
    mesh.vertices.push_back(p);
    mesh.normals.push_back(n);
    mesh.uv.push_back(uv);
    return mesh.vertexCount() - 1;
}

// Appends triangle (a, b, c), wound so that it faces `outward`.
inline void AddTriangle(Mesh& mesh, int a, int b, int c, Vector3 outward, int subMesh = 0) {
    const auto& v = mesh.vertices;
    if (Vector3::Dot(Vector3::Cross(v[b] - v[a], v[c] - v[a]), outward) < 0) std::swap(b, c);
    if (mesh.subMeshCount() <= subMesh) mesh.SetSubMeshCount(subMesh + 1);
    mesh.subMeshes[subMesh].insert(mesh.subMeshes[subMesh].end(), {a, b, c});
}

// A flat quad of four vertices of its own, corners in order around it.
inline void AddQuad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward,
                    int subMesh = 0) {
    Vector3 n = outward.Normalized();
    int ia = AddVertex(mesh, a, n, {0, 0}), ib = AddVertex(mesh, b, n, {1, 0});
    int ic = AddVertex(mesh, c, n, {1, 1}), id = AddVertex(mesh, d, n, {0, 1});
    AddTriangle(mesh, ia, ib, ic, outward, subMesh);
    AddTriangle(mesh, ia, ic, id, outward, subMesh);
}

// Axis-aligned box, flat-shaded (24 vertices); the faces of each axis get sub-mesh `axis`
// when `subMeshPerAxis`, else all are sub-mesh 0.
inline Mesh Box(Vector3 centre = {}, Vector3 size = Vector3::one(), bool subMeshPerAxis = false) {
    Mesh mesh;
    mesh.name = "Box";
    Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            Vector3 corners[4];
            const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                Vector3 p;
                p[axis] = side * h[axis];
                p[u] = su[k] * h[u];
                p[v] = sv[k] * h[v];
                corners[k] = centre + p;
            }
            Vector3 outward;
            outward[axis] = side;
            AddQuad(mesh, corners[0], corners[1], corners[2], corners[3], outward,
                    subMeshPerAxis ? axis : 0);
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

// Smooth UV sphere with a seam (the first and last meridian are separate vertices) and a
// vertex per segment at each pole.
inline Mesh UvSphere(float radius, int segments, int stacks) {
    Mesh mesh;
    mesh.name = "Sphere";
    const float pi = 3.14159265358979f;
    for (int i = 0; i <= stacks; ++i) {
        float theta = pi * i / stacks;
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * pi * j / segments;
            Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                      std::sin(theta) * std::sin(phi)};
            AddVertex(mesh, n * radius, n, {float(j) / segments, 1 - float(i) / stacks});
        }
    }
    auto at = [&](int i, int j) { return i * (segments + 1) + j; };
    auto add = [&](int a, int b, int c) {
        const auto& v = mesh.vertices;
        AddTriangle(mesh, a, b, c, v[a] + v[b] + v[c]);
    };
    for (int i = 0; i < stacks; ++i) {
        for (int j = 0; j < segments; ++j) {
            if (i != 0) add(at(i, j), at(i + 1, j), at(i, j + 1));
            if (i != stacks - 1) add(at(i, j + 1), at(i + 1, j), at(i + 1, j + 1));
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

// Closed cylinder standing on y = 0, `rings` + 1 rings of side vertices, flat end caps;
// every vertex gets the bone weights `weightAt(y)`.
inline Mesh Cylinder(float radius, float height, int segments, int rings,
                     const std::function<BoneWeight(float)>& weightAt) {
    Mesh mesh;
    mesh.name = "Cylinder";
    const float pi = 3.14159265358979f;
    auto ringPoint = [&](int j, float y) {
        float phi = 2 * pi * j / segments;
        return Vector3{radius * std::cos(phi), y, radius * std::sin(phi)};
    };
    for (int i = 0; i <= rings; ++i) {
        float y = height * i / rings;
        for (int j = 0; j <= segments; ++j) {
            Vector3 p = ringPoint(j, y);
            AddVertex(mesh, p, Vector3{p.x, 0, p.z}.Normalized(), {float(j) / segments, y});
        }
    }
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            int a = i * (segments + 1) + j, b = a + 1, c = a + segments + 1, d = c + 1;
            Vector3 out = mesh.vertices[a] + mesh.vertices[d];
            out.y = 0;
            AddTriangle(mesh, a, b, d, out);
            AddTriangle(mesh, a, d, c, out);
        }
    }
    for (float y : {0.0f, height}) {
        Vector3 n{0, y > 0 ? 1.0f : -1.0f, 0};
        int centre = AddVertex(mesh, {0, y, 0}, n, {0.5f, 0.5f});
        int first = mesh.vertexCount();
        for (int j = 0; j < segments; ++j)
            AddVertex(mesh, ringPoint(j, y), n, {0, 0});
        for (int j = 0; j < segments; ++j) {
            AddTriangle(mesh, centre, first + j, first + (j + 1) % segments, n);
        }
    }
    for (Vector3 p : mesh.vertices)
        mesh.boneWeights.push_back(weightAt(p.y));
    mesh.RecalculateBounds();
    return mesh;
}

// A square tube along y: outer half-width 1, inner 0.5, from y = -1 to 1 (volume 6).
inline Mesh SquareTube() {
    Mesh mesh;
    mesh.name = "Tube";
    const Vector3 up{0, 1, 0};
    // Corners of a square of half-width h at height y, counter-clockwise seen from above.
    auto corner = [](float h, float y, int k) {
        const float sx[4] = {1, -1, -1, 1}, sz[4] = {1, 1, -1, -1};
        return Vector3{sx[k % 4] * h, y, sz[k % 4] * h};
    };
    for (int k = 0; k < 4; ++k) {
        Vector3 side = (corner(1, 0, k) + corner(1, 0, k + 1)) * 0.5f;
        AddQuad(mesh, corner(1, -1, k), corner(1, -1, k + 1), corner(1, 1, k + 1), corner(1, 1, k),
                side);
        AddQuad(mesh, corner(0.5f, -1, k), corner(0.5f, -1, k + 1), corner(0.5f, 1, k + 1),
                corner(0.5f, 1, k), -side);
        for (float y : {-1.0f, 1.0f}) {
            AddQuad(mesh, corner(1, y, k), corner(1, y, k + 1), corner(0.5f, y, k + 1),
                    corner(0.5f, y, k), up * y);
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

// A prism from y = -1 to 1 over a five-pointed star (concave, star-shaped about the axis).
inline Mesh StarPrism() {
    Mesh mesh;
    mesh.name = "Star";
    const float pi = 3.14159265358979f;
    std::vector<Vector3> outline;
    for (int k = 0; k < 10; ++k) {
        float r = k % 2 == 0 ? 1.0f : 0.4f, a = 2 * pi * k / 10;
        outline.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
    for (std::size_t k = 0; k < outline.size(); ++k) {
        Vector3 a = outline[k], b = outline[(k + 1) % outline.size()];
        Vector3 out = Vector3::Cross(Vector3::up(), b - a);
        Vector3 lift{0, 1, 0};
        AddQuad(mesh, a - lift, b - lift, b + lift, a + lift, out);
    }
    for (float y : {-1.0f, 1.0f}) {
        Vector3 n{0, y, 0};
        int centre = AddVertex(mesh, n, n, {0.5f, 0.5f});
        int first = mesh.vertexCount();
        for (Vector3 p : outline)
            AddVertex(mesh, p + n, n, {0, 0});
        for (int k = 0; k < 10; ++k)
            AddTriangle(mesh, centre, first + k, first + (k + 1) % 10, n);
    }
    mesh.RecalculateBounds();
    return mesh;
}

// Both meshes in one (sub-meshes merged by index).
inline Mesh Merge(const Mesh& a, const Mesh& b) {
    Mesh mesh = a;
    int offset = a.vertexCount();
    auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(mesh.vertices, b.vertices);
    append(mesh.normals, b.normals);
    append(mesh.uv, b.uv);
    append(mesh.boneWeights, b.boneWeights);
    if (mesh.subMeshCount() < b.subMeshCount()) mesh.SetSubMeshCount(b.subMeshCount());
    for (int s = 0; s < b.subMeshCount(); ++s) {
        for (int i : b.subMeshes[s])
            mesh.subMeshes[s].push_back(i + offset);
    }
    mesh.RecalculateBounds();
    return mesh;
}

// Enclosed volume by signed tetrahedra (positive for a closed mesh facing outward).
inline double Volume(const Mesh& mesh) {
    double volume = 0;
    for (const auto& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vector3 a = mesh.vertices[indices[i]], b = mesh.vertices[indices[i + 1]],
                    c = mesh.vertices[indices[i + 2]];
            volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
        }
    }
    return volume;
}

// Ids that are equal for vertices within `tolerance` of each other.
inline std::vector<int> WeldByPosition(const Mesh& mesh, float tolerance) {
    std::vector<int> order(mesh.vertexCount()), id(mesh.vertexCount(), -1);
    std::iota(order.begin(), order.end(), 0);
    const auto& v = mesh.vertices;
    std::sort(order.begin(), order.end(), [&](int a, int b) { return v[a].x < v[b].x; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (id[order[i]] >= 0) continue;
        id[order[i]] = order[i];
        for (std::size_t j = i + 1; j < order.size() && v[order[j]].x - v[order[i]].x <= tolerance;
             ++j) {
            if (id[order[j]] < 0 && Vector3::Distance(v[order[i]], v[order[j]]) <= tolerance) {
                id[order[j]] = order[i];
            }
        }
    }
    return id;
}

// Empty when every edge (vertices welded by position) is used by exactly two triangles
// running along it in opposite directions; else the first faulty edge.
inline std::string ClosedSurfaceFault(const Mesh& mesh, float tolerance = 1e-5f) {
    std::vector<int> id = WeldByPosition(mesh, tolerance);
    std::map<std::pair<int, int>, std::pair<int, int>> uses;  // (lo, hi) -> (lo->hi, hi->lo)
    for (const auto& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                int a = id[indices[i + k]], b = id[indices[i + (k + 1) % 3]];
                if (a == b) return "a triangle collapses to an edge";
                auto& use = uses[{std::min(a, b), std::max(a, b)}];
                (a < b ? use.first : use.second)++;
            }
        }
    }
    if (uses.empty()) return "no triangles";
    for (const auto& [edge, use] : uses) {
        if (use.first != 1 || use.second != 1) {
            Vector3 a = mesh.vertices[edge.first], b = mesh.vertices[edge.second];
            return "edge (" + std::to_string(a.x) + ", " + std::to_string(a.y) + ", " +
                   std::to_string(a.z) + ") - (" + std::to_string(b.x) + ", " +
                   std::to_string(b.y) + ", " + std::to_string(b.z) + ") used " +
                   std::to_string(use.first) + " + " + std::to_string(use.second) + " times";
        }
    }
    return {};
}

}  // namespace engine::testing
