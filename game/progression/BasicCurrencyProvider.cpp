/*
 * Pays a fixed amount into the level's earnings one time, passing along a position and a count for
 * the particles.
 */
#include "game/progression/BasicCurrencyProvider.h"

#include "engine/core/Log.h"
#include "game/progression/SliceableCurrencyRewardManager.h"

namespace Orvo::Game {

void BasicCurrencyProvider::GiveCurrencyIfNotAlreadyDone() {
    if (currencyGiven) return;
    SliceableCurrencyRewardManager* earnings = SliceableCurrencyRewardManager::Instance();
    if (!earnings || !currency) {
        engine::Debug::LogError(gameObject().name +
                                ": no level earnings manager or no currency; nothing given");
        return;
    }
    engine::Transform* from = particleSpawnTransform.Get();
    earnings->AddCurrency(*currency, amount, (from ? *from : transform()).position(),
                          currencyParticleAmount);
    // Set only once the payment was handed over; set any earlier, a failed attempt would block the
    // next one.
    currencyGiven = true;
}

}  // namespace Orvo::Game
