#pragma once

#include "engine/core/Component.h"
#include "engine/core/StaticEvent.h"

namespace Orvo::Game {

// Shell of an enemy: what the level, the player and the cart ask of one. Its attacks,
// movement and death come with the enemies themselves.
class EnemyBase : public engine::Behaviour {
public:
    // Raised when an enemy destroys itself (its object is then marked for destruction).
    static inline engine::StaticEvent<EnemyBase&> OnSelfDestruct;

    bool IsDead() const { return isDead; }
    void SetDead(bool dead) { isDead = dead; }
    // Destroys the enemy's object and raises OnSelfDestruct; harmless a second time.
    void DestroyEnemy();

private:
    bool isDead = false;
    bool destroyed = false;
};

}  // namespace Orvo::Game
