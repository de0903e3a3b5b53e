#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Fwd.h"

namespace engine {

namespace detail {
class PhysicsWorld;
struct BodyBinding;
}  // namespace detail

// How AddForce and AddTorque read their vector: a force (mass-dependent, over the step), an
// acceleration (over the step), an impulse (mass-dependent, at once) or a velocity change.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool Has(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (set & flag) == flag;
}

// Puts its object under physics. The colliders on the object and its children (up to another
// rigid body) make up its shape. A dynamic body moves by the simulation and writes its position
// and rotation back to the object after each fixed step; a kinematic body follows its object's
// transform (and pushes dynamic bodies). Forces and impulses are applied at the next fixed step;
// velocities are world-space, angular velocity in radians per second. Invalid values (a mass
// that is not positive, non-finite vectors) are logged as errors naming the object and ignored.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);
    // Fastest the solver moves the body out of an overlap, in units per second (no limit at
    // first: infinity).
    float maxDepenetrationVelocity() const { return maxDepenetrationVelocity_; }
    void SetMaxDepenetrationVelocity(float speed);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` (moved down by `upwardsModifier`, which lifts the
    // body) through the body's centre of mass. With a positive radius the force falls off
    // linearly to zero at the radius and nothing happens beyond it; a radius of 0 applies the
    // full force at any distance.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Move the body to a world position or rotation at the next fixed step (a kinematic body
    // moves there with the matching velocity; a dynamic one is placed there).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;

    struct PendingForces {
        Vector3 force, acceleration, impulse, velocityChange;
        Vector3 torque, angularAcceleration, torqueImpulse, angularVelocityChange;
        bool any = false;
    };

    bool CheckFinite(Vector3 v, const char* what) const;
    void PropertiesChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxDepenetrationVelocity_ = Mathf::Infinity;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool sleepRequested_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    PendingForces pending_;
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
    detail::PhysicsWorld* world_ = nullptr;
    detail::BodyBinding* binding_ = nullptr;
};

}  // namespace engine
