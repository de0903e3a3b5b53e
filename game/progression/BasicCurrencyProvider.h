#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/content/Currency.h"

namespace Orvo::Game {

// A scene object that hands out a fixed amount of currency once, bound by the designer to a
// scene event (a target being cut, say).
class BasicCurrencyProvider : public engine::Behaviour {
public:
    int Amount() const { return amount; }
    const std::shared_ptr<Saber::Currency>& Currency() const { return currency; }
    bool CurrencyGiven() const { return currencyGiven; }

    // Credits the level's earnings the first time; later calls do nothing. Without a level
    // earnings manager nothing is given (an error), so a later call can still give.
    void GiveCurrencyIfNotAlreadyDone();

    int amount = 0;
    std::shared_ptr<Saber::Currency> currency;
    engine::Ref<engine::Transform> particleSpawnTransform;
    int currencyParticleAmount = 5;

private:
    bool currencyGiven = false;
};

}  // namespace Orvo::Game
