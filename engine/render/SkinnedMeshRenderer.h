#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh deformed by blend shapes and by a skeleton of bone transforms.
class SkinnedMeshRenderer : public Renderer {
public:
    // Bone i deforms the vertices whose bone weights name index i, through bind pose i of the
    // mesh. Bones that are missing or destroyed leave their vertices on this object.
    std::vector<Ref<Transform>> bones;
    // The space of localBounds (this object's when empty).
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // Weight of blend shape `index` of the mesh, 0..100 by convention; 0 until set. Weights
    // for shapes the mesh does not have are kept and have no effect. A negative index is an
    // error and reads 0.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // The box around the mesh in the root bone's space: as set, else the mesh's bounds.
    Bounds localBounds() const;
    void SetLocalBounds(Bounds b) { localBounds_ = b; }

    // The mesh as drawn now (blend shapes, then skinning by the bones' current poses), in
    // this object's space: with `useScale` the vertices keep this object's world scale, without
    // it they are in its unscaled local space. Bone weights, bind poses and blend shapes are
    // not copied (the result is already deformed); the bounds are recalculated.
    void BakeMesh(Mesh& out, bool useScale = false) const;

    Bounds bounds() const override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
    std::optional<Bounds> localBounds_;
};

}  // namespace engine
