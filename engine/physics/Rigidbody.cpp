/*
 * Holds the settings and requests of a rigid body and passes them to the physics world. Bullet
 * state is reached through binding_, whose body exists only while the object is simulated as
 * dynamic, so the velocity and sleep methods use that body when present and plain fields
 * otherwise. Settings are checked, stored and flagged for a later sync. Forces and moves are only
 * recorded here, while velocity and sleep changes reach an existing Bullet body at once.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Messages.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    detail::PhysicsWorld::Current().Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

// The setters store their value before calling this, so an unregistered body can return early and
// lose nothing. A non-null binding_ must come with a non-null world_, which is used here without a
// check.
void Rigidbody::PropertiesChanged() {
    if (!binding_) return;
    binding_->propertiesDirty = true;
    world_->MarkDirty();
}

void Rigidbody::SetMass(float mass) {
    // The finite test is needed as well as the comparison, because NaN <= 0 is false and would
    // pass. Zero is refused here, though the drag setters accept it.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Debug::LogError("Rigidbody on " + detail::Quoted(*this) + ": mass " + detail::ToText(mass) +
                        " must be positive and finite; the mass stays " + detail::ToText(mass_));
        return;
    }
    mass_ = mass;
    PropertiesChanged();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    // Changing kind decides whether a Bullet body exists at all, so the world is asked to sync,
    // with no property refresh flagged.
    if (world_) world_->MarkDirty();
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    PropertiesChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Debug::LogError("Rigidbody on " + detail::Quoted(*this) + ": drag " + detail::ToText(drag) +
                        " must be zero or more and finite");
        return;
    }
    drag_ = drag;
    PropertiesChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Debug::LogError("Rigidbody on " + detail::Quoted(*this) + ": angular drag " +
                        detail::ToText(drag) + " must be zero or more and finite");
        return;
    }
    angularDrag_ = drag;
    PropertiesChanged();
}

void Rigidbody::SetMaxDepenetrationVelocity(float speed) {
    // Infinity is accepted here, unlike in the drag setters; just NaN and negative speeds are
    // refused.
    if (std::isnan(speed) || speed < 0.0f) {
        Debug::LogError("Rigidbody on " + detail::Quoted(*this) + ": max depenetration velocity " +
                        detail::ToText(speed) + " must be zero or more; it stays " +
                        detail::ToText(maxDepenetrationVelocity_));
        return;
    }
    maxDepenetrationVelocity_ = speed;
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    PropertiesChanged();
}

// Returns false after logging, so callers must test it before they store anything; one NaN passed
// on would spread through the simulation.
bool Rigidbody::CheckFinite(Vector3 v, const char* what) const {
    if (v.IsFinite()) return true;
    Debug::LogError("Rigidbody on " + detail::Quoted(*this) + ": " + what + " " +
                    detail::ToText(v) + " is not finite and is ignored");
    return false;
}

Vector3 Rigidbody::velocity() const {
    // The solver changes the Bullet body's velocity during a step, so the live value takes
    // precedence over the stored one.
    if (binding_ && binding_->body) return detail::FromBt(binding_->body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (!CheckFinite(v, "velocity")) return;
    velocity_ = v;
    if (binding_ && binding_->body) {
        binding_->body->setLinearVelocity(detail::ToBt(v));
        // Setting a velocity does not wake a sleeping Bullet body, and a sleeping body is not
        // moved, so it is activated explicitly.
        binding_->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (binding_ && binding_->body) return detail::FromBt(binding_->body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (!CheckFinite(w, "angular velocity")) return;
    angularVelocity_ = w;
    if (binding_ && binding_->body) {
        binding_->body->setAngularVelocity(detail::ToBt(w));
        binding_->body->activate(true);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // The finite check runs first, so a bad vector is logged even on a kinematic body, where a
    // valid one is dropped silently.
    if (!CheckFinite(force, "force") || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            // Calls add up separately for each mode: forces of 3 and 4 along one axis leave 7
            // pending. Mass plays no part at this point.
            pending_.force += force;
            break;
        case ForceMode::Acceleration:
            pending_.acceleration += force;
            break;
        case ForceMode::Impulse:
            pending_.impulse += force;
            break;
        case ForceMode::VelocityChange:
            pending_.velocityChange += force;
            break;
    }
    pending_.any = true;
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!CheckFinite(torque, "torque") || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            pending_.torque += torque;
            break;
        case ForceMode::Acceleration:
            pending_.angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            pending_.torqueImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            pending_.angularVelocityChange += torque;
            break;
    }
    pending_.any = true;
}

// Pushes the body away from the explosion with a strength that falls linearly to zero at the
// radius. With force 100, radius 10 and distance 4 the falloff is 0.6, so 60 is passed to
// AddForce, which also drops it for a kinematic body. A radius of zero or less means no range
// limit and no falloff.
void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) ||
        !std::isfinite(upwardsModifier) || !explosionPosition.IsFinite()) {
        Debug::LogError("Rigidbody on " + detail::Quoted(*this) +
                        ": an explosion with non-finite values is ignored");
        return;
    }
    Vector3 center = transform().position();
    if (binding_ && binding_->body)
        center = detail::FromBt(binding_->body->getCenterOfMassPosition());
    float distance = Vector3::Distance(center, explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // Lowering the source tilts the push upwards. Range and falloff still use the distance to the
    // real explosion position.
    Vector3 source = explosionPosition - Vector3::up() * upwardsModifier;
    Vector3 direction = (center - source).Normalized();
    // A centre lying exactly on the source gives no direction, so the push goes straight up
    // instead of vanishing.
    if (direction.SqrMagnitude() == 0.0f) direction = Vector3::up();
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    // A later call replaces the earlier target rather than adding to it, unlike the forces above.
    if (CheckFinite(position, "position")) pendingPosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!rotation.IsFinite()) {
        Debug::LogError("Rigidbody on " + detail::Quoted(*this) +
                        ": a non-finite rotation is ignored");
        return;
    }
    pendingRotation_ = rotation.Normalized();
}

void Rigidbody::Sleep() {
    velocity_ = angularVelocity_ = Vector3::zero();
    // Forces gathered before the call are discarded, since they would otherwise set the body
    // moving again. Targets from MovePosition and MoveRotation are kept.
    pending_ = {};
    if (binding_ && binding_->body) {
        binding_->body->setLinearVelocity(btVector3(0, 0, 0));
        binding_->body->setAngularVelocity(btVector3(0, 0, 0));
        binding_->body->setActivationState(ISLAND_SLEEPING);
    } else {
        // With no Bullet body to put to sleep, the request is remembered; IsSleeping reports it
        // and WakeUp cancels it.
        sleepRequested_ = true;
    }
}

void Rigidbody::WakeUp() {
    sleepRequested_ = false;
    if (binding_ && binding_->body) binding_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // Bullet still counts a body that is merely ready to sleep as active, so this turns true only
    // once it has been deactivated.
    if (binding_ && binding_->body) return !binding_->body->isActive();
    return sleepRequested_;
}

}  // namespace engine
