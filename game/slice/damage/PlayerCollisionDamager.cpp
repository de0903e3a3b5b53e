/*
 * Passes a contact on as damage, an impulse and the onHit event, after ruling out cut halves, dead
 * owners and colliders on other layers.
 */
#include "game/slice/damage/PlayerCollisionDamager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Orvo::Game {

void PlayerCollisionDamager::OnEnable() {
    healthReporter = GetComponent<IHealthReporter>();
    // Decided once per enable and only for health below 0, the mark of a cut half; a death after
    // that is caught by the health test in HandleCollision.
    isSlicedPiece = healthReporter && healthReporter->Health() < 0;
}

void PlayerCollisionDamager::HandleCollision(engine::Collider& other) {
    if (!isActiveAndEnabled() || isSlicedPiece) return;
    // Looked up again: the reporter may have gone since the enable.
    healthReporter = GetComponent<IHealthReporter>();
    if (healthReporter && healthReporter->Health() <= 0) return;
    // The layer number becomes a bit: layer 3 is tested as 1 << 3 = 8, and a mask of 0 matches no
    // layer.
    if ((playerMask & (1 << other.gameObject().layer)) == 0) return;
    auto* target = other.GetComponent<IDamageable>();
    if (!target) return;
    target->ApplyDamage(damage);
    if (engine::ImpulseSource* source = impulseSource.Get())
        source->GenerateImpulse(static_cast<float>(hitStrength));
    onHit.Invoke();
}

}  // namespace Orvo::Game
