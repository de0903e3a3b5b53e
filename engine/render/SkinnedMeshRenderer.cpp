/*
 * Computes the deformed shape of a skinned mesh on the CPU. BakeMesh copies the source vertices
 * and normals, adds the weighted blend shapes, and then moves each vertex by a blend of its bones'
 * matrices. That order matters, because the bind poses expect vertices still in mesh space. Blend
 * shape weights live here, not in the mesh, so renderers sharing a mesh can deform it differently.
 * The world box comes from the local box and the root bone, without baking.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Offset of one blend shape at `weight`: linear from zero up to the first frame, interpolated
// between frames, held past the last one.
void AddBlendShape(const BlendShape& shape, float weight, std::vector<Vector3>& vertices,
                   std::vector<Vector3>& normals) {
    const auto& frames = shape.frames;
    if (frames.empty() || weight == 0.0f) return;
    auto add = [&](const BlendShapeFrame& f, float k) {
        // Delta lists shorter than the mesh are allowed; the remaining vertices stay unchanged.
        for (std::size_t i = 0; i < vertices.size() && i < f.deltaVertices.size(); ++i)
            vertices[i] += f.deltaVertices[i] * k;
        for (std::size_t i = 0; i < normals.size() && i < f.deltaNormals.size(); ++i)
            normals[i] += f.deltaNormals[i] * k;
    };
    if (weight <= frames.front().weight || frames.size() == 1) {
        float w0 = frames.front().weight;
        // With a first frame at 100, weight 50 adds half of its deltas. A first frame at weight 0
        // cannot be divided by, so it is added whole.
        add(frames.front(), w0 != 0.0f ? std::min(weight, w0) / w0 : 1.0f);
        return;
    }
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        const auto &a = frames[i], &b = frames[i + 1];
        if (weight <= b.weight) {
            // Between frames at 50 and 100, weight 75 gives t = 0.5, half of each. Two frames with
            // equal weights would divide by zero, so the later one is taken whole.
            float t = b.weight > a.weight ? (weight - a.weight) / (b.weight - a.weight) : 1.0f;
            add(a, 1.0f - t);
            add(b, t);
            return;
        }
    }
    add(frames.back(), 1.0f);
}

// Sums the matrices entry by entry onto a default-made Matrix4x4, so the result depends on that
// starting as all zeros. The weights should add up to 1, which BakeMesh sees to.
Matrix4x4 Blend(const std::array<std::pair<Matrix4x4, float>, 4>& parts) {
    Matrix4x4 out;
    for (auto& [m, w] : parts)
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                out.m[c][r] += m.m[c][r] * w;
    return out;
}

}  // namespace

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0) {
        Debug::LogError("SkinnedMeshRenderer.GetBlendShapeWeight on " + name() +
                        ": negative blend shape index " + std::to_string(index));
        return 0;
    }
    return static_cast<std::size_t>(index) < weights_.size() ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) {
        Debug::LogError("SkinnedMeshRenderer.SetBlendShapeWeight on " + name() +
                        ": negative blend shape index " + std::to_string(index));
        return;
    }
    // Fills the gap with zeros: setting index 3 on an empty list makes four weights, the first
    // three 0.
    if (static_cast<std::size_t>(index) >= weights_.size()) weights_.resize(index + 1, 0.0f);
    weights_[index] = weight;
}

Bounds SkinnedMeshRenderer::localBounds() const {
    if (localBounds_) return *localBounds_;
    return mesh_ ? mesh_->bounds : Bounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    // The local box is in the root bone's space, so the same transform must carry it to the world.
    const Transform& space = rootBone ? *rootBone : transform();
    return TransformBounds(space.localToWorldMatrix(), localBounds());
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out, bool useScale) const {
    if (!mesh_) {
        out = Mesh();
        return;
    }
    const Mesh& src = *mesh_;
    std::vector<Vector3> vertices = src.vertices, normals = src.normals;
    for (std::size_t s = 0; s < src.blendShapes.size() && s < weights_.size(); ++s)
        AddBlendShape(src.blendShapes[s], weights_[s], vertices, normals);

    const Matrix4x4 self = transform().localToWorldMatrix();
    // Without bones, bind poses and exactly one weight entry per vertex, the mesh is baked rigidly
    // with this object's matrix.
    const bool skinned =
        !bones.empty() && !src.bindposes.empty() && src.boneWeights.size() == vertices.size();
    // Once per bone, not per vertex: world matrices walk the parent chain.
    std::vector<Matrix4x4> boneMatrices;
    if (skinned) {
        boneMatrices.reserve(bones.size());
        for (std::size_t b = 0; b < bones.size(); ++b)
            boneMatrices.push_back(bones[b] && b < src.bindposes.size()
                                       ? bones[b]->localToWorldMatrix() * src.bindposes[b]
                                       : self);
    }
    // A bone index outside the list falls back to this object's matrix, as a missing bone does.
    auto boneMatrix = [&](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= boneMatrices.size()) return self;
        return boneMatrices[index];
    };
    // Skinning yields world positions, and this matrix brings them back. Leaving the scale out of
    // the inverse keeps it in the result: on an object scaled by 2, a rigid vertex at x = 1 bakes
    // to 2 with useScale and to 1 without.
    const Matrix4x4 toOut =
        useScale ? Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one())
                       .Inverse()
                 : self.Inverse();

    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Matrix4x4 skin = self;
        if (skinned) {
            const BoneWeight& bw = src.boneWeights[i];
            float total = bw.Sum();
            if (total > 0.0f) {
                std::array<std::pair<Matrix4x4, float>, 4> parts;
                for (std::size_t k = 0; k < 4; ++k)
                    parts[k] = {boneMatrix(bw.boneIndex[k]), bw.weight[k] / total};
                skin = Blend(parts);
            }
        }
        Matrix4x4 m = toOut * skin;
        vertices[i] = m.MultiplyPoint3x4(vertices[i]);
        if (i < normals.size()) normals[i] = m.MultiplyVector(normals[i]).Normalized();
    }

    // Copying the whole source carries over the data that skinning does not touch; the deformed
    // arrays then replace the copied ones.
    out = src;
    out.vertices = std::move(vertices);
    out.normals = std::move(normals);
    out.boneWeights.clear();
    out.bindposes.clear();
    out.blendShapes.clear();
    // Has to come after the new vertices are in place, since the copied bounds fit the undeformed
    // mesh.
    out.RecalculateBounds();
}

}  // namespace engine
