#pragma once

#include "engine/core/EventList.h"
#include "game/slice/damage/Damage.h"

namespace Orvo::Game {

// The health record embedded in every component that can be hurt: an integer health kept in
// 0..maxHealth by hits, with its three notifications.
class Damageable : public IDamageable, public IHealthReporter {
public:
    // Sets the health without any notification.
    void Initialise(int health) { currentHealth = health; }
    // A negative amount, or any hit while the health is 0 or less, is ignored. Otherwise the
    // health drops (clamped to 0..maxHealth), then onDamaged and onHealthChanged are raised,
    // then OnDeath when the health is now 0 or less.
    void ApplyDamage(int amount) override;

    int Health() const override { return currentHealth; }
    // Stores the value and raises onHealthChanged; never the death notification.
    void SetHealth(int value);
    int MaxHealth() const override { return maxHealth; }
    void SetMaxHealth(int value) { maxHealth = value; }
    bool IsDamaged() const { return currentHealth < maxHealth; }
    bool IsDead() const { return currentHealth <= 0; }

    engine::EventList<DamageData>& OnDamaged() override { return onDamaged; }
    engine::EventList<IHealthReporter&>& OnHealthChanged() override { return onHealthChanged; }
    engine::EventList<>& OnDied() { return OnDeath; }

    int maxHealth = 1;
    engine::EventList<DamageData> onDamaged;
    engine::EventList<IHealthReporter&> onHealthChanged;
    engine::EventList<> OnDeath;
    int currentHealth = 0;
};

}  // namespace Orvo::Game
