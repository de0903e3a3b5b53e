/*
 * Ties the cast button to the equipped power and its cooldown display. Enabling it subscribes to
 * casts and reads the equipped power from the power manager. A press only asks the manager to
 * cast; the cooldown starts when the cast event comes back.
 */
#include "game/slice/hud/ForcePowerButton.h"

#include "game/content/BasePower.h"
#include "game/slice/powers/PowerManager.h"

namespace Orvo::UI {

void ForcePowerButton::Awake() {
    if (!powerGUI) powerGUI = gameObject().GetComponent<PowerGUI>();
    if (!button) button = gameObject().GetComponent<engine::Button>();
}

void ForcePowerButton::OnEnable() {
    castListener = BasePower::OnCast.Subscribe([this](BasePower& power) { OnCast(power); });
    Powers::PowerManager* powers = Powers::PowerManager::Instance();
    Initialise(powers ? powers->EquippedPower() : nullptr);
}

void ForcePowerButton::OnDisable() {
    castListener.Reset();
}

void ForcePowerButton::Initialise(BasePower* power) {
    equipedPower = power;
    // The widgets get their power before StartCooldown runs on the same regen display.
    if (PowerGUI* gui = powerGUI.Get(); gui && power) gui->Initialise(power, 0);
    if (engine::Transform* item = itemParent.Get()) item->gameObject().SetActive(power != nullptr);
    if (power) StartCooldown();
}

void ForcePowerButton::StartCooldown() {
    PowerGUI* gui = powerGUI.Get();
    PowerRegenGUI* regen = gui ? gui->RegenGUI() : nullptr;
    if (!equipedPower || !regen) return;
    const float cooldown = equipedPower->Cooldown();
    // Counting from the cooldown down to 0 over the same number of seconds makes the text show the
    // seconds left.
    regen->Count(cooldown, 0, cooldown, {});
}

void ForcePowerButton::OnPress() {
    PowerGUI* gui = powerGUI.Get();
    PowerRegenGUI* regen = gui ? gui->RegenGUI() : nullptr;
    // Cooling reads the displayed fill, so presses are dropped until the count has brought it to
    // 0.
    if (regen && regen->Cooling()) return;
    if (Powers::PowerManager* powers = Powers::PowerManager::Instance())
        powers->CastPower(equipedPower);
}

void ForcePowerButton::OnCast(BasePower&) {
    if (!equipedPower) return;
    StartCooldown();
    OnCastSuccessful.Invoke();
}

}  // namespace Orvo::UI
