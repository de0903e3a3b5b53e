#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Fwd.h"

namespace engine {

namespace detail {
class PhysicsWorld;
struct JointBinding;
}  // namespace detail

// A ball-and-socket joint with limits, for the limbs of ragdolls: it holds the Rigidbody on
// its object to `connectedBody` (or, without one, to the place in the world it had) at
// `anchor`, and limits how far the body may turn from the pose it had relative to the
// connected body when the joint first took part: a twist about `axis` from lowTwistLimit to
// highTwistLimit, and a swing of `axis` of up to swing1Limit about `swingAxis` and up to
// swing2Limit about the axis across both (an elliptic cone). Anchor and axes are in the
// object's local space; limits in degrees (twists by the engine's AngleAxis convention).
//
// The joint acts while its object and both bodies take part in physics and at least one body
// is dynamic; a kinematic body holds its end where its transform is. Once the connected body
// is destroyed the joint holds its body to the world where it then is. The two bodies do not
// collide with each other unless `enableCollision`. A joint without a Rigidbody on its object
// is logged as an error naming the object and does nothing. Invalid values (non-finite, a
// zero axis, limits out of range) are logged and ignored; a swing axis along the twist axis
// stands for any direction square to it.
class CharacterJoint : public Component {
public:
    ~CharacterJoint() override;

    Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor);
    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 axis);
    Vector3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(Vector3 axis);
    // From -180 to the high limit.
    float lowTwistLimit() const { return lowTwistLimit_; }
    void SetLowTwistLimit(float degrees);
    // From the low limit to 180.
    float highTwistLimit() const { return highTwistLimit_; }
    void SetHighTwistLimit(float degrees);
    // From 0 to 180 each.
    float swing1Limit() const { return swing1Limit_; }
    void SetSwing1Limit(float degrees);
    float swing2Limit() const { return swing2Limit_; }
    void SetSwing2Limit(float degrees);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;

    bool ValidAxis(Vector3 axis, const char* what) const;
    bool ValidLimit(float degrees, float low, float high, const char* what) const;
    // `frame`: the anchor, an axis or the connected body changed, so the rest pose is retaken.
    void Changed(bool frame);

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_{1, 0, 0};
    Vector3 swingAxis_{0, 1, 0};
    float lowTwistLimit_ = -20.0f;
    float highTwistLimit_ = 70.0f;
    float swing1Limit_ = 40.0f;
    float swing2Limit_ = 40.0f;
    bool enableCollision_ = false;
    std::uint64_t revision_ = 0;
    std::uint64_t frameRevision_ = 0;
    detail::PhysicsWorld* world_ = nullptr;
    detail::JointBinding* binding_ = nullptr;
};

}  // namespace engine
