#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "services/haptics/HapticsManager.h"

namespace Orvo::UI {

// Plays a haptic preset whenever the button on its object is clicked (while the player's
// vibration setting is on).
class ButtonHapticHelper : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void TriggerHaptic();

    Game::HapticFeedbackType hapticType = Game::HapticFeedbackType::LightImpact;
    engine::Ref<engine::Button> button;

private:
    engine::Subscription clickListener;
};

}  // namespace Orvo::UI
