/*
 * Filters trigger contacts by layer and passes the matching colliders on to the enter and exit
 * events.
 */
#include "game/slice/level/TriggerEvents.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Orvo::Behaviours {

bool TriggerEvents::Matches(const engine::Collider& other) const {
    const int layer = other.gameObject().layer;
    // The range test keeps the shift defined. Layer 3 gives 1 << 3 = 8, so a mask of 8 matches.
    return layer >= 0 && layer < 32 && (triggerMask & (1 << layer)) != 0;
}

void TriggerEvents::OnTriggerEnter(engine::Collider& other) {
    if (Matches(other)) triggerEnterEvent.Invoke(other);
}

void TriggerEvents::OnTriggerExit(engine::Collider& other) {
    if (Matches(other)) triggerExitEvent.Invoke(other);
}

}  // namespace Orvo::Behaviours
