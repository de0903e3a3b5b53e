#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace engine {
class Collider;
}

namespace Orvo::Behaviours {

// Relays the trigger contacts of colliders whose layer is in `triggerMask`.
class TriggerEvents : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int triggerMask = 0;
    engine::EventList<engine::Collider&> triggerEnterEvent;
    engine::EventList<engine::Collider&> triggerExitEvent;

private:
    bool Matches(const engine::Collider& other) const;
};

}  // namespace Orvo::Behaviours
