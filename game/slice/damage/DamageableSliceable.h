#pragma once

#include "engine/core/Component.h"
#include "engine/core/StaticEvent.h"
#include "engine/slicing/SliceCopyable.h"
#include "game/slice/damage/Damageable.h"
#include "game/slice/damage/Slicing.h"

namespace engine {
class Collider;
}

namespace Orvo::Game {

// A level target: takes the damage of whatever damager touches it and, once dead, is cut
// along the slicer's plane at the end of the frame of the touch. A cut half carries the
// health CurrentHealth_Sliced_Value, so it stays dead and can only be cut further.
class DamageableSliceable : public engine::Behaviour,
                            public IDamageable,
                            public IHealthReporter,
                            public engine::SliceCopyable {
public:
    static constexpr int CurrentHealth_Sliced_Value = -1;

    static inline engine::StaticEvent<DamageableSliceable&> OnDeathEvent;

    // Finds the sliceable when unset, then gives full health unless this is a cut half.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override { HandleTrigger(other); }
    // A contact with `other`; public so an enemy's limbs can forward theirs.
    void HandleTrigger(engine::Collider& other);

    // Hurts the record; when the health is then 0 or less it becomes -1 (no notification)
    // and OnDeathEvent is raised.
    void ApplyDamage(int damage) override;

    int Health() const override { return damageable.Health(); }
    int MaxHealth() const override { return damageable.MaxHealth(); }
    bool IsDead() const { return damageable.Health() <= 0; }
    Game::Damageable& Damageable() { return damageable; }
    INoRepeatSliceable* Sliceable() const;
    engine::EventList<DamageData>& OnDamaged() override { return damageable.OnDamaged(); }
    engine::EventList<IHealthReporter&>& OnHealthChanged() override {
        return damageable.OnHealthChanged();
    }
    engine::EventList<>& OnDeath() { return damageable.OnDied(); }

    void CopyStateFrom(const engine::Component& original) override;

    Game::Damageable damageable;
    // The component implementing INoRepeatSliceable; found on this object when unset.
    engine::Ref<engine::Component> sliceable;

private:
    engine::Routine CutAtEndOfFrame(engine::Ref<engine::Component> slicer);
};

}  // namespace Orvo::Game
