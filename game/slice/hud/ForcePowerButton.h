#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/slice/hud/PowerWidgets.h"

namespace Orvo::UI {

// The in-level cast button of the equipped power. Shown, and after every cast of any power,
// it is blocked for the power's cooldown; a press while blocked does nothing. Without an
// equipped power (or without a power manager) its item is hidden and no cooldown runs.
class ForcePowerButton : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialise(BasePower* power);
    void StartCooldown();
    void OnPress();
    void OnCast(BasePower& power);
    BasePower* EquipedPower() const { return equipedPower; }

    engine::Ref<PowerGUI> powerGUI;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Transform> itemParent;
    engine::EventList<> OnCastSuccessful;

private:
    BasePower* equipedPower = nullptr;
    engine::Subscription castListener;
};

}  // namespace Orvo::UI
