#include "engine/slicing/HalfColliders.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/MeshCollider.h"
#include "engine/slicing/SliceParts.h"

namespace engine::detail {
namespace {

constexpr int kSphereSegments = 16;
constexpr int kSphereStacks = 8;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// A closed mesh of the points within `radius` of the segment from centre - along to
// centre + along (world units in the object's frame): a sphere for a zero segment, else a
// capsule. `scale`, the object's lossy scale, is undone, so that the collider's own scaling
// gives the world shape back.
Mesh RoundedMesh(Vector3 centre, Vector3 along, float radius, Vector3 scale) {
    const float pi = 3.14159265358979f;
    const bool capsule = along.SqrMagnitude() > 0;
    const Quaternion frame =
        Quaternion::FromToRotation(Vector3::up(), capsule ? along : Vector3::up());
    Mesh mesh;
    auto add = [&](float theta, float phi, float side) {
        Vector3 unit{std::sin(theta) * std::cos(phi), std::cos(theta),
                     std::sin(theta) * std::sin(phi)};
        Vector3 world = frame * unit * radius + along * side;
        mesh.vertices.push_back(centre +
                                Vector3{world.x / scale.x, world.y / scale.y, world.z / scale.z});
    };
    // Rings of latitude from the top pole down; a capsule's equator is one ring at each end
    // of its segment.
    std::vector<std::pair<float, float>> rings;
    for (int k = 1; k <= kSphereStacks / 2; ++k)
        rings.emplace_back(pi * k / kSphereStacks, 1.0f);
    for (int k = kSphereStacks / 2 + (capsule ? 0 : 1); k < kSphereStacks; ++k)
        rings.emplace_back(pi * k / kSphereStacks, -1.0f);
    add(0, 0, 1);
    for (auto [theta, side] : rings)
        for (int j = 0; j < kSphereSegments; ++j)
            add(theta, 2 * pi * j / kSphereSegments, side);
    add(pi, 0, -1);

    const int count = static_cast<int>(rings.size());
    const int top = 0, bottom = mesh.vertexCount() - 1;
    auto at = [](int ring, int j) { return 1 + ring * kSphereSegments + j % kSphereSegments; };
    std::vector<int> triangles;
    for (int j = 0; j < kSphereSegments; ++j) {
        triangles.insert(triangles.end(), {top, at(0, j + 1), at(0, j)});
        triangles.insert(triangles.end(), {bottom, at(count - 1, j), at(count - 1, j + 1)});
        for (int r = 0; r + 1 < count; ++r) {
            int a = at(r, j), b = at(r, j + 1), c = at(r + 1, j + 1), d = at(r + 1, j);
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    }
    mesh.SetTriangles(std::move(triangles), 0);
    return mesh;
}

Mesh BoxMesh(Vector3 centre, Vector3 size) {
    Mesh mesh;
    Vector3 h = Abs(size) * 0.5f;
    for (int i = 0; i < 8; ++i)
        mesh.vertices.push_back(
            centre + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    mesh.SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                       2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5},
                      0);
    return mesh;
}

// The collider's shape as a mesh in its object's local space; none for a mesh collider
// without a usable mesh.
std::optional<Mesh> ShapeMesh(const Collider& collider) {
    Vector3 scale = Abs(collider.transform().lossyScale());
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return BoxMesh(box->center(), box->size());
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        float radius = std::fabs(sphere->radius()) * std::max({scale.x, scale.y, scale.z});
        return RoundedMesh(sphere->center(), Vector3::zero(), radius, scale);
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        int axis =
            capsule->direction() >= 0 && capsule->direction() <= 2 ? capsule->direction() : 1;
        float radius =
            std::fabs(capsule->radius()) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        float half = std::max(std::fabs(capsule->height()) * scale[axis], 2 * radius) * 0.5f;
        Vector3 along;
        along[axis] = half - radius;
        return RoundedMesh(capsule->center(), along, radius, scale);
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        if (mesh->sharedMesh()) return *mesh->sharedMesh();
    return std::nullopt;
}

// Gives the copy of `original` on one half its share of the original's shape: the part of
// `shape` on `side` of `plane` (world space).
void FitToHalf(const Collider& original, const Mesh& shape, const Plane& plane, int side,
               ObjectCopy& half, MeshCutter& cutter) {
    Collider* copy = half.Find(original);
    if (!copy) return;
    auto* mesh = dynamic_cast<const MeshCollider*>(&original);
    const bool convex = !mesh || mesh->convex();
    // A convex collider reaches its margin beyond its mesh: each half stops that much short.
    Plane shifted = plane;
    if (convex) shifted.distance -= side * MeshCollider::convexMargin;
    MeshCutResult cut =
        cutter.Cut(shape, ToLocalPlane(shifted, original.transform().localToWorldMatrix()));
    if (!cut.wasCut) return;
    GameObject& object = copy->gameObject();
    auto& fitted = object.AddComponent<MeshCollider>();
    fitted.SetConvex(convex);
    fitted.SetIsTrigger(original.isTrigger());
    fitted.SetSharedMesh(
        std::make_shared<const Mesh>(std::move(side > 0 ? cut.positive : cut.negative)));
    Destroy(copy);
}

}  // namespace

void ShareColliders(const CutData& data, ObjectCopy& negative, ObjectCopy& positive,
                    MeshCutter& cutter) {
    const Vector3 n = data.plane.normal;
    for (const Ref<Collider>& ref : data.colliders) {
        const Collider* collider = ref.Get();
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const Bounds box = collider->bounds();
        const float centre = data.plane.GetDistanceToPoint(box.center);
        const float reach = std::fabs(n.x) * box.extents.x + std::fabs(n.y) * box.extents.y +
                            std::fabs(n.z) * box.extents.z;
        ObjectCopy* without =
            centre - reach > 0 ? &negative : (centre + reach < 0 ? &positive : nullptr);
        if (without) {
            if (Collider* copy = without->Find(*collider)) Destroy(copy);
            continue;
        }
        if (std::optional<Mesh> shape = ShapeMesh(*collider)) {
            FitToHalf(*collider, *shape, data.plane, -1, negative, cutter);
            FitToHalf(*collider, *shape, data.plane, 1, positive, cutter);
        }
    }
}

}  // namespace engine::detail
