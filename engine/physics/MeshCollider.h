#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Triangle soup a mesh collider is made from: vertices in the object's local space and three
// vertex indices per triangle.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// A collider shaped like a mesh. Convex: the convex hull of the mesh's vertices, usable on any
// body. Not convex: the triangles themselves (hit from their front faces by rays), only on
// static colliders and kinematic bodies; a non-convex mesh on a moving body is logged as an
// error and left out of physics.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const MeshData>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const MeshData> mesh);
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

    std::shared_ptr<const MeshData> mesh_;
    bool convex_ = false;
};

}  // namespace engine
