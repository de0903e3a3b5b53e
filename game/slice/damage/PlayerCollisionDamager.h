#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/rig/Impulse.h"
#include "game/slice/damage/Damage.h"

namespace engine {
class Collider;
}

namespace Orvo::Game {

// On an enemy: hurts the player when the enemy's trigger meets a collider on `playerMask`.
// A cut half, a dead enemy and a damager without a health reporter (counted as whole) are
// told apart by the reporter on its own object.
class PlayerCollisionDamager : public engine::Behaviour {
public:
    void OnEnable() override;
    void HandleCollision(engine::Collider& other);
    bool IsSlicedPiece() const { return isSlicedPiece; }

    engine::Ref<engine::ImpulseSource> impulseSource;
    int playerMask = 0;
    int damage = 1;
    int hitStrength = 1;
    engine::EventList<> onHit;

private:
    IHealthReporter* healthReporter = nullptr;
    bool isSlicedPiece = false;
};

}  // namespace Orvo::Game
