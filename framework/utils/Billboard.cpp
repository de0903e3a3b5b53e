/*
 * Turns the object towards the main camera every frame and then half a turn round, and offers a
 * separate call that shifts the first active object below it. Without a main camera the rotation
 * stays as it was.
 */
#include "framework/utils/Billboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Brightforge::Utils {
namespace {

engine::Transform* FirstActiveBelow(const engine::Transform& parent) {
    for (engine::Transform* child : parent.children()) {
        if (child->gameObject().activeInHierarchy()) return child;
        if (engine::Transform* found = FirstActiveBelow(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void Billboard::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    transform().LookAt(camera->transform().position(), engine::Vector3::up());
    // LookAt points the forward axis at the camera; the half turn about the vertical axis points
    // it away.
    transform().Rotate(engine::Vector3(0, 180, 0));
}

void Billboard::OffsetChild(float amount) {
    engine::Transform* child = FirstActiveBelow(transform());
    if (!child) return;
    // Starting from the origin keeps repeated calls from adding up.
    child->SetLocalPosition(engine::Vector3::zero());
    child->Translate(engine::Vector3(0, 0, -amount));  // along its own forward, once
}

}  // namespace Brightforge::Utils
