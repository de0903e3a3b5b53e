#pragma once

#include "engine/sdk/Haptics.h"
#include "framework/singletons/SingletonComponent.h"

namespace Orvo::Game {

using HapticFeedbackType = engine::sdk::HapticFeedbackType;

// Haptic feedback while the player's vibration setting is on; the setting is read at every
// call, so a change applies to the next feedback.
class HapticsManager : public Brightforge::Utils::SingletonComponent<HapticsManager> {
public:
    // A plain vibration of the device.
    void TriggerFeedback();
    // The haptics package's preset, with no fall-back to a plain vibration, no game-controller
    // rumble and the default controller.
    void TriggerFeedback(HapticFeedbackType hapticType);

private:
    bool VibrationEnabled() const;
};

}  // namespace Orvo::Game
