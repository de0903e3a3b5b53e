#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Orvo::Game {

// While enabled, turns its object every frame by `rotationVector` (degrees per second) times
// the scaled frame time about the object's own axes.
class RotateAroundAxis : public engine::Behaviour {
public:
    void Update() override;

    engine::Vector3 rotationVector;
};

}  // namespace Orvo::Game
