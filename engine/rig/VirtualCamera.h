#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/rig/SmoothPathComponent.h"

namespace engine {

class VirtualCamera;

// What a virtual camera offers the brain: where the camera stands, where it looks, its lens.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;

    // Position and field of view linearly, rotation along the shorter arc; t in 0..1.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

// A correction a virtual camera applies after its body and aim (a shake, a nudge). It changes
// the state handed to the brain, never the virtual camera's own transform, so corrections do
// not build up from frame to frame. Placed on the virtual camera's object; only enabled
// extensions take part.
class CameraExtension : public Behaviour {
public:
    virtual void PostPipeline(VirtualCamera& camera, CameraState& state, float deltaTime) = 0;
};

// A camera position a brain can show. Each frame the brain updates every live (active and
// enabled) virtual camera: the body places the virtual camera's transform, the aim turns it,
// then the extensions correct the resulting state.
//
// A follow or look-at transform that carries a target group stands for the group's centre.
class VirtualCamera : public Behaviour {
public:
    enum class Body {
        None,          // the transform stays where it is (placed by its parent or by code)
        Follow,        // the follow target's position + followOffset
        TrackedDolly,  // the point of dollyPath at dollyPosition + followOffset
    };
    enum class Aim {
        None,    // the transform keeps its rotation
        LookAt,  // faces the look-at target, world up as up
    };

    int priority = 10;  // the live camera with the highest priority is shown
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    float fieldOfView = 60;

    Body body = Body::None;
    // In the axes of the follow target (Follow) or of the path at the dolly position
    // (TrackedDolly), unless offsetInWorldSpace.
    Vector3 followOffset;
    bool offsetInWorldSpace = false;
    Ref<SmoothPathComponent> dollyPath;
    float dollyPosition = 0;
    PositionUnits dollyUnits = PositionUnits::PathUnits;

    Aim aim = Aim::None;

    // Runs body, aim and extensions once a frame; later calls in the same frame do nothing.
    void UpdateCameraState();
    // The result of the last update (the transform's pose before the first).
    const CameraState& state() const { return state_; }
    // Grows each time a virtual camera is enabled: among equal priorities the latest wins.
    std::uint64_t activationOrder() const { return activationOrder_; }

    // The point a target stands for: a group's centre, otherwise the transform's position.
    static Vector3 TargetPosition(const Transform& target);

    void Awake() override;
    void OnEnable() override;

private:
    void ApplyBody();
    void ApplyAim();

    CameraState state_;
    std::uint64_t activationOrder_ = 0;
    int updatedFrame_ = -1;
};

}  // namespace engine
