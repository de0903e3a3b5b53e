/*
 * Turns a mesh into a Bullet shape and answers bounds and closest-point queries. The setters store
 * their value and call ShapeChanged. CreateShape then builds either a convex hull or a scaled
 * triangle mesh that owns a copy of the triangles. WorldBounds and WorldClosestPoint do not touch
 * that shape: they read the mesh again through the object's current transform. These three methods
 * run Validate before they read vertices or indices, and each has its own answer for a mesh that
 * fails.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Messages.h"

namespace engine {
namespace {

// Owns the copied triangles a Bullet triangle mesh reads, the unscaled tree built on them and
// the angles of its inner edges; the base class applies the scale.
struct TriangleStorage {
    // Both buffers must be complete before the array is made, because it keeps raw pointers into
    // them and the tree is built from them at once. Growing a vector afterwards would leave Bullet
    // reading freed memory.
    explicit TriangleStorage(const Mesh& mesh) {
        // The sub-meshes index one shared vertex list, so their lists are joined without any
        // offset: sub-meshes of 6 and 3 indices become 3 triangles.
        for (const std::vector<int>& subMesh : mesh.subMeshes)
            indices.insert(indices.end(), subMesh.begin(), subMesh.end());
        vertices.reserve(mesh.vertices.size() * 3);
        for (Vector3 v : mesh.vertices) {
            vertices.push_back(v.x);
            vertices.push_back(v.y);
            vertices.push_back(v.z);
        }
        array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
            static_cast<int>(mesh.vertices.size()), vertices.data(), 3 * sizeof(btScalar));
        tree = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        // Fills the map and also links it to the tree, which keeps a pointer to it; the map must
        // therefore stay at this address as long as the tree is used.
        btGenerateInternalEdgeInfo(tree.get(), &edges);
    }
    // Members are destroyed in reverse order: the tree goes before the array it reads, and the
    // array before the buffers it points into.
    std::vector<int> indices;
    std::vector<btScalar> vertices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    btTriangleInfoMap edges;
};

// Bases are constructed in the order listed here. TriangleStorage must come first, so that
// tree.get() is already valid when the Bullet base receives it, and it is also destroyed last.
class ScaledTriangleMesh : private TriangleStorage, public btScaledBvhTriangleMeshShape {
public:
    ScaledTriangleMesh(const Mesh& mesh, Vector3 scale)
        : TriangleStorage(mesh), btScaledBvhTriangleMeshShape(tree.get(), detail::ToBt(scale)) {}
};

// Closest point of triangle abc to p (the region tests of the usual Voronoi method).
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // Tests the corners first, then the edges, then the inside. For a=(0,0,0), b=(1,0,0),
    // c=(0,1,0) and p=(0.25,0.25,1), no corner or edge test matches, va, vb and vc are 0.5, 0.25
    // and 0.25, and the result is (0.25,0.25,0).
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, and below it vb and va, are the unscaled weights of c, b and a. A weight of zero or less
    // puts the projection of p on or beyond the edge opposite that corner.
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denominator = va + vb + vc;
    if (denominator == 0.0f) return a;  // degenerate triangle
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

}  // namespace

// Reports a change even when the same pointer is set again, which is how edits of the mesh are
// picked up. Null is accepted here and reported later by Validate.
void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

// The flag selects the branch in CreateShape and also the answer of CanBeDynamic, so a change
// affects which bodies may use the collider.
void MeshCollider::SetConvex(bool on) {
    convex_ = on;
    ShapeChanged();
}

// Returns the first problem found. The null check has to precede the others, which read the mesh.
// An index in range needs a vertex to refer to, so a mesh that passes has a vertices[0] for
// WorldBounds. The cost grows with the size of the mesh on each call.
std::string MeshCollider::Validate() const {
    std::string prefix = "MeshCollider on " + detail::Quoted(*this);
    if (!mesh_) return prefix + " has no mesh";
    if (mesh_->indexCount() == 0) return prefix + ": the mesh has no triangles";
    for (std::size_t s = 0; s < mesh_->subMeshes.size(); ++s) {
        const std::vector<int>& indices = mesh_->subMeshes[s];
        if (indices.size() % 3 != 0)
            return prefix + ": the triangle list of sub-mesh " + std::to_string(s) + " has " +
                   std::to_string(indices.size()) + " indices, not a multiple of 3";
        for (int index : indices)
            if (index < 0 || static_cast<std::size_t>(index) >= mesh_->vertices.size())
                return prefix + ": triangle index " + std::to_string(index) +
                       " is outside the mesh's " + std::to_string(mesh_->vertices.size()) +
                       " vertices";
    }
    for (std::size_t i = 0; i < mesh_->vertices.size(); ++i)
        if (!mesh_->vertices[i].IsFinite())
            return prefix + ": vertex " + std::to_string(i) + " is not finite";
    return {};
}

// On failure the text goes to `error` and the result is null; on success `error` is left empty.
std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale,
                                                            std::string& error) const {
    error = Validate();
    if (!error.empty()) {
        error += "; the collider is left out of physics";
        return nullptr;
    }
    if (!convex_) return std::make_unique<ScaledTriangleMesh>(*mesh_, scale);
    auto hull = std::make_unique<btConvexHullShape>();
    // Adding points through the indices keeps unused vertices out of the hull. Shared corners are
    // added repeatedly, and optimizeConvexHull reduces them: a cube with 36 indices ends with 8
    // points. Passing false puts off the box update to the one recalcLocalAabb call.
    for (const std::vector<int>& indices : mesh_->subMeshes)
        for (int index : indices)
            hull->addPoint(detail::ToBt(mesh_->vertices[static_cast<std::size_t>(index)]), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    // The margin is not multiplied by the scale: a hull 1 wide after scaling collides as 1.02
    // wide.
    hull->setMargin(convexMargin);
    hull->setLocalScaling(detail::ToBt(scale));
    return hull;
}

// Both kinds of shape keep unscaled points and apply the scale themselves, so nothing has to be
// rebuilt from the mesh.
bool MeshCollider::Rescale(btCollisionShape& shape, Vector3 scale) const {
    shape.setLocalScaling(detail::ToBt(scale));
    return true;
}

// An unusable mesh gives a box of zero size at the object's position.
Bounds MeshCollider::WorldBounds() const {
    Vector3 origin = transform().position();
    if (!Validate().empty()) return Bounds(origin, Vector3::zero());
    Matrix4x4 toWorld = transform().localToWorldMatrix();
    // Starting from a real vertex, not from the object's position, keeps the box tight when the
    // mesh lies away from its origin.
    Vector3 first = toWorld.MultiplyPoint3x4(mesh_->vertices[0]);
    Bounds b(first, Vector3::zero());
    for (Vector3 v : mesh_->vertices)
        b.Encapsulate(toWorld.MultiplyPoint3x4(v));
    return b;
}

// An unusable mesh returns the position unchanged. A point inside a convex collider is its own
// closest point, while the non-convex branch has no inside and returns a point on a triangle.
Vector3 MeshCollider::WorldClosestPoint(Vector3 position) const {
    if (!Validate().empty()) return position;
    Matrix4x4 toWorld = transform().localToWorldMatrix();
    if (convex_) {
        // The points go in already transformed to world space, so the solver gets an identity pose
        // and any scale is included.
        btConvexHullShape hull;
        for (Vector3 v : mesh_->vertices)
            hull.addPoint(detail::ToBt(toWorld.MultiplyPoint3x4(v)), false);
        hull.recalcLocalAabb();
        // With no margin the answer lies on the hull itself, not on a shell around it.
        hull.setMargin(0);
        btGjkEpaSolver2::sResults result;
        btScalar distance = btGjkEpaSolver2::SignedDistance(detail::ToBt(position), 0, &hull,
                                                            btTransform::getIdentity(), result);
        // witnesses[0] is the point on the hull, the first shape of the test. Zero or a negative
        // distance means the position touches the hull or is inside it.
        return distance <= 0 ? position : detail::FromBt(result.witnesses[0]);
    }
    // Not convex: the nearest point of the surface.
    Vector3 best = position;
    // Starting at infinity lets the first measured triangle win; the strict comparison below keeps
    // the earlier triangle on a tie. Squared distances order the same way as distances and need no
    // square root.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const std::vector<int>& t : mesh_->subMeshes) {
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            auto vertex = [&](std::size_t k) {
                return toWorld.MultiplyPoint3x4(mesh_->vertices[static_cast<std::size_t>(t[k])]);
            };
            Vector3 q = ClosestOnTriangle(position, vertex(i), vertex(i + 1), vertex(i + 2));
            float d = (q - position).SqrMagnitude();
            if (d < bestDistance) {
                bestDistance = d;
                best = q;
            }
        }
    }
    return best;
}

}  // namespace engine
