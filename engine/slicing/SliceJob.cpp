/*
 * Does the computing part of a cut: ComputeSlice runs each part of a job through the mesh cutter
 * and leaves one output per part, at the same index. A skinned part's halves and cut faces are
 * then taken back through the inverse of their vertices' bone blend; a part the plane misses only
 * gets the side it lies on. The job's done flag is stored last and publishes the outputs and any
 * failure text. NormalisedPlane stands apart and gives a plane a unit normal or rejects it.
 */
#include "engine/slicing/SliceJob.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine::detail {
namespace {

Matrix4x4 Weighted(const BoneWeight& weight, const std::vector<Matrix4x4>& bones) {
    const float total = weight.Sum();
    // Also true for a NaN sum; an unweighted vertex is left where it is.
    if (!(total > 0)) return Matrix4x4::identity();
    Matrix4x4 blended;
    for (int k = 0; k < 4; ++k) {
        const int bone = weight.boneIndex[k];
        // A bone index out of range counts as an unmoved bone, so its share of the weight is not
        // lost.
        const Matrix4x4 m = bone >= 0 && static_cast<std::size_t>(bone) < bones.size()
                                ? bones[bone]
                                : Matrix4x4::identity();
        const float w = weight.weight[k] / total;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                blended.m[c][r] += m.m[c][r] * w;
    }
    return blended;
}

// Leaves the translation out, as it has no bearing on whether the matrix can be inverted.
float Determinant3x3(const Matrix4x4& a) {
    const auto& m = a.m;
    return m[0][0] * (m[1][1] * m[2][2] - m[2][1] * m[1][2]) -
           m[1][0] * (m[0][1] * m[2][2] - m[2][1] * m[0][2]) +
           m[2][0] * (m[0][1] * m[1][2] - m[1][1] * m[0][2]);
}

// The inverse of the skinning of a vertex with `weight`. Blends of opposed bone poses can
// collapse; the heaviest bone alone stands in for them, and the identity for a collapsed bone.
Matrix4x4 Unskinning(const BoneWeight& weight, const std::vector<Matrix4x4>& bones) {
    constexpr float kSingular = 1e-9f;
    Matrix4x4 m = Weighted(weight, bones);
    // The limit is absolute and grows with the cube of the scale: a uniform scale of 0.01 gives
    // 1e-6 and is inverted, while 0.0005 gives about 1e-10 and counts as collapsed.
    if (std::fabs(Determinant3x3(m)) > kSingular) return m.Inverse();
    const int heaviest = static_cast<int>(
        std::max_element(weight.weight.begin(), weight.weight.end()) - weight.weight.begin());
    // Equal halves of an unmoved bone and one turned by 180 degrees flatten to determinant 0; the
    // first of the two is then used at full weight.
    m = Weighted(BoneWeight{{weight.boneIndex[heaviest], 0, 0, 0}, {1, 0, 0, 0}}, bones);
    if (std::fabs(Determinant3x3(m)) > kSingular) return m.Inverse();
    return Matrix4x4::identity();
}

void Unskin(const Matrix4x4& inverse, Vector3* position, Vector3* normal) {
    // A result that is not finite, or a normal that comes out zero, is discarded and the old value
    // kept.
    if (Vector3 p = inverse.MultiplyPoint3x4(*position); p.IsFinite()) *position = p;
    if (!normal) return;
    if (Vector3 n = inverse.MultiplyVector(*normal).Normalized(); n.IsFinite() && n != Vector3{})
        *normal = n;
}

// Needs a bone weight for each vertex, and normals either absent or one per vertex.
void UnskinMesh(Mesh& mesh, const std::vector<Matrix4x4>& bones) {
    const bool hasNormals = !mesh.normals.empty();
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        Unskin(Unskinning(mesh.boneWeights[i], bones), &mesh.vertices[i],
               hasNormals ? &mesh.normals[i] : nullptr);
    }
    mesh.RecalculateBounds();
}

void UnskinFaces(std::vector<CutFace>& faces, const std::vector<Matrix4x4>& bones) {
    for (CutFace& face : faces) {
        // Face vertices beyond the end of the weights stay as they were cut.
        for (std::size_t i = 0; i < face.vertices.size() && i < face.boneWeights.size(); ++i) {
            Unskin(Unskinning(face.boneWeights[i], bones), &face.vertices[i], &face.normals[i]);
        }
    }
}

// Tells which side an uncut mesh belongs to by its farthest reach: distances from -0.1 to 0.5 give
// 1. Returns 0 when both reaches are equal, as for a mesh lying in the plane, or when the plane or
// mesh is unusable.
int SideOf(const Mesh& mesh, const Plane& plane) {
    if (mesh.vertices.empty() || !plane.normal.IsFinite() || plane.normal == Vector3{}) return 0;
    float lowest = 0, highest = 0;
    for (Vector3 v : mesh.vertices) {
        const float d = plane.GetDistanceToPoint(v);
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    if (highest == -lowest) return 0;
    return highest > -lowest ? 1 : -1;
}

void CutPart(const SlicePartInput& part, MeshCutter& cutter, SlicePartOutput& out) {
    out.cut = cutter.Cut(part.mesh, part.plane);
    if (!out.cut.wasCut) {
        out.side = SideOf(part.mesh, out.cut.plane);
        return;
    }
    // Unskinning must follow the cut, because the cutter and the plane work on the shape before it
    // is undone.
    if (!part.skinned) return;
    UnskinMesh(out.cut.negative, part.boneMatrices);
    UnskinMesh(out.cut.positive, part.boneMatrices);
    UnskinFaces(out.cut.negativeFaces, part.boneMatrices);
    UnskinFaces(out.cut.positiveFaces, part.boneMatrices);
}

}  // namespace

std::optional<Plane> NormalisedPlane(const Plane& plane) {
    const Vector3 n = plane.normal;
    if (!n.IsFinite() || !std::isfinite(plane.distance)) return std::nullopt;
    // Scaled first, so tiny and huge normals keep their precision.
    const float scale = std::max({std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)});
    if (!(scale > 0)) return std::nullopt;
    const Vector3 scaled = n / scale;
    const float length = scaled.Magnitude();
    Plane out;
    out.normal = scaled / length;
    // Distance shrinks with the normal so the plane stays in place: normal (0, 3, 4) with distance
    // 10 has scale 4 and length 1.25, giving (0, 0.6, 0.8) and 2. With a tiny normal this can
    // overflow, hence the check below.
    out.distance = plane.distance / scale / length;
    if (!std::isfinite(out.distance)) return std::nullopt;
    return out;
}

void ComputeSlice(SliceJob& job, MeshCutter& cutter) {
    job.outputs.assign(job.parts.size(), {});
    try {
        for (std::size_t i = 0; i < job.parts.size(); ++i)
            CutPart(job.parts[i], cutter, job.outputs[i]);
    } catch (const std::exception& e) {
        // Parts already cut are wiped as well, so a failed job carries no partial result, only
        // blank outputs and the reason.
        job.outputs.assign(job.parts.size(), {});
        job.failure = e.what();
    } catch (...) {
        job.outputs.assign(job.parts.size(), {});
        job.failure = "unknown exception";
    }
    job.parts.clear();
    // Must stay the last write to the job: a thread that reads true with acquire order sees
    // everything written above.
    job.done.store(true, std::memory_order_release);
}

}  // namespace engine::detail
