#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/slicing/SliceJob.h"

namespace engine::detail {

// `world` in the space that `localToWorld` maps into the world (the normal not normalised).
Plane ToLocalPlane(const Plane& world, const Matrix4x4& localToWorld);

// What `renderer` (a MeshRenderer with its MeshFilter, or a SkinnedMeshRenderer) draws now,
// with `worldPlane` in its mesh's space; none when it draws no mesh or the mesh is
// inconsistent (warned).
std::optional<SlicePartInput> TakePart(const Renderer& renderer, const Plane& worldPlane);

// Makes `renderer`, a half's copy of a cut renderer, draw `half`: its sub-meshes keep the
// renderer's materials and the caps take `capMaterial`, or the first material when it is null.
void DrawHalf(Renderer& renderer, std::shared_ptr<Mesh> half,
              const std::shared_ptr<Material>& capMaterial);

}  // namespace engine::detail
