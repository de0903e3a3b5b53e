/*
 * Turns fingers into rays, and rays into colliders, hits or world points. The picking methods
 * fetch the main camera from the camera manager on each call and keep no copy, so a camera change
 * takes effect at the next call. A caller would typically pass the result of GetRay on to the
 * ray-based methods.
 */
#include "framework/controllers/InputManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/cameras/CameraManager.h"
#include "framework/utils/VectorExtensions.h"

namespace Orvo::Input {

void InputManager::Init() {
    SingletonComponent::Init();
    // The field is read just here, so changing it later has no effect through this class until
    // Init runs again.
    engine::Touch::SetMultiTouchEnabled(enableMultiTouch);
}

engine::Camera* InputManager::MainCamera() const {
    Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) engine::Debug::LogError("InputManager: the camera manager has no main camera");
    return camera;
}

float InputManager::CameraDistance(const engine::Camera& camera, engine::Vector3 targetPosition) {
    return engine::Vector3::Distance(camera.transform().position(), targetPosition);
}

engine::Ray InputManager::GetRay(const engine::Finger& finger) const {
    engine::Camera* camera = MainCamera();
    return camera ? finger.GetRay(*camera) : engine::Ray({}, engine::Vector3::forward());
}

engine::Collider* InputManager::GetTargetCollider(
    const engine::Ray& ray, int layerMask,
    engine::QueryTriggerInteraction triggerInteraction) const {
    engine::Camera* camera = MainCamera();
    if (!camera) return nullptr;
    engine::Vector3 start = ray.origin;
    // The segment is farClipPlane long only if the ray's direction has unit length.
    engine::Vector3 end = ray.origin + ray.direction * camera->farClipPlane;
    engine::Collider* best = nullptr;
    float bestDistance = 0;
    for (engine::Collider* collider :
         engine::Physics::OverlapCapsule(start, end, inputRadius, layerMask, triggerInteraction)) {
        // Distance is taken to the centre of the bounds, not the surface: a large collider that
        // the ray crosses 1.0 from its centre loses to a small one whose centre is 0.15 away.
        float distance =
            Math::MathExtensions::DistanceToLine(collider->bounds().center, start, end);
        // The `!best` test admits the first collider at any distance, so the initial 0 is never
        // compared.
        if (!best || distance < bestDistance) {
            best = collider;
            bestDistance = distance;
        }
    }
    return best;
}

engine::Vector3 InputManager::ScreenToWorldTargetOffset(const engine::Ray& ray,
                                                        engine::Vector3 targetPosition) const {
    engine::Camera* camera = MainCamera();
    if (!camera) return ray.origin;
    return ray.origin + ray.direction * CameraDistance(*camera, targetPosition);
}

engine::Vector3 InputManager::ScreenToWorldTargetOffset(const engine::Finger& finger,
                                                        engine::Vector3 targetPosition) const {
    engine::Camera* camera = MainCamera();
    // There is no ray origin to fall back on here, so a default vector is returned.
    if (!camera) return {};
    return finger.GetWorldPosition(CameraDistance(*camera, targetPosition), *camera);
}

bool InputManager::RayToLayer(const engine::Ray& ray, engine::RaycastHit& hitInfo,
                              int layerMask) const {
    engine::Camera* camera = MainCamera();
    if (!camera) return false;
    // Just the origin is lifted; the direction is unchanged, so the cast runs parallel to the
    // given ray.
    return engine::Physics::Raycast(ray.origin + engine::Vector3::up() * inputOffset, ray.direction,
                                    hitInfo, camera->farClipPlane, layerMask,
                                    engine::QueryTriggerInteraction::Ignore);
}

}  // namespace Orvo::Input
