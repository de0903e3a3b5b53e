/*
 * Follows currency picked up during a level: it gathers in level copies, reaches the wallet
 * currencies on a win, and can then be multiplied. The Earnings helper builds a reward manager for
 * credits and gems and starts a level by raising the static game event. The tests then drive the
 * manager through pickups and the level's end event, and compare wallet amounts, earnings and
 * multiplied offers. The order matters: a level must be started before pickups, and the multiplied
 * award comes after the win has banked the plain earnings.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/progression/BasicCurrencyProvider.h"
#include "game/progression/SliceableCurrencyRewardManager.h"
#include "game/slice/level/LevelData.h"
#include "game/slice/level/SliceGameController.h"

using engine::testing::World;
using Orvo::Game::BasicCurrencyProvider;
using Orvo::Game::SliceableCurrencyRewardManager;
using Orvo::Game::Saber::Currency;
using Orvo::Game::Saber::LevelData;
using Orvo::Game::Saber::SliceGameController;
using Orvo::Libraries::CurrencyAndMultiplier;

namespace {

// The id and the display name are set separately because offers and awards match on different
// ones.
std::shared_ptr<Currency> MakeCurrency(const std::string& id, const std::string& name, int amount) {
    auto currency = std::make_shared<Currency>();
    currency->ID = id;
    currency->currencyName = name;
    currency->Initialise(amount);
    return currency;
}

// Earnings of two wallet currencies (no counters), with a level started.
struct Earnings {
    explicit Earnings(World& world) {
        world.Build([&] {
            manager = &engine::GameObject::Create("Earnings")
                           .AddComponent<SliceableCurrencyRewardManager>();
            manager->currencyAndCurrencyGUIList = {{credits, nullptr}, {gems, nullptr}};
        });
        // The step lets the new manager start up before the event below is raised, since an event
        // reaches only those already listening.
        world.Step();
        SliceGameController::OnGameInitialised.Raise(false);
    }
    void Pick(const std::shared_ptr<Currency>& currency, int amount) {
        manager->AddCurrency(*currency, amount, {}, 5);
    }
    std::shared_ptr<Currency> credits = MakeCurrency("credits", "Credits", 100);
    std::shared_ptr<Currency> gems = MakeCurrency("gems", "Gems", 10);
    SliceableCurrencyRewardManager* manager = nullptr;
    LevelData level;
};

}  // namespace

TEST(LevelEarnings, PickupsRaiseTheClonesAndOnlyAWinBanksThem) {
    // A fresh world per pass keeps the lost level's pickups out of the won one.
    for (bool won : {false, true}) {
        World world;
        Earnings e(world);
        e.Pick(e.credits, 7);
        e.Pick(e.gems, 2);
        EXPECT_EQ(e.credits->CurrentAmount(), 100);  // the wallet waits for the level's end
        // Earnings keep the order of the manager's currency list: index 0 is credits, index 1
        // gems.
        EXPECT_EQ(e.manager->CurrencyEarnings()[0].amount, 7);
        EXPECT_EQ(e.manager->CurrencyEarnings()[1].amount, 2);
        EXPECT_EQ(e.manager->CurrencyEarnings()[0].currency, e.credits);
        SliceGameController::OnLevelEnd.Raise(e.level, won, false);
        EXPECT_EQ(e.credits->CurrentAmount(), won ? 107 : 100);
        EXPECT_EQ(e.gems->CurrentAmount(), won ? 12 : 10);
        // A quit raised after the end must neither bank the pickups a second time nor take them
        // back.
        SliceGameController::OnLevelQuit.Raise(!won);
        EXPECT_EQ(e.credits->CurrentAmount(), won ? 107 : 100);
    }
}

TEST(LevelEarnings, ABonusWinBanksAndANewLevelStartsFromNothing) {
    World world;
    Earnings e(world);
    e.Pick(e.credits, 4);
    SliceGameController::OnLevelEnd.Raise(e.level, true, true);
    EXPECT_EQ(e.credits->CurrentAmount(), 104);
    SliceGameController::OnGameInitialised.Raise(false);
    EXPECT_EQ(e.manager->CurrencyEarnings()[0].amount, 0);
    // The second level had no pickups, so its win adds nothing; 108 here would mean the first
    // level's 4 were banked again.
    SliceGameController::OnLevelEnd.Raise(e.level, true, false);
    EXPECT_EQ(e.credits->CurrentAmount(), 104);
}

TEST(LevelEarnings, TheOfferRoundsToEvenAndTheAwardRoundsUp) {
    struct Case {
        int earned;
        float multiplier;
        int offered;
        int paid;
    };
    // With 3 earned at 1.5 the product is 4.5: the offer rounds to the even 4, the award goes up
    // to 5. With 5 earned, 7.5 becomes 8 both ways.
    for (const Case& c : {Case{3, 1.5f, 4, 5}, Case{5, 1.5f, 8, 8}, Case{2, 2.0f, 4, 4},
                          Case{0, 3.0f, 0, 0}, Case{1, 2.5f, 2, 3}, Case{7, 1.0f, 7, 7}}) {
        SCOPED_TRACE(c.earned);
        World world;
        Earnings e(world);
        // The zero case makes no pickup at all, so it covers a level that ends without earnings.
        if (c.earned) e.Pick(e.credits, c.earned);
        SliceGameController::OnLevelEnd.Raise(e.level, true, false);
        const std::vector<CurrencyAndMultiplier> multipliers{{e.credits, c.multiplier}};
        auto offer = e.manager->GetMultipliedCurrencyEarnings(multipliers);
        ASSERT_EQ(offer.size(), 1u);  // gems have no multiplier
        EXPECT_EQ(offer[0].amount, c.offered);
        EXPECT_EQ(e.credits->CurrentAmount(), 100 + c.earned);  // the offer changes nothing
        e.manager->MultiplyCurrenyEarnings(multipliers);
        // The paid figure is the level's total, not an extra on top. For 3 at 1.5 the win already
        // banked 3, so the award adds 2 and the wallet ends at 105, not 108.
        EXPECT_EQ(e.credits->CurrentAmount(), 100 + c.paid);
        EXPECT_EQ(e.manager->CurrencyClones()[0]->CurrentAmount(), 100 + c.paid);
        EXPECT_EQ(e.manager->CurrencyEarnings()[0].amount, c.paid);  // the screen shows the pay
        EXPECT_EQ(e.gems->CurrentAmount(), 10);
    }
}

TEST(LevelEarnings, TheOfferMatchesByNameAndTheAwardById) {
    World world;
    Earnings e(world);
    e.Pick(e.credits, 4);
    SliceGameController::OnLevelEnd.Raise(e.level, true, false);
    // Same name, other id: offered, but not paid.
    auto lookalike = MakeCurrency("other", "Credits", 0);
    const std::vector<CurrencyAndMultiplier> byName{{lookalike, 2}};
    auto offer = e.manager->GetMultipliedCurrencyEarnings(byName);
    ASSERT_EQ(offer.size(), 1u);
    EXPECT_EQ(offer[0].amount, 8);
    // The offer carries the currency object from the multiplier list, not the wallet's own.
    EXPECT_EQ(offer[0].currency, lookalike);
    e.manager->MultiplyCurrenyEarnings(byName);
    EXPECT_EQ(e.credits->CurrentAmount(), 104);
    // Same id under another name: paid, though not offered.
    auto renamed = MakeCurrency("credits", "Coins", 0);
    const std::vector<CurrencyAndMultiplier> byId{{renamed, 2}};
    EXPECT_TRUE(e.manager->GetMultipliedCurrencyEarnings(byId).empty());
    e.manager->MultiplyCurrenyEarnings(byId);
    // The 4 earned become 8, of which 4 were banked at the win, so the wallet goes from 104 to
    // 108.
    EXPECT_EQ(e.credits->CurrentAmount(), 108);
}

TEST(LevelEarnings, HugeEarningsSaturateInsteadOfOverflowing) {
    World world;
    Earnings e(world);
    e.Pick(e.credits, 2'000'000'000);
    SliceGameController::OnLevelEnd.Raise(e.level, true, false);
    const std::vector<CurrencyAndMultiplier> multipliers{{e.credits, 4}};
    // The product, 8,000,000,000, does not fit an int, so the offer stops at the largest one.
    EXPECT_EQ(e.manager->GetMultipliedCurrencyEarnings(multipliers)[0].amount,
              std::numeric_limits<int>::max());
    e.manager->MultiplyCurrenyEarnings(multipliers);
    // Only a lower bound is checked: the award must not drop the wallet below the 100 plus
    // 2,000,000,000 it already held.
    EXPECT_GE(e.credits->CurrentAmount(), 2'000'000'100);
}

TEST(LevelEarnings, AnUnlistedPickupIsRefusedWithAnError) {
    World world;
    Earnings e(world);
    auto stranger = MakeCurrency("stranger", "Stranger", 0);
    e.manager->AddCurrency(*stranger, 3, {}, 1);
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, "no level copy of 'stranger'"));
    // The refused currency must not be added to the earnings as a new entry.
    EXPECT_EQ(e.manager->CurrencyEarnings().size(), 2u);
}

TEST(LevelEarnings, AProviderGivesOnce) {
    World world;
    Earnings e(world);
    BasicCurrencyProvider* provider = nullptr;
    world.Build([&] {
        provider = &engine::GameObject::Create("Crate").AddComponent<BasicCurrencyProvider>();
        provider->currency = e.gems;
        provider->amount = 3;
    });
    // The provider was given no link to the manager, yet its gems must arrive there, and the
    // repeated call must leave 3 instead of 6.
    provider->GiveCurrencyIfNotAlreadyDone();
    provider->GiveCurrencyIfNotAlreadyDone();
    EXPECT_TRUE(provider->CurrencyGiven());
    EXPECT_EQ(e.manager->CurrencyEarnings()[1].amount, 3);
}
