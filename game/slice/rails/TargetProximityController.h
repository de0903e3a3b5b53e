#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/StaticEvent.h"
#include "game/slice/rails/ProximityTarget.h"

namespace engine {
class Collider;
}

namespace Orvo::Game {

// The targets inside the level's proximity volume, fed by a trigger relay; announces every
// arrival and departure, and when none is left.
class TargetProximityController : public engine::Behaviour {
public:
    static inline engine::StaticEvent<ProximityTarget&> OnTargetEnter;
    static inline engine::StaticEvent<ProximityTarget&> OnTargetExit;
    static inline engine::StaticEvent<> OnNoTargets;

    void OnEnable() override;
    void OnDisable() override;

    void OnTargetTriggerEnter(engine::Collider& targetCollider);
    void OnTargetTriggerExit(engine::Collider& targetCollider);
    void AddTarget(ProximityTarget& target);
    // Raises OnTargetExit before the removal, then OnNoTargets when the list became empty.
    void RemoveTarget(ProximityTarget& target);
    const std::vector<engine::Ref<ProximityTarget>>& TrackedTargets() const {
        return trackedTargets;
    }

private:
    void RemoveFound(engine::Component& dead);

    std::vector<engine::Ref<ProximityTarget>> trackedTargets;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Game
