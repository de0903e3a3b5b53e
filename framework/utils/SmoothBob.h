#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Brightforge::Utils {

// Bobs its object up and down around the world position it started at, from a random phase.
class SmoothBob : public engine::Behaviour {
public:
    float amplitude = 1;
    float frequency = 1;

    void Start() override;
    void Update() override;

private:
    float current_ = 0;  // phase, kept in [0, 10π)
    engine::Vector3 startVal_;
};

}  // namespace Brightforge::Utils
