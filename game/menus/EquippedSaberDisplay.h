#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/menus/UISaber.h"

namespace Orvo::UI {

// Shows the player's equipped saber and follows every change of the player record from the
// game's initialisation on (at once when enabled after it).
class EquippedSaberDisplay : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateData();

    engine::Ref<UISaber> uiSaber;

private:
    engine::Routine CR_UpdateAtEndOfFrame();
    void FollowRecord();

    engine::Subscription gameInitialised;
    engine::Subscription dataChanged;
};

}  // namespace Orvo::UI
