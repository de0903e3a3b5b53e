#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/nav/NavAgentMotor.h"

namespace engine {

// Moves its object over the active navigation mesh (see Navigation). Each frame, in its
// Update, the agent walks its path at the scaled frame time and its transform takes the
// agent's position (and, with updateRotation, its heading).
//
// Enabling places the agent on the mesh at its transform's position; disabling or
// deactivating drops its path, and enabling again starts afresh (isStopped cleared). A
// transform moved by anyone else, or a new or rebuilt mesh, places it again and keeps its
// destination. With no mesh, off the mesh, or toward a destination it cannot reach
// completely, the agent stays where it is: SetDestination returns false, and isOnNavMesh and
// pathStatus tell why (a destination asked off the mesh is also logged, once until it is
// back on the mesh).
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;    // units per second squared
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    int areaMask = NavMesh::AllAreas;
    bool isStopped = false;
    bool updateRotation = true;

    bool SetDestination(Vector3 target);
    // Places the agent at the mesh point nearest to `position` (see NavAgentMotor::Warp) and
    // moves the transform there; false when that is off the mesh.
    bool Warp(Vector3 position);
    void ResetPath();

    bool isOnNavMesh() const { return isActiveAndEnabled() && motor_.isOnNavMesh(); }
    bool hasPath() const { return motor_.hasPath(); }
    bool pathPending() const { return false; }  // paths are found at once
    NavMeshPathStatus pathStatus() const { return motor_.pathStatus(); }
    float remainingDistance() const { return motor_.remainingDistance(); }
    Vector3 destination() const { return motor_.destination(); }
    Vector3 velocity() const { return motor_.velocity(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplySettings();
    // Follows a new active mesh or a transform moved by someone else.
    void Sync();
    void PlaceAt(Vector3 position, bool keepDestination);
    void MoveTransform();

    NavAgentMotor motor_;
    std::uint64_t meshVersion_ = 0;
    Vector3 placed_;  // where the agent last put its transform
    bool warnedOffMesh_ = false;
};

}  // namespace engine
