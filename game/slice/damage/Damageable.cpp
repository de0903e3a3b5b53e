/*
 * Applies hits and direct health changes, storing the new value before telling listeners.
 */
#include "game/slice/damage/Damageable.h"

#include <algorithm>

namespace Orvo::Game {

void Damageable::ApplyDamage(int amount) {
    if (amount < 0 || currentHealth <= 0) return;
    // In 64 bits, so a huge hit cannot wrap around.
    const long long left = static_cast<long long>(currentHealth) - amount;
    // The inner max keeps the upper limit from falling below 0, as clamp requires. Health 5 with
    // maxHealth 3 becomes 3 after a hit of 1.
    currentHealth = static_cast<int>(std::clamp<long long>(left, 0, std::max(maxHealth, 0)));
    onDamaged.Invoke(DamageData{this, amount});
    onHealthChanged.Invoke(*this);
    if (currentHealth <= 0) OnDeath.Invoke();
}

void Damageable::SetHealth(int value) {
    currentHealth = value;
    onHealthChanged.Invoke(*this);
}

}  // namespace Orvo::Game
