/*
 * Both overloads ask VibrationEnabled before they reach the haptics SDK, so one setting gates
 * plain and preset feedback alike.
 */
#include "services/haptics/HapticsManager.h"

#include "game/flow/GameManager.h"

namespace Orvo::Game {

// Without a game manager or a user record the answer is false.
bool HapticsManager::VibrationEnabled() const {
    GameManager* game = GameManager::Instance();
    Data::UserData* record = game ? game->UserData() : nullptr;
    return record && record->EnableVibration();
}

void HapticsManager::TriggerFeedback() {
    if (VibrationEnabled()) engine::sdk::Haptics::Get().Vibrate();
}

void HapticsManager::TriggerFeedback(HapticFeedbackType hapticType) {
    if (VibrationEnabled())
        engine::sdk::Haptics::Get().Haptic(hapticType, /*defaultToRegularVibrate=*/false,
                                           /*allowRumble=*/false);
}

}  // namespace Orvo::Game
