/*
 * Forwards the chosen preset to HapticsManager, or does nothing without an instance.
 */
#include "services/haptics/SimpleVibration.h"

namespace Orvo::Game {

void SimpleVibration::Play() {
    if (HapticsManager* haptics = HapticsManager::Instance()) haptics->TriggerFeedback(hapticsType);
}

}  // namespace Orvo::Game
