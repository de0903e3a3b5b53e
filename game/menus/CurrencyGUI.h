#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "framework/audio/SimpleSound.h"
#include "framework/ui/TallyCounter.h"
#include "framework/ui/TallyParticleHelper.h"
#include "game/content/Currency.h"
#include "game/progression/CurrencyManager.h"

namespace Orvo::UI {

// The counter of one currency: its icon, an animated tally of its amount, and particles
// that fly into the tally with a sound.
class CurrencyGUI : public Game::CurrencyCounter {
public:
    void Initialise() override;
    void UpdateCounterToCurrencyAmount(bool withTallyAnimation) override;
    void ArtificiallyUpdateCounterWithParticles(int emitAmount, int targetValue,
                                                float delayBeforeAttraction,
                                                engine::Vector3 fromPosition);
    bool IsStillWorking() const;

    engine::Ref<::TallyCounter> tallyCounter;
    std::shared_ptr<Game::Saber::Currency> currency;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<Brightforge::UI::TallyParticleHelper> tallyParticleHelper;
    engine::Ref<Brightforge::Audio::SimpleSound> addToTallySound;
};

// A currency with the tally that counts it up.
class CurrencyAndTallyCounter {
public:
    const std::shared_ptr<Game::Saber::Currency>& Currency() const { return currency; }
    ::TallyCounter* TallyCounter() const { return tallyCounter.Get(); }

    std::shared_ptr<Game::Saber::Currency> currency;
    engine::Ref<::TallyCounter> tallyCounter;
};

}  // namespace Orvo::UI
