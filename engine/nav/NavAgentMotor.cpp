/*
 * Moves one agent along a path over a navigation mesh, one time step at a time. Warp puts the
 * agent on the mesh, SetDestination asks the mesh for corners, and each Step picks a speed,
 * advances along the corners, corrects the height and turns the agent. Changing the mesh goes
 * through Warp, so it also drops the path. Movement needs a successful Warp first, because
 * onNavMesh_ gates both path finding and stepping.
 */
#include "engine/nav/NavAgentMotor.h"

#include <cmath>

namespace engine {

void NavAgentMotor::SetNavMesh(const NavMesh* mesh) {
    mesh_ = mesh;
    Warp(position_);
}

// Clears the motion but keeps the corners, so an agent halted by isStopped can resume its path.
void NavAgentMotor::Halt() {
    velocity_ = Vector3::zero();
    currentSpeed_ = 0.0f;
}

void NavAgentMotor::ResetPath() {
    corners_.clear();
    nextCorner_ = 0;
    Halt();
}

bool NavAgentMotor::Warp(Vector3 position) {
    if (!position.IsFinite()) return false;
    ResetPath();
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    position_ = position;
    onNavMesh_ = false;
    if (!mesh_) return false;
    float across = std::max(radius, 0.0f);
    NavMeshHit hit;
    if (!mesh_->FindNearestPoint(position, {across, mesh_->settings().agentHeight, across},
                                 areaMask, hit))
        return false;
    position_ = hit.position;
    onNavMesh_ = true;
    return true;
}

bool NavAgentMotor::SetDestination(Vector3 target) {
    // Recorded even when the search below fails, so destination() reports the last request and not
    // a reachable point.
    destination_ = target;
    NavMeshPath path;
    if (mesh_ && onNavMesh_) path = mesh_->FindPath(position_, target, areaMask);
    pathStatus_ = path.status;
    if (path.status != NavMeshPathStatus::PathComplete) {
        // ResetPath leaves pathStatus_ alone, so the reason for the failure stays readable.
        ResetPath();
        return false;
    }
    corners_ = std::move(path.corners);
    // Corner 0 is the path's start, where the agent already is.
    nextCorner_ = 1;
    return true;
}

float NavAgentMotor::remainingDistance() const {
    if (nextCorner_ >= corners_.size()) return 0.0f;
    float total = Vector3::Distance(position_, corners_[nextCorner_]);
    for (size_t i = nextCorner_ + 1; i < corners_.size(); ++i)
        total += Vector3::Distance(corners_[i - 1], corners_[i]);
    return total;
}

void NavAgentMotor::Advance(float distance) {
    // One step may pass several corners: with 5 to travel and a corner 3 away, the remaining 2 are
    // spent toward the next one.
    while (distance > 0.0f && nextCorner_ < corners_.size()) {
        Vector3 toCorner = corners_[nextCorner_] - position_;
        float gap = toCorner.Magnitude();
        if (gap <= distance) {
            position_ = corners_[nextCorner_++];
            distance -= gap;
        } else {
            position_ += toCorner * (distance / gap);
            distance = 0.0f;
        }
    }
}

// Step reaches this only with onNavMesh_ set, which implies that mesh_ is not null. If no surface
// is found, the old height stays.
void NavAgentMotor::FollowSurface() {
    float height = 0.0f;
    Vector3 reach = mesh_->settings().queryExtents;
    if (mesh_->SurfaceHeight(position_, reach, areaMask, height)) position_.y = height;
}

void NavAgentMotor::Step(float deltaTime) {
    // The negated comparison also rejects NaN.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    float available = remainingDistance() - stoppingDistance;
    if (!onNavMesh_ || !hasPath() || isStopped || available <= 0.0f || !(speed > 0.0f)) {
        Halt();
        return;
    }
    float wanted = speed;
    if (acceleration > 0.0f) {
        // Brake so that the speed reaches zero where the agent should stop.
        wanted = std::min(speed, std::sqrt(2.0f * acceleration * available));
        currentSpeed_ = Mathf::MoveTowards(currentSpeed_, wanted, acceleration * deltaTime);
    } else {
        currentSpeed_ = wanted;
    }
    Vector3 before = position_;
    Advance(std::min(currentSpeed_ * deltaTime, available));
    FollowSurface();
    // Measured from the real displacement, so it includes the height correction and can differ
    // from currentSpeed_.
    velocity_ = (position_ - before) / deltaTime;

    // Height is left out so that the agent stays upright on slopes. A nearly still agent keeps its
    // rotation, having no heading to face.
    Vector3 heading{velocity_.x, 0.0f, velocity_.z};
    if (updateRotation && heading.SqrMagnitude() > 1e-8f) {
        rotation_ = Quaternion::RotateTowards(rotation_, Quaternion::LookRotation(heading),
                                              angularSpeed * deltaTime);
    }
}

}  // namespace engine
