/*
 * Start chooses the path once: without a rigid body Update turns the object, with one FixedUpdate
 * does, both through ApplyDelta.
 */
#include "framework/utils/Spin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brightforge::Utils {

void Spin::Start() {
    body_ = GetComponent<engine::Rigidbody>();
}

void Spin::Update() {
    if (!body_) ApplyDelta(engine::Time::deltaTime());
}

void Spin::FixedUpdate() {
    if (body_) ApplyDelta(engine::Time::fixedDeltaTime());
}

void Spin::ApplyDelta(float delta) {
    // 0.1 turns per second over 0.5 seconds gives 18 degrees.
    engine::Quaternion q = engine::Quaternion::Euler(rotationsPerSecond * 360.0f * delta);
    if (body_)
        body_->MoveRotation(transform().rotation() * q);
    else
        transform().SetRotation(transform().rotation() * q);
}

}  // namespace Brightforge::Utils
