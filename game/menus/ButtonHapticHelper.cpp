/*
 * Finds the button on its own object in Awake and forwards each click to the haptics manager,
 * doing nothing when there is no manager.
 */
#include "game/menus/ButtonHapticHelper.h"

#include "engine/core/GameObject.h"

namespace Orvo::UI {

void ButtonHapticHelper::Awake() {
    button = GetComponent<engine::Button>();
    if (button) clickListener = button->onClick.AddListener([this] { TriggerHaptic(); });
}

void ButtonHapticHelper::OnDestroy() {
    clickListener.Reset();
}

void ButtonHapticHelper::TriggerHaptic() {
    if (Game::HapticsManager* haptics = Game::HapticsManager::Instance())
        haptics->TriggerFeedback(hapticType);
}

}  // namespace Orvo::UI
