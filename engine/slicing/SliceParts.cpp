/*
 * Turns what a renderer draws at this moment into input for a cut, and later puts a finished half
 * on a renderer. On the way in, TakePart follows the skinned or the mesh-filter path, turns away
 * inconsistent meshes and moves the world plane into the renderer's space. On the way out,
 * DrawHalf fits the material list to the half's sub-meshes before handing over the mesh.
 */
#include "engine/slicing/SliceParts.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::detail {
namespace {

bool TakeSkinned(const SkinnedMeshRenderer& renderer, SlicePartInput& part) {
    const std::shared_ptr<Mesh> source = renderer.sharedMesh();
    if (!source) return false;
    renderer.BakeMesh(part.mesh);
    // Weights go by vertex index, so they are carried over only when there is one entry per
    // vertex.
    if (source->boneWeights.size() == source->vertices.size())
        part.mesh.boneWeights = source->boneWeights;
    part.mesh.bindposes = source->bindposes;
    // The same condition and bone matrices as the baking.
    part.skinned =
        !renderer.bones.empty() && !source->bindposes.empty() && !part.mesh.boneWeights.empty();
    if (!part.skinned) return true;
    const Matrix4x4 toLocal = renderer.transform().localToWorldMatrix().Inverse();
    for (std::size_t i = 0; i < renderer.bones.size(); ++i) {
        const Transform* bone = renderer.bones[i].Get();
        // Read right to left: bind space to bone space, to the world, to the renderer's space. A
        // missing bone or bind pose still adds an entry, so that entry i stays the matrix of bone
        // i.
        part.boneMatrices.push_back(bone && i < source->bindposes.size()
                                        ? toLocal * bone->localToWorldMatrix() *
                                              source->bindposes[i]
                                        : Matrix4x4::identity());
    }
    return true;
}

bool TakeFiltered(const Renderer& renderer, SlicePartInput& part) {
    const auto* filter = renderer.GetComponent<MeshFilter>();
    const std::shared_ptr<Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return false;
    part.mesh = *mesh;
    return true;
}

}  // namespace

Plane ToLocalPlane(const Plane& world, const Matrix4x4& localToWorld) {
    const auto& m = localToWorld.m;
    const Vector3 n = world.normal;
    Plane local;
    // A local point p lies in the world at M * p + t, so its plane equation splits into the
    // transposed M applied to n, and n . t + d. With t = (5, 0, 0), n = (1, 0, 0) and d = -5, the
    // local distance is 5 - 5 = 0.
    for (int c = 0; c < 3; ++c)
        local.normal[c] = m[c][0] * n.x + m[c][1] * n.y + m[c][2] * n.z;
    local.distance = m[3][0] * n.x + m[3][1] * n.y + m[3][2] * n.z + world.distance;
    return local;
}

std::optional<SlicePartInput> TakePart(const Renderer& renderer, const Plane& worldPlane) {
    SlicePartInput part;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (!(skinned ? TakeSkinned(*skinned, part) : TakeFiltered(renderer, part)))
        return std::nullopt;
    if (std::string fault = part.mesh.Validate(); !fault.empty()) {
        Debug::LogWarning("Cannot slice the mesh \"" + part.mesh.name + "\" of '" +
                          renderer.name() + "': " + fault + ".");
        return std::nullopt;
    }
    part.plane = ToLocalPlane(worldPlane, renderer.transform().localToWorldMatrix());
    return part;
}

void DrawHalf(Renderer& renderer, std::shared_ptr<Mesh> half,
              const std::shared_ptr<Material>& capMaterial) {
    std::vector<std::shared_ptr<Material>> materials = renderer.sharedMaterials();
    std::shared_ptr<Material> cap = capMaterial ? capMaterial : renderer.sharedMaterial();
    // The caps are the last sub-mesh: for a half with three, the list is fitted to two entries,
    // null where the renderer had fewer, and the cap material becomes the third.
    materials.resize(std::max(half->subMeshCount() - 1, 0));
    materials.push_back(std::move(cap));
    renderer.SetSharedMaterials(std::move(materials));
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
        skinned->SetSharedMesh(std::move(half));
    } else if (auto* filter = renderer.GetComponent<MeshFilter>()) {
        filter->SetMesh(std::move(half));
    }
}

}  // namespace engine::detail
