#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/content/CurrencyAndAmount.h"
#include "game/progression/CurrencyManager.h"

namespace Orvo::UI {
class CurrencyGUI;
}
namespace Orvo::Game::Saber {
class LevelData;
}

namespace Orvo::Game {

// The currency earned in a slice level. Every listed wallet currency gets a run-time clone at
// the level's start; pickups raise the clone and fly particles into its counter. A won level
// banks each clone's lead over its wallet currency; a lost or quit level banks nothing. After
// the multiplier ad the earnings are multiplied and the extra is banked too. The clones are
// never registered with the wallet or saved.
class SliceableCurrencyRewardManager
    : public Brightforge::Utils::SingletonComponent<SliceableCurrencyRewardManager> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // True while any counter still flies reward particles.
    bool IsWorking() const;
    // Per clone, in list order: (wallet currency, clone amount - wallet amount). The cache
    // itself, rebuilt only after a pickup or a new level.
    std::vector<CurrencyAndAmount>& CurrencyEarnings();
    // What the multiplier ad would pay: per earned currency with a multiplier of the same
    // name, earnings x multiplier rounded to nearest (ties to even). Changes nothing.
    std::vector<CurrencyAndAmount> GetMultipliedCurrencyEarnings(
        const std::vector<Libraries::CurrencyAndMultiplier>& currencyAndMultipliers);
    // Per multiplier with a clone: earnings become ceil(earnings x multiplier); the extra is
    // added to the clone and banked, and the counters show the wallet.
    void MultiplyCurrenyEarnings(
        const std::vector<Libraries::CurrencyAndMultiplier>& sliceGameCurrencyEarningsMultiplier);
    // Credits a pickup to the level's clone of `currency` and flies at most `particleAmount`
    // particles (never more than `amount`) from `fromPoint` into its counter.
    void AddCurrency(const Saber::Currency& currency, int amount, engine::Vector3 fromPoint,
                     int particleAmount);

    const std::vector<std::shared_ptr<Saber::Currency>>& CurrencyClones() const {
        return currencyClones;
    }

    // Designer data: the wallet's currencies with their in-level counters (each a CurrencyGUI).
    std::vector<CurrencyAndCurrencyGUI> currencyAndCurrencyGUIList;
    float currencyParticleAttractDelayTime = 1;

private:
    void OnLevelInitialised(bool bonusGame);
    void OnLevelComplete(const Saber::LevelData& levelData, bool wasBeaten, bool bonusGame);
    void OnLevelQuit(bool didFail);
    void RebuildEarnings();
    void BankCurrency();
    void ShowWalletAmounts();
    std::shared_ptr<Saber::Currency> WalletCurrency(const Saber::Currency& clone) const;
    Saber::Currency* Clone(const Saber::Currency& currency) const;

    std::map<const Saber::Currency*, engine::Ref<UI::CurrencyGUI>> currencyGUIByCurrency;
    std::vector<std::shared_ptr<Saber::Currency>> currencyClones;
    std::vector<CurrencyAndAmount> currencyEarningsCache;
    bool currencyEarningsIsDirty = true;
    std::vector<engine::Subscription> levelEvents;
};

}  // namespace Orvo::Game
