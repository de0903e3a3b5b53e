/*
 * Destroys an enemy's object once; the flag is set before the event, so a listener that calls
 * DestroyEnemy again returns at once.
 */
#include "game/slice/enemies/EnemyBase.h"

#include "engine/core/Engine.h"

namespace Orvo::Game {

void EnemyBase::DestroyEnemy() {
    if (destroyed) return;
    destroyed = true;
    engine::Destroy(&gameObject());
    OnSelfDestruct.Raise(*this);
}

}  // namespace Orvo::Game
