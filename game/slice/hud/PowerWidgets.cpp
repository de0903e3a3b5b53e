/*
 * Shows a power's icon, name, cooldown and charges. PowerGUI hands one power to its three parts,
 * each of which may be absent. The two equipped-power widgets instead run a routine that waits for
 * the power manager, subscribes to changes of the equipped power and shows the current one;
 * disabling them undoes both steps.
 */
#include "game/slice/hud/PowerWidgets.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "game/content/BasePower.h"
#include "game/slice/powers/PowerManager.h"

namespace Orvo::UI {

// ---------------------------------------------------------------- icon

void PowerIconGUI::Set(const BasePower& power) {
    SetSprite(power.PowerButtonSprite());
    SetName(power.Name());
    onSetIcon.Invoke();
}

void PowerIconGUI::SetSprite(const std::string& sprite) {
    if (engine::Image* image = powerImage.Get()) image->sprite = sprite;
}

void PowerIconGUI::SetName(const std::string& name) {
    if (engine::Text* label = powerName.Get()) label->SetText(name);
}

// ---------------------------------------------------------------- cooldown

void PowerRegenGUI::Initialize(BasePower* power) {
    basePower = power;
    // The listener looks up basePower when the fill event fires, so it asks the power set last.
    fillListener = onFill.AddListener([this] { RaiseOnFillAndHasCharges(); });
}

void PowerRegenGUI::Count(float from, float to, float duration, std::function<void()> onComplete) {
    // Returns without waiting for the count; onComplete runs from the routine after the end value
    // is displayed.
    StartRoutine(CR_Count(from, to, duration, std::move(onComplete)));
}

engine::Routine PowerRegenGUI::CR_Count(float from, float to, float duration,
                                        std::function<void()> onComplete) {
    float elapsed = 0;
    // A duration of 0 or less skips the loop, so the division never meets a zero and only the end
    // value is displayed.
    while (elapsed < duration) {
        // Counting from 8 to 0 over 8 seconds shows 6 after 2 seconds: 8 + (0 - 8) * 2 / 8.
        SetDisplay(from + (to - from) * elapsed / duration);
        // Slow motion does not stretch the count, because the unscaled frame time is added
        // whenever the scale is above 0.
        if (engine::Time::timeScale() > 0) elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::WaitForNextFrame{};
    }
    // Frame steps rarely land on the end value, so it is set exactly here. Without this a
    // countdown could stop just above 0, onEmpty would not be raised and Cooling would stay true.
    SetDisplay(to);
    if (onComplete) onComplete();
}

void PowerRegenGUI::SetDisplay(float fillAmount) {
    if (engine::Image* fill = regenFill.Get()) fill->SetFillAmount(fillAmount);
    if (engine::Text* text = regenText.Get())
        text->SetText(engine::Format(textFormat, engine::ToString(fillAmount, numberFormat)));
    // The tests use the value as passed, not the limited fill: 1.5 fills the image but goes to
    // onUpdate.
    if (fillAmount == 1)
        onFill.Invoke();
    else if (fillAmount == 0)
        onEmpty.Invoke();
    else
        onUpdate.Invoke(fillAmount);
}

void PowerRegenGUI::RaiseOnFillAndHasCharges() {
    if (basePower && basePower->HasCharges()) onFillAndHasCharges.Invoke();
}

// ---------------------------------------------------------------- charges

void PowerChargesGUI::Initialize(BasePower* newPower) {
    // The old subscription goes first, so with a null power the widget no longer follows the
    // earlier one.
    chargesChanged.Reset();
    power = newPower;
    if (!power) return;
    chargesChanged = power->OnChargesChanged.Subscribe([this](BasePower& p) { UpdateGUI(p); });
    // Draws the current count now instead of waiting for the next change.
    UpdateGUI(*power);
}

void PowerChargesGUI::UpdateGUI(BasePower& shown) {
    const bool has = shown.HasCharges();
    if (engine::Image* background = chargeBG.Get()) {
        background->sprite = has ? hasChargesSprite : noChargesSprite;
        background->SetColor(has ? hasChargesColor : noChargesColor);
    }
    if (engine::Text* label = countLabel.Get()) label->SetText(std::to_string(shown.Charges()));
}

// Drops only the link to the power; the sprite, colour and number already drawn stay as they are.
void PowerChargesGUI::Clear() {
    chargesChanged.Reset();
    power = nullptr;
}

// ---------------------------------------------------------------- group

void PowerGUI::Initialise(BasePower* basePower, float) {
    currentPower = basePower;
    // A null power leaves the icon and name as they were, while the cooldown and charge parts do
    // receive the null.
    if (PowerIconGUI* icon = iconGUI.Get(); icon && basePower) icon->Set(*basePower);
    if (PowerRegenGUI* regen = cooldownGUI.Get()) regen->Initialize(basePower);
    if (PowerChargesGUI* charges = chargesGUI.Get()) charges->Initialize(basePower);
}

// ---------------------------------------------------------------- equipped power

namespace {

// Waits for a ready power manager, then follows its equipped power through `show`.
engine::Routine FollowEquippedPower(engine::Subscription& slot,
                                    std::function<void(BasePower*)> show) {
    // The slot refers to a member of the widget that started the routine, so that widget must
    // outlive the routine or stop it.
    co_await engine::WaitUntil{[] {
        Powers::PowerManager* powers = Powers::PowerManager::Instance();
        return powers && powers->Initialised();
    }};
    Powers::PowerManager* powers = Powers::PowerManager::Instance();
    slot = powers->OnEquippedPowerChanged.Subscribe(show);
    // The event covers later changes; this call shows the power that is already equipped.
    show(powers->EquippedPower());
}

}  // namespace

void EquippedPowerChargesGUI::OnEnable() {
    waiting = StartRoutine(FollowEquippedPower(
        equippedChanged, [this](BasePower* equipped) { SetEquippedPower(equipped); }));
}

void EquippedPowerChargesGUI::OnDisable() {
    // The wait must end before the reset, or it could finish later and subscribe a disabled widget
    // again.
    StopRoutine(waiting);
    equippedChanged.Reset();
}

void EquippedPowerChargesGUI::SetEquippedPower(BasePower* equipped) {
    Clear();
    Initialize(equipped);
    // With no power the base class leaves its last drawing in place, so the background is hidden
    // here.
    if (engine::Image* background = chargeBG.Get())
        background->gameObject().SetActive(equipped != nullptr);
}

void EquippedPowerSpriteGUI::OnEnable() {
    waiting = StartRoutine(FollowEquippedPower(
        equippedChanged, [this](BasePower* equipped) { SetEquippedPower(equipped); }));
}

void EquippedPowerSpriteGUI::OnDisable() {
    StopRoutine(waiting);
    equippedChanged.Reset();
}

void EquippedPowerSpriteGUI::SetEquippedPower(BasePower* equipped) {
    engine::Image* image = equippedPowerImage.Get();
    if (!image) return;
    image->sprite = equipped ? equipped->Icon() : std::string();
    image->SetEnabled(equipped != nullptr);
}

}  // namespace Orvo::UI
