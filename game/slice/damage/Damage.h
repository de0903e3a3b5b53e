#pragma once

#include "engine/core/EventList.h"

namespace Orvo::Game {
class Damageable;
}

// What reports a health: the health holders of a level (targets, enemies, the player).
class IHealthReporter {
public:
    virtual engine::EventList<IHealthReporter&>& OnHealthChanged() = 0;
    virtual int Health() const = 0;
    virtual int MaxHealth() const = 0;

protected:
    ~IHealthReporter() = default;
};

namespace Orvo::Game {

// One accepted hit: who was hit and the damage asked for (not the health actually lost).
struct DamageData {
    Damageable* damageable = nullptr;
    int amount = 0;
};

class IDamageable {
public:
    virtual engine::EventList<DamageData>& OnDamaged() = 0;
    virtual void ApplyDamage(int damage) = 0;

protected:
    ~IDamageable() = default;
};

class IDamager {
public:
    virtual int Damage() const = 0;
    virtual void ApplyDamageTo(IDamageable& damageable) = 0;

protected:
    ~IDamager() = default;
};

}  // namespace Orvo::Game
