#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/render/BlendShape.h"

namespace engine {

// Skinning influences of one vertex: up to four bones, heaviest first by convention. Unused
// slots carry bone 0 with weight 0.
struct BoneWeight {
    std::array<int, 4> boneIndex{};
    std::array<float, 4> weight{};

    float Sum() const { return weight[0] + weight[1] + weight[2] + weight[3]; }
};

// Triangle mesh data (no GPU side). Per-vertex attribute arrays are either empty or hold
// one entry per vertex. Each sub-mesh is a list of vertex indices, three per triangle; a
// renderer draws sub-mesh i with its material i. A triangle (a, b, c) faces the side of
// Cross(b - a, c - a).
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    std::vector<std::vector<int>> subMeshes;
    std::vector<BlendShape> blendShapes;
    // Local-space box of the vertices as of the last RecalculateBounds.
    Bounds bounds;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // Index count over every sub-mesh.
    int indexCount() const;
    // Added sub-meshes are empty.
    void SetSubMeshCount(int count);
    // An empty list for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Grows the sub-mesh count as needed; a negative sub-mesh is ignored.
    void SetTriangles(std::vector<int> triangles, int subMesh);
    // Every sub-mesh's indices, in sub-mesh order.
    std::vector<int> triangles() const;

    void Clear();
    // The box of the vertices as they are now (empty at the origin without vertices).
    Bounds ComputeBounds() const;
    void RecalculateBounds() { bounds = ComputeBounds(); }
    // Area-weighted average of the facing of the triangles around each vertex index. A
    // vertex that no proper triangle uses gets a zero normal.
    void RecalculateNormals();
    // Empty when the mesh is consistent (attribute sizes, index ranges and counts, finite
    // positions); otherwise a description of the first fault found.
    std::string Validate() const;
};

}  // namespace engine
