#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Fwd.h"

class btCollisionShape;

namespace engine {

namespace detail {
class PhysicsWorld;
struct ColliderBinding;
}  // namespace detail

// Base of the shapes that take part in physics. A collider is in the physics world while it
// is enabled and its object is active in the hierarchy (and not marked for destruction); its
// layer is its object's layer. It belongs to the nearest Rigidbody on its object or a parent
// (attachedRigidbody) or, without one, is static. Scale of the object's transform applies to
// the shape.
//
// Contacts are reported to every enabled component of the collider's object and of its rigid
// body's object after each fixed step (Component::OnTriggerEnter/Stay/Exit and
// OnCollisionEnter/Stay/Exit). Disabling, deactivating or destroying a collider ends its
// contacts without an exit call. Invalid shapes (zero or negative sizes, a non-finite pose, a
// mesh without triangles) are logged once as errors naming the object and leave the collider
// out of physics until they are mended.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    // The nearest rigid body on this object or a parent, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // World-aligned box around the collider at its object's current transform; an empty box at
    // the origin while the collider is disabled or inactive.
    Bounds bounds() const;
    // The point of the collider nearest to `position`; `position` itself when it lies inside
    // or the collider is disabled.
    Vector3 ClosestPoint(Vector3 position) const;
    // Order of creation among all colliders; query results are sorted by it.
    std::uint64_t creationOrder() const { return creationOrder_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // Setters of derived shapes call this so the physics world rebuilds the shape.
    void ShapeChanged();

    // World pose of the shape: the object's transform applied to `offset` (the collider's
    // centre), and the object's rotation.
    Vector3 ShapePosition(Vector3 offset) const;

private:
    friend class detail::PhysicsWorld;

    // The shape in world units for the object's lossy scale, centred on ShapeOffset(); nullptr
    // with `error` set when the collider's values or the scale make it degenerate.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale,
                                                          std::string& error) const = 0;
    // Adapts a shape made by CreateShape to a new scale in place, when its kind allows it.
    virtual bool Rescale(btCollisionShape& /*shape*/, Vector3 /*scale*/) const { return false; }
    virtual Vector3 ShapeOffset() const { return {}; }
    virtual Bounds WorldBounds() const = 0;
    virtual Vector3 WorldClosestPoint(Vector3 position) const = 0;
    // A non-convex mesh cannot be part of a moving (non-kinematic) body.
    virtual bool CanBeDynamic() const { return true; }
    // Exact ray test against the shape at its object's current pose, for kinds that have one
    // (none leaves the ray to Bullet): whether the ray from `origin` along the unit
    // `direction` enters the shape within `maxDistance`, with the distance and outward normal
    // there. A ray starting inside the shape does not hit it.
    virtual std::optional<bool> WorldRaycast(Vector3 /*origin*/, Vector3 /*direction*/,
                                             float /*maxDistance*/, float& /*distance*/,
                                             Vector3& /*normal*/) const {
        return std::nullopt;
    }

    bool isTrigger_ = false;
    std::uint64_t creationOrder_ = 0;
    std::uint64_t shapeRevision_ = 0;
    detail::PhysicsWorld* world_ = nullptr;
    detail::ColliderBinding* binding_ = nullptr;
};

}  // namespace engine
