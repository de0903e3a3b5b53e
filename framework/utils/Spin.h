#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"

namespace Brightforge::Utils {

// Turns its object about its own axes at `rotationsPerSecond` full turns a second per axis:
// every frame, or through its rigid body's move-rotation every physics step when the object
// had one when it started.
class Spin : public engine::Behaviour {
public:
    engine::Vector3 rotationsPerSecond{0, 0.1f, 0};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // Turns by `delta` seconds' worth of spin.
    void ApplyDelta(float delta);

private:
    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace Brightforge::Utils
