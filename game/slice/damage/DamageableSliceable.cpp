/*
 * Turns a touch into damage and, once the target has no health left, into a cut. HandleTrigger
 * applies the damager and then starts a routine that asks the slicer for its plane at the end of
 * the frame. The health record doubles as the mark of a cut body: ApplyDamage sets it to -1,
 * CopyStateFrom carries it to another instance, and Awake leaves that value alone.
 */
#include "game/slice/damage/DamageableSliceable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Orvo::Game {

void DamageableSliceable::Awake() {
    if (!sliceable)
        if (auto* found = GetComponent<INoRepeatSliceable>())
            sliceable = dynamic_cast<engine::Component*>(found);
    if (damageable.Health() != CurrentHealth_Sliced_Value)
        damageable.Initialise(damageable.MaxHealth());
}

INoRepeatSliceable* DamageableSliceable::Sliceable() const {
    return dynamic_cast<INoRepeatSliceable*>(sliceable.Get());
}

void DamageableSliceable::HandleTrigger(engine::Collider& other) {
    auto* damager = other.GetComponent<IDamager>();
    if (!damager) return;
    // A dead target skips the damage and goes straight to the cut, since ApplyDamage on a spent
    // record would raise OnDeathEvent again.
    if (Health() > 0) damager->ApplyDamageTo(*this);
    if (Health() > 0) return;
    if (auto* slicer = other.GetComponent<ISlicer>())
        StartRoutine(CutAtEndOfFrame(dynamic_cast<engine::Component*>(slicer)));
}

engine::Routine DamageableSliceable::CutAtEndOfFrame(engine::Ref<engine::Component> slicer) {
    co_await engine::WaitForEndOfFrame{};
    auto* knife = dynamic_cast<ISlicer*>(slicer.Get());
    INoRepeatSliceable* target = Sliceable();
    // Both are resolved after the wait, because either may have been destroyed during the frame.
    if (!knife || !target) co_return;
    const SliceData data = knife->GetSlicePlane(*target);
    target->Slice(data.slicePlane, data.sliceID, {});
}

void DamageableSliceable::ApplyDamage(int damage) {
    damageable.ApplyDamage(damage);
    if (damageable.Health() > 0) return;
    damageable.Initialise(CurrentHealth_Sliced_Value);
    OnDeathEvent.Raise(*this);
}

void DamageableSliceable::CopyStateFrom(const engine::Component& original) {
    const auto& from = static_cast<const DamageableSliceable&>(original).damageable;
    damageable.maxHealth = from.maxHealth;
    damageable.Initialise(from.Health());
}

}  // namespace Orvo::Game
