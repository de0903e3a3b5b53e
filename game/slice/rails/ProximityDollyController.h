#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/slice/rails/DollyController.h"
#include "game/slice/rails/ProximityTarget.h"

namespace Orvo::Game {

// Eases the cart down to `dollySpeed` while targets that affect it are near, and back up to
// the default speed when they are gone; it sits on the DollyController's object. A target
// arriving while the ease down runs is dropped.
class ProximityDollyController : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Destroyed targets count as departures.
    void LateUpdate() override;

    float dollySpeed = 0.5f;
    float easeInSpeed = 1;
    float easeOutSpeed = 0.5f;

private:
    void OnTargetEnter(ProximityTarget& target);
    void OnTargetExit(ProximityTarget* target);
    bool PlayerIsDead() const;
    engine::Routine CR_Ease(float from, float to, float duration);
    void ForgetEase();

    engine::Ref<DollyController> dollyController;
    engine::RoutineHandle easeRoutine;
    // The ease down is held from its start until it ends or the targets have all left; a
    // death stops it but keeps it held.
    bool easeHeld = false;
    std::vector<engine::Ref<ProximityTarget>> targets;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Game
