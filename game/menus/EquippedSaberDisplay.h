#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/menus/UISaber.h"

namespace Orvo::UI {

// Shows the player's equipped saber. Enabled before the game is initialised it follows every
// change of the player record from then on; enabled after, it refreshes once per enabling.
class EquippedSaberDisplay : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateData();

    engine::Ref<UISaber> uiSaber;

private:
    engine::Routine CR_UpdateAtEndOfFrame();

    engine::Subscription gameInitialised;
    engine::Subscription dataChanged;
};

}  // namespace Orvo::UI
