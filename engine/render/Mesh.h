#pragma once

// Temporary stand-in for the mesh data type until the real one is merged.

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/BlendShape.h"

namespace engine {

struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    std::vector<BlendShape> blendShapes;
    Bounds bounds;

    void RecalculateBounds() {
        if (vertices.empty()) {
            bounds = Bounds();
            return;
        }
        Vector3 mn = vertices.front(), mx = vertices.front();
        for (Vector3 v : vertices) {
            mn = Vector3::Min(mn, v);
            mx = Vector3::Max(mx, v);
        }
        bounds.SetMinMax(mn, mx);
    }
};

}  // namespace engine
