/*
 * Ties a collider's life to the physics world: enabling registers it with the current world, and
 * disabling or destruction unregisters it from the one in world_. Setters record a change and mark
 * that world dirty, without touching the shape themselves. The public queries fall back to an
 * empty box or the given point while the collider is inactive.
 */
#include "engine/physics/Collider.h"

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

std::uint64_t NextCreationOrder() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Collider::Collider() : creationOrder_(NextCreationOrder()) {}

Collider::~Collider() {
    if (world_) world_->Unregister(*this);
}

void Collider::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    if (world_) world_->MarkDirty();
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    return isActiveAndEnabled() ? WorldBounds() : Bounds();
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    return isActiveAndEnabled() ? WorldClosestPoint(position) : position;
}

void Collider::OnEnable() {
    detail::PhysicsWorld::Current().Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider::ShapeChanged() {
    // Counted even outside a world, when there is nothing to mark dirty.
    ++shapeRevision_;
    if (world_) world_->MarkDirty();
}

Vector3 Collider::ShapePosition(Vector3 offset) const {
    return transform().TransformPoint(offset);
}

}  // namespace engine
