/*
 * Stores the joint's settings and signals edits to the physics world. A setter checks its value
 * where a check applies, stores it and calls Changed, which raises revision counters and marks the
 * world dirty; a rejected value is logged and the old one stays. Edits made while no world is set
 * still raise the counters.
 */
#include "engine/physics/CharacterJoint.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Messages.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Covers a joint destroyed while its world is still set, so the world is told before the object is
// gone.
CharacterJoint::~CharacterJoint() {
    if (world_) world_->Unregister(*this);
}

void CharacterJoint::OnEnable() {
    detail::PhysicsWorld::Current().Register(*this);
}

void CharacterJoint::OnDisable() {
    if (world_) world_->Unregister(*this);
}

// frameRevision_ rises only for the connected body, anchor and axes, so comparing the two counters
// separates those edits from limit and collision changes. SetAnchor followed by SetSwing1Limit
// raises revision_ by 2 and frameRevision_ by 1.
void CharacterJoint::Changed(bool frame) {
    ++revision_;
    if (frame) ++frameRevision_;
    if (world_) world_->MarkDirty();
}

bool CharacterJoint::ValidAxis(Vector3 axis, const char* what) const {
    // The squared length is compared, so vectors up to about 1e-6 long are refused as having no
    // usable direction. Accepted axes are stored as given, without normalizing.
    if (axis.IsFinite() && axis.SqrMagnitude() > 1e-12f) return true;
    Debug::LogError("CharacterJoint on " + detail::Quoted(*this) + ": " + what + " " +
                    detail::ToText(axis) + " must be finite and not zero; it is ignored");
    return false;
}

bool CharacterJoint::ValidLimit(float degrees, float low, float high, const char* what) const {
    // Both ends are inclusive, so the low and high twist limits may be equal.
    if (std::isfinite(degrees) && degrees >= low && degrees <= high) return true;
    Debug::LogError("CharacterJoint on " + detail::Quoted(*this) + ": " + what + " " +
                    detail::ToText(degrees) + " must lie between " + detail::ToText(low) + " and " +
                    detail::ToText(high) + "; it is ignored");
    return false;
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Changed(true);
}

void CharacterJoint::SetAnchor(Vector3 anchor) {
    if (!anchor.IsFinite()) {
        Debug::LogError("CharacterJoint on " + detail::Quoted(*this) + ": anchor " +
                        detail::ToText(anchor) + " is not finite and is ignored");
        return;
    }
    anchor_ = anchor;
    Changed(true);
}

void CharacterJoint::SetAxis(Vector3 axis) {
    if (!ValidAxis(axis, "axis")) return;
    axis_ = axis;
    Changed(true);
}

void CharacterJoint::SetSwingAxis(Vector3 axis) {
    if (!ValidAxis(axis, "swing axis")) return;
    swingAxis_ = axis;
    Changed(true);
}

void CharacterJoint::SetLowTwistLimit(float degrees) {
    // The current high limit is the upper bound, which keeps the pair ordered but makes the order
    // of calls matter. To go from -20 and 70 to 80 and 100, set the high limit first; otherwise 80
    // is refused.
    if (!ValidLimit(degrees, -180.0f, highTwistLimit_, "low twist limit")) return;
    lowTwistLimit_ = degrees;
    Changed(false);
}

void CharacterJoint::SetHighTwistLimit(float degrees) {
    if (!ValidLimit(degrees, lowTwistLimit_, 180.0f, "high twist limit")) return;
    highTwistLimit_ = degrees;
    Changed(false);
}

void CharacterJoint::SetSwing1Limit(float degrees) {
    if (!ValidLimit(degrees, 0.0f, 180.0f, "swing 1 limit")) return;
    swing1Limit_ = degrees;
    Changed(false);
}

void CharacterJoint::SetSwing2Limit(float degrees) {
    if (!ValidLimit(degrees, 0.0f, 180.0f, "swing 2 limit")) return;
    swing2Limit_ = degrees;
    Changed(false);
}

void CharacterJoint::SetEnableCollision(bool on) {
    enableCollision_ = on;
    Changed(false);
}

}  // namespace engine
