#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/content/Currency.h"

namespace Orvo::Data {
class UserData;
}

namespace Orvo::Game {

// The on-screen counter of one currency, as the wallet drives it. The menus' currency
// counter widget implements it.
class CurrencyCounter : public engine::Behaviour {
public:
    // Shows the currency's current amount without animation and sets its icon.
    virtual void Initialise() = 0;
    // Moves the counter to the currency's current amount, animated or not.
    virtual void UpdateCounterToCurrencyAmount(bool withTallyAnimation) = 0;
};

// A currency with the counter that shows it (the counter may be left empty).
struct CurrencyAndCurrencyGUI {
    std::shared_ptr<Saber::Currency> currency;
    engine::Ref<CurrencyCounter> currencyGUI;
};

// The wallet: gives every listed currency its saved amount once the player record is
// loaded, writes each later change of those currency objects back into the record (not into
// the save: the save store writes it at its own moments), and refreshes a currency's counter
// after a spend or add made through it. Before the start has finished every amount reads 0.
// When the save is loaded again (the developer reload), the amounts are restored again from
// the reloaded record once it has validated itself.
class CurrencyManager : public Brightforge::Utils::SingletonComponent<CurrencyManager> {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Spends when affordable and then animates the counter; false, with nothing changed,
    // otherwise.
    bool SpendCurrencyAndUpdateCurrencyUI(Saber::Currency& currency, int amount);
    void AddCurrencyAndUpdateCurrencyUI(Saber::Currency& currency, int amount, bool animate);
    // Spends `amount`, or everything held when that is less.
    void ForceSpendCurrencyAndUpdateCurrencyUI(Saber::Currency& currency, int amount, bool animate);

    const std::vector<CurrencyAndCurrencyGUI>& CurrenciesAndGUIs() const {
        return currenciesAndGUIs;
    }
    // True once the saved amounts are restored.
    bool IsInitialised() const { return isInitialised; }

    // Designer data: one entry per currency the wallet handles, in display order. Every
    // currency the shops, rewards and orders name must be listed.
    std::vector<CurrencyAndCurrencyGUI> currenciesAndGUIs;

private:
    engine::Routine CR_Start();
    engine::Routine CR_RestoreAfterReload();
    void RestoreAmounts();
    void CurrencyAmountChanged(Saber::Currency& currency, int changeAmount);
    // The entry of the currency (by ID); null, with an error, when it is not listed.
    const CurrencyAndCurrencyGUI* FindEntry(const Saber::Currency& currency) const;
    static void Refresh(const CurrencyAndCurrencyGUI& entry, bool animate);

    engine::Ref<Data::UserData> userData;
    std::vector<engine::Subscription> amountSubscriptions;
    engine::Subscription saveLoaded;
    bool isInitialised = false;
};

}  // namespace Orvo::Game
