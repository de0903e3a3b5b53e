#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// A collider shaped like a mesh (the triangles of all its sub-meshes, in the object's local
// space). Convex: the convex hull of the vertices the triangles use, usable on any body. Not
// convex: the triangles themselves (hit from their front faces by rays, their inner edges
// smoothed so that bodies slide and rest on them as on one surface), only on static colliders
// and kinematic bodies; a non-convex mesh on a moving body is logged as an error and left out
// of physics. Edits of the mesh reach the collider when it is set again.
class MeshCollider : public Collider {
public:
    // A convex collider reaches this far beyond its hull.
    static constexpr float convexMargin = 0.01f;

    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool on);

private:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale, std::string& error) const override;
    bool Rescale(btCollisionShape& shape, Vector3 scale) const override;
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(Vector3 position) const override;
    bool CanBeDynamic() const override { return convex_; }
    // Checks the mesh; an empty text when it can be used.
    std::string Validate() const;

    std::shared_ptr<const Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
