#pragma once

#include "engine/core/Object.h"
#include "engine/input/Finger.h"
#include "engine/math/Geometry.h"
#include "engine/physics/Physics.h"
#include "framework/controllers/Controller.h"
#include "framework/singletons/SingletonComponent.h"

namespace engine {
class Camera;
}

namespace Orvo::Input {

// The input controllers' manager and the touch picking: a finger becomes a ray from the main
// camera, a ray the collider it points at. Picking reaches as far as the main camera's far
// clip plane. Without a main camera each call logs an error: the ray is the default one (from
// the origin along +Z), nothing is picked or hit and offsets stay on the ray's origin.
class InputManager : public Brightforge::Utils::SingletonComponent<InputManager>,
                     public Game::IControlManager {
public:
    // Sets the engine's multi-touch switch to `enableMultiTouch`.
    void Init() override;

    Game::Controller* Controller() const override { return controller.Get(); }
    void SetController(Game::Controller* value) override { controller = value; }

    engine::Ray GetRay(const engine::Finger& finger) const;
    // Among the colliders in `layerMask` that overlap the capsule of radius `inputRadius`
    // along the ray, the one whose bounds centre is nearest to the ray's segment (the first
    // in overlap order on ties); null when there is none.
    engine::Collider* GetTargetCollider(const engine::Ray& ray, int layerMask,
                                        engine::QueryTriggerInteraction triggerInteraction) const;
    // The point on the ray at the main camera's distance to `targetPosition`.
    engine::Vector3 ScreenToWorldTargetOffset(const engine::Ray& ray,
                                              engine::Vector3 targetPosition) const;
    // The finger's world position at the main camera's distance to `targetPosition`.
    engine::Vector3 ScreenToWorldTargetOffset(const engine::Finger& finger,
                                              engine::Vector3 targetPosition) const;
    // A ray cast from `inputOffset` above the ray's origin, ignoring triggers.
    bool RayToLayer(const engine::Ray& ray, engine::RaycastHit& hitInfo, int layerMask) const;

    bool enableMultiTouch = false;
    float inputRadius = 0.2f;
    float inputOffset = 0.05f;

private:
    // The camera manager's main camera; null (with an error) when there is none.
    engine::Camera* MainCamera() const;
    static float CameraDistance(const engine::Camera& camera, engine::Vector3 targetPosition);

    engine::Ref<Game::Controller> controller;
};

}  // namespace Orvo::Input
