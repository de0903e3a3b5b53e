/*
 * Edits, measures and checks triangle data held in public arrays. Nothing is kept in step
 * automatically: bounds and normals describe the vertices as they were when last recalculated, so
 * callers recompute them after an edit. The index-based methods treat subMeshes as the single
 * source of triangles, and Validate reports inconsistencies without changing the mesh.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// An empty string means the array passes. Three normals on a four-vertex mesh give "normals has 3
// entries for 4 vertices".
template <typename T>
std::string CheckAttributeSize(const char* attribute, const std::vector<T>& values,
                               std::size_t vertexCount) {
    if (values.empty() || values.size() == vertexCount) return {};
    return std::string(attribute) + " has " + std::to_string(values.size()) + " entries for " +
           std::to_string(vertexCount) + " vertices";
}

}  // namespace

int Mesh::indexCount() const {
    std::size_t count = 0;
    for (const auto& indices : subMeshes)
        count += indices.size();
    return static_cast<int>(count);
}

void Mesh::SetSubMeshCount(int count) {
    // A negative count would turn into a huge unsigned size in resize, so it becomes 0. Shrinking
    // discards the last lists.
    subMeshes.resize(count > 0 ? count : 0);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes[subMesh] : none;
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0) return;
    // Setting sub-mesh 2 on a mesh with none first creates three empty lists, leaving 0 and 1
    // empty.
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    subMeshes[subMesh] = std::move(triangles);
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    all.reserve(indexCount());
    for (const auto& indices : subMeshes)
        all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::Clear() {
    *this = Mesh{};
}

Bounds Mesh::ComputeBounds() const {
    Bounds box;
    if (vertices.empty()) return box;
    // Starting from a real vertex rather than zero keeps the origin out of the box unless the mesh
    // reaches it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (Vector3 v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    box.SetMinMax(lo, hi);
    return box;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size());
    const int count = vertexCount();
    for (const auto& indices : subMeshes) {
        // Adding 2 to i, instead of subtracting from the unsigned size, keeps an empty list from
        // wrapping around. Leftover indices are ignored: with 7, only the triples at 0 and 3 are
        // used.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            // The cross product's length is twice the area: larger faces weigh more.
            Vector3 facing = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            sums[a] += facing;
            sums[b] += facing;
            sums[c] += facing;
        }
    }
    // Sums belong to indices, not positions, so vertices duplicated at one point keep separate
    // normals and a hard edge.
    for (Vector3& n : sums)
        n = n.Normalized();
    normals = std::move(sums);
}

std::string Mesh::Validate() const {
    const std::size_t count = vertices.size();
    for (std::string fault :
         {CheckAttributeSize("normals", normals, count), CheckAttributeSize("uv", uv, count),
          CheckAttributeSize("colors", colors, count),
          CheckAttributeSize("boneWeights", boneWeights, count)}) {
        if (!fault.empty()) return fault;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!vertices[i].IsFinite()) return "vertex " + std::to_string(i) + " is not finite";
    }
    for (std::size_t s = 0; s < subMeshes.size(); ++s) {
        const auto& indices = subMeshes[s];
        if (indices.size() % 3 != 0) {
            return "sub-mesh " + std::to_string(s) + " has " + std::to_string(indices.size()) +
                   " indices, not a multiple of 3";
        }
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= count) {
                return "sub-mesh " + std::to_string(s) + " index " + std::to_string(i) +
                       " refers to vertex " + std::to_string(indices[i]) + " of " +
                       std::to_string(count);
            }
        }
    }
    return {};
}

}  // namespace engine
