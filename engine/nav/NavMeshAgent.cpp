/*
 * Couples a steering motor to the object's transform: settings and outside moves go into the
 * motor, and its position comes back out. Placing, steering and stepping copy the public fields
 * into the motor first, so an edited field takes effect at the next such call or frame. The
 * remembered navigation version and last written position reveal a changed mesh or a moved
 * transform, and Sync then places the agent again before the motor is used.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/Navigation.h"

namespace engine {

void NavMeshAgent::ApplySettings() {
    motor_.speed = speed;
    motor_.acceleration = acceleration;
    motor_.angularSpeed = angularSpeed;
    motor_.stoppingDistance = stoppingDistance;
    motor_.radius = radius;
    motor_.areaMask = areaMask;
    motor_.isStopped = isStopped;
    motor_.updateRotation = updateRotation;
}

void NavMeshAgent::MoveTransform() {
    transform().SetPosition(motor_.position());
    // Read back rather than copied from the motor: Sync tests for exact equality, so rounding
    // inside the transform would otherwise look like an outside move every frame.
    placed_ = transform().position();
}

void NavMeshAgent::PlaceAt(Vector3 position, bool keepDestination) {
    // Path and target are read before the motor is given a mesh or warped, so the request can be
    // repeated from the new position.
    bool repath = keepDestination && motor_.hasPath();
    Vector3 target = motor_.destination();
    ApplySettings();
    const NavMesh* mesh = Navigation::activeMesh();
    meshVersion_ = Navigation::version();
    // The old mesh may be gone: it is replaced without being read.
    if (motor_.navMesh() != mesh) motor_.SetNavMesh(mesh);
    motor_.Warp(position);
    // Rearms the warning for the next time the agent is off the mesh.
    if (motor_.isOnNavMesh()) warnedOffMesh_ = false;
    if (repath) motor_.SetDestination(target);
    MoveTransform();
}

void NavMeshAgent::Sync() {
    if (meshVersion_ != Navigation::version() || !(transform().position() == placed_))
        PlaceAt(transform().position(), true);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) return false;
    Sync();
    ApplySettings();
    if (!motor_.isOnNavMesh() && !warnedOffMesh_) {
        Debug::LogWarning("NavMeshAgent on '" + name() +
                          "' is not on a navigation mesh; it stays where it is");
        warnedOffMesh_ = true;
    }
    return motor_.SetDestination(target);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled() || !position.IsFinite()) return false;
    PlaceAt(position, false);
    return motor_.isOnNavMesh();
}

void NavMeshAgent::ResetPath() {
    motor_.ResetPath();
}

void NavMeshAgent::OnEnable() {
    // Cleared before PlaceAt, which copies it into the motor.
    isStopped = false;
    PlaceAt(transform().position(), false);
}

void NavMeshAgent::OnDisable() {
    motor_.ResetPath();
}

void NavMeshAgent::Update() {
    Sync();
    ApplySettings();
    motor_.SetRotation(transform().rotation());
    motor_.Step(Time::deltaTime());
    MoveTransform();
    if (updateRotation) transform().SetRotation(motor_.rotation());
}

}  // namespace engine
