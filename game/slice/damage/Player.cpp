/*
 * Wraps a health record with the rules of dying and reviving. ApplyDamage handles the death once,
 * clearing nearby enemies before OnDeath is raised, and Revive refills the health. While enabled,
 * the player is revived by the level controller's continue-countdown event.
 */
#include "game/slice/damage/Player.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/slice/enemies/EnemyBase.h"
#include "game/slice/enemies/EnemyLimb.h"
#include "game/slice/level/SliceGameController.h"

namespace Orvo::Game::Saber {

void Player::Init() {
    damageable.Initialise(damageable.MaxHealth());
}

void Player::OnEnable() {
    reviveSubscription =
        SliceGameController::OnContinueLevelCountdown.Subscribe([this] { Revive(); });
}

void Player::OnDisable() {
    reviveSubscription.Reset();
}

void Player::ApplyDamage(int damage) {
    // The health test makes a death count once: after the hit that empties the health, further
    // hits are dropped until it is above 0 again.
    if (Invulnerable || damageable.Health() <= 0) return;
    damageable.ApplyDamage(damage);
    if (damageable.Health() > 0) return;
    ++numDeaths;
    DestroyEnemiesInArea(transform().position(), reviveEnemyclearRadius);
    OnDeath.Raise(*this);
}

void Player::Revive() {
    damageable.SetHealth(damageable.MaxHealth());
    OnRevive.Raise();
}

void Player::SetAsDead() {
    damageable.SetHealth(0);
}

void Player::DestroyEnemiesInArea(engine::Vector3 position, float radius) {
    // Enemies are gathered first and destroyed afterwards, so one whose three limbs overlap the
    // sphere is listed once. The references are checked again in the last loop, as destroying one
    // enemy may take another with it.
    std::vector<engine::Ref<EnemyBase>> enemies;
    auto add = [&](EnemyBase* enemy) {
        if (!enemy || enemy->IsDead()) return;
        if (std::find(enemies.begin(), enemies.end(), enemy) == enemies.end())
            enemies.emplace_back(enemy);
    };
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(position, radius, engine::Physics::AllLayers,
                                        engine::QueryTriggerInteraction::Collide)) {
        auto* limb = collider->GetComponent<EnemyLimb>();
        // A limb names its enemy directly; other colliders are traced up through their parents.
        if (limb && limb->Enemy()) {
            add(limb->Enemy());
            continue;
        }
        add(collider->GetComponentInParent<EnemyBase>());
    }
    for (const engine::Ref<EnemyBase>& enemy : enemies)
        if (EnemyBase* alive = enemy.Get()) alive->DestroyEnemy();
}

}  // namespace Orvo::Game::Saber
