#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/slice/enemies/EnemyBase.h"

namespace Orvo::Game {

// Shell of a limb of an enemy: the collider's link to the enemy it belongs to.
class EnemyLimb : public engine::Behaviour {
public:
    EnemyBase* Enemy() const { return enemy.Get(); }

    engine::Ref<EnemyBase> enemy;
};

}  // namespace Orvo::Game
