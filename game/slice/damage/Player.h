#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/StaticEvent.h"
#include "engine/math/Vector.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/slice/damage/Damageable.h"

namespace Orvo::Game::Saber {

// The level's player: a health holder living in its level scene. When its health reaches 0 it
// destroys the enemies around it and raises OnDeath; a revive restores full health.
class Player : public Brightforge::Utils::SingletonComponent<Player>,
               public IDamageable,
               public IHealthReporter {
public:
    Player() { dontDestroyOnLoad = false; }

    static inline engine::StaticEvent<Player&> OnDeath;
    static inline engine::StaticEvent<> OnRevive;
    // While set, damage to the player is ignored.
    static inline bool Invulnerable = false;

    // Full health, without notification.
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // Ignored while Invulnerable or dead. A hit that empties the health counts a death,
    // destroys the enemies within reviveEnemyclearRadius, then raises OnDeath.
    void ApplyDamage(int damage) override;
    // Full health (with the health-changed notification), then OnRevive.
    void Revive();
    // Health 0 with the health-changed notification only: no death, no enemy clearing.
    void SetAsDead();
    // Destroys every living enemy with a collider overlapping the sphere, once each.
    static void DestroyEnemiesInArea(engine::Vector3 position, float radius);

    int Health() const override { return damageable.Health(); }
    int MaxHealth() const override { return damageable.MaxHealth(); }
    bool IsDead() const { return damageable.IsDead(); }
    int NumDeaths() const { return numDeaths; }
    engine::EventList<DamageData>& OnDamaged() override { return damageable.OnDamaged(); }
    engine::EventList<IHealthReporter&>& OnHealthChanged() override {
        return damageable.OnHealthChanged();
    }

    Damageable damageable;
    float reviveEnemyclearRadius = 10;

private:
    int numDeaths = 0;
    engine::Subscription reviveSubscription;
};

}  // namespace Orvo::Game::Saber
