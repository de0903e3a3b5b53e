#pragma once

#include "engine/core/Component.h"

namespace Brightforge::Utils {

// Keeps its forward axis pointing away from the main camera, world up as up.
class Billboard : public engine::Behaviour {
public:
    void Update() override;
    // Puts the first active object below it (depth first) at its parent's origin, then moves it
    // `amount` back along its own forward axis.
    void OffsetChild(float amount);
};

}  // namespace Brightforge::Utils
