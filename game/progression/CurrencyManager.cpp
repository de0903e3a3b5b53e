/*
 * Keeps the live amount, the player record and the on-screen counter of the listed currencies in
 * step. Start launches a routine that waits for the loaded record, subscribes to amount changes
 * and copies the saved amounts in. From then on a spend or add changes the currency, whose event
 * writes the new amount to the record, and the method then refreshes the counter. A change made
 * directly on a listed currency also reaches the record, but no counter is refreshed here.
 */
#include "game/progression/CurrencyManager.h"

#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "game/flow/GameManager.h"
#include "game/progression/UserData.h"

namespace Orvo::Game {

void CurrencyManager::Start() {
    StartRoutine(CR_Start());
}

engine::Routine CurrencyManager::CR_Start() {
    // The game manager and its record may wake after the wallet; wait for both as well.
    engine::WaitUntil recordLoaded{[this] {
        GameManager* game = GameManager::Instance();
        // Fetched anew on each check, so when the wait ends userData is the record that was found
        // loaded.
        userData = game ? game->UserData() : nullptr;
        return userData && userData->IsDataLoaded();
    }};
    co_await recordLoaded;
    for (const CurrencyAndCurrencyGUI& entry : currenciesAndGUIs)
        if (entry.currency)
            amountSubscriptions.push_back(entry.currency->OnAmountChanged.Subscribe(
                [this](Saber::Currency& currency, int change) {
                    CurrencyAmountChanged(currency, change);
                }));
    RestoreAmounts();
    // Set last: until then the load handler in OnEnable does nothing, since this routine restores
    // the amounts itself.
    isInitialised = true;
}

void CurrencyManager::RestoreAmounts() {
    Data::UserData* record = userData.Get();
    if (!record) return;
    for (const CurrencyAndCurrencyGUI& entry : currenciesAndGUIs) {
        if (!entry.currency) continue;
        entry.currency->Initialise(record->GetCurrencyAmount(*entry.currency));
        if (CurrencyCounter* counter = entry.currencyGUI.Get()) counter->Initialise();
    }
}

void CurrencyManager::OnEnable() {
    saveLoaded = SaveManager::OnLoad.Subscribe([this](const engine::Json&) {
        if (isInitialised) StartRoutine(CR_RestoreAfterReload());
    });
}

void CurrencyManager::OnDisable() {
    saveLoaded.Reset();
}

// The reloaded record validates itself in the next routine phase, having begun to wait first.
engine::Routine CurrencyManager::CR_RestoreAfterReload() {
    co_await engine::WaitForNextFrame{};
    RestoreAmounts();
}

void CurrencyManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    // These handlers hold a pointer to the wallet, so they must end with it. OnDisable leaves them
    // in place, so changes are still recorded while the wallet is disabled.
    amountSubscriptions.clear();
}

void CurrencyManager::CurrencyAmountChanged(Saber::Currency& currency, int changeAmount) {
    (void)changeAmount;
    if (Data::UserData* record = userData.Get())
        record->SetCurrency(currency, currency.CurrentAmount());
}

const CurrencyAndCurrencyGUI* CurrencyManager::FindEntry(const Saber::Currency& currency) const {
    for (const CurrencyAndCurrencyGUI& entry : currenciesAndGUIs)
        if (entry.currency && entry.currency->Equals(currency)) return &entry;
    engine::Debug::LogError("CurrencyManager: the currency '" + currency.ID +
                            "' is not in the wallet's list; add it to currenciesAndGUIs. "
                            "Nothing was changed");
    return nullptr;
}

void CurrencyManager::Refresh(const CurrencyAndCurrencyGUI& entry, bool animate) {
    if (CurrencyCounter* counter = entry.currencyGUI.Get())
        counter->UpdateCounterToCurrencyAmount(animate);
}

bool CurrencyManager::SpendCurrencyAndUpdateCurrencyUI(Saber::Currency& currency, int amount) {
    const CurrencyAndCurrencyGUI* entry = FindEntry(currency);
    // The listing is tested first, so nothing is spent from a currency the wallet does not handle.
    if (!entry || !currency.Spend(amount)) return false;
    Refresh(*entry, true);
    return true;
}

void CurrencyManager::AddCurrencyAndUpdateCurrencyUI(Saber::Currency& currency, int amount,
                                                     bool animate) {
    const CurrencyAndCurrencyGUI* entry = FindEntry(currency);
    if (!entry) return;
    currency.Add(amount);
    Refresh(*entry, animate);
}

void CurrencyManager::ForceSpendCurrencyAndUpdateCurrencyUI(Saber::Currency& currency, int amount,
                                                            bool animate) {
    const CurrencyAndCurrencyGUI* entry = FindEntry(currency);
    if (!entry) return;
    // With 30 held and 50 asked, 30 is spent; with 80 held, 50 is.
    int sum = currency.CurrentAmount() >= amount ? amount : entry->currency->CurrentAmount();
    if (currency.Spend(sum)) Refresh(*entry, animate);
}

}  // namespace Orvo::Game
