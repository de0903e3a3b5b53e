/*
 * Keeps a currency's tally in step with its current amount and plays the particle effect that
 * accompanies a gain. Initialise sets icon and tally without animation; later updates touch the
 * tally alone.
 */
#include "game/menus/CurrencyGUI.h"

namespace Orvo::UI {

void CurrencyGUI::Initialise() {
    if (!currency) return;
    if (auto* tally = tallyCounter.Get())
        tally->SetTally(static_cast<float>(currency->CurrentAmount()), false);
    if (engine::Image* image = currencyImage.Get()) image->sprite = currency->icon;
}

void CurrencyGUI::UpdateCounterToCurrencyAmount(bool withTallyAnimation) {
    if (!currency) return;
    if (auto* tally = tallyCounter.Get())
        tally->SetTally(static_cast<float>(currency->CurrentAmount()), withTallyAnimation);
}

void CurrencyGUI::ArtificiallyUpdateCounterWithParticles(int emitAmount, int targetValue,
                                                         float delayBeforeAttraction,
                                                         engine::Vector3 fromPosition) {
    // The target value goes straight to the particle helper; the currency's own amount is neither
    // read nor changed here.
    if (auto* helper = tallyParticleHelper.Get())
        helper->PlayEffectFromPosition(emitAmount, targetValue, delayBeforeAttraction,
                                       fromPosition);
    if (auto* sound = addToTallySound.Get()) sound->Play();
}

bool CurrencyGUI::IsStillWorking() const {
    auto* helper = tallyParticleHelper.Get();
    // Without a helper this is false, so a caller waiting for the effect goes on at once.
    return helper && helper->isWorking();
}

}  // namespace Orvo::UI
