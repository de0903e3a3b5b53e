#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Orvo::Game {

// Marks a target or enemy that slows the cart or draws the camera when it is near.
class ProximityTarget : public engine::Behaviour {
public:
    bool IsLookatTarget() const { return isLookatTarget; }
    bool AffectsDollySpeed() const { return affectsDollySpeed; }
    // lookAtTransform's position when set, else this object's.
    engine::Vector3 LookAtPosition() const;

    bool isLookatTarget = true;
    engine::Ref<engine::Transform> lookAtTransform;
    bool affectsDollySpeed = true;
};

}  // namespace Orvo::Game
