#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"

namespace engine {

// The movement of one navigation agent, without a scene object: it follows the corners of
// its path over a mesh at the height of the mesh surface, speeding up and braking with
// `acceleration` so that it halts `stoppingDistance` short of the end, and turns toward its heading
// at `angularSpeed`.
//
// The agent stays where it is, and says so, whenever it cannot move: no mesh, a position
// off the mesh (`isOnNavMesh` false), or a destination it cannot reach completely
// (`SetDestination` false, `pathStatus` partial or invalid). The mesh must outlive the motor
// or be detached first with SetNavMesh(nullptr).
class NavAgentMotor {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;    // units per second squared; 0 or less changes speed at once
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;  // how far beside the mesh a warp may still land on it
    int areaMask = NavMesh::AllAreas;
    bool isStopped = false;
    bool updateRotation = true;

    // Attaches to a mesh (or detaches with nullptr) and warps to the current position.
    void SetNavMesh(const NavMesh* mesh);
    const NavMesh* navMesh() const { return mesh_; }

    // Places the agent on the mesh point nearest to `position` within its radius across and
    // the mesh's agent height up or down, dropping its path and speed. Off the mesh the agent
    // is put at `position` as given, with `isOnNavMesh` false, and false is returned; a
    // non-finite position changes nothing.
    bool Warp(Vector3 position);
    bool SetDestination(Vector3 target);
    void ResetPath();
    void Step(float deltaTime);

    Vector3 position() const { return position_; }
    Vector3 velocity() const { return velocity_; }
    Quaternion rotation() const { return rotation_; }
    void SetRotation(Quaternion rotation) { rotation_ = rotation; }
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return !corners_.empty(); }
    bool isOnNavMesh() const { return onNavMesh_; }
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    // Along the remaining corners; 0 without a path.
    float remainingDistance() const;
    const std::vector<Vector3>& corners() const { return corners_; }

private:
    void Halt();
    void Advance(float distance);
    // Between corners the path is straight only across: the height is the mesh surface's.
    void FollowSurface();

    const NavMesh* mesh_ = nullptr;
    Vector3 position_;
    Vector3 velocity_;
    Vector3 destination_;
    Quaternion rotation_;
    float currentSpeed_ = 0.0f;
    bool onNavMesh_ = false;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners_;
    size_t nextCorner_ = 0;
};

}  // namespace engine
