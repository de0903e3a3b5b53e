/*
 * Checks currency amounts, the change events they raise, and the reward and starting amounts built
 * on them. A listener records the number passed with each event, which lets the tests tell the
 * requested change from the one that took effect. Currencies are compared in two ways: Equals and
 * save records go by ID, whereas the starting amounts go by the object itself. Listeners are
 * attached after Initialise, so the recorded events come from the calls under test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ContentTestSupport.h"
#include "engine/testing/World.h"
#include "game/content/CurrencyAndAmount.h"
#include "game/content/GameSettingsLibrary.h"

using namespace contenttest;
using engine::LogType;
using engine::testing::World;
using Orvo::Game::CurrencyAndAmount;
using Orvo::Game::Saber::Currency;

namespace {

// Records every OnAmountChanged of one currency.
struct AmountEvents {
    // The lambda captures this, so an instance must stay where it was built; a copy's subscription
    // would still write to the original's list.
    explicit AmountEvents(Currency& currency)
        : subscription(currency.OnAmountChanged.Subscribe(
              [this](Currency&, int change) { changes.push_back(change); })) {}
    // Declared before the subscription so that it is constructed first and destroyed last, and the
    // listener never writes to a dead vector.
    std::vector<int> changes;
    engine::Subscription subscription;
};

}  // namespace

TEST(Currency, SpendSucceedsOnlyWhenAffordable) {
    World world;
    Currency gold;
    gold.Initialise(50);
    AmountEvents events(gold);
    // One more than the balance of 50: the call returns false, the amount stays and no event is
    // raised.
    EXPECT_FALSE(gold.Spend(51));
    EXPECT_EQ(gold.CurrentAmount(), 50);
    EXPECT_TRUE(events.changes.empty());
    EXPECT_TRUE(gold.CanAfford(50));
    EXPECT_TRUE(gold.Spend(50));
    EXPECT_EQ(gold.CurrentAmount(), 0);
    // The event carries the spent amount as a positive number, 50 and not -50.
    EXPECT_EQ(events.changes, (std::vector{50}));

    EXPECT_FALSE(gold.Spend(-5));  // would raise the amount: refused
    EXPECT_EQ(gold.CurrentAmount(), 0);
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "refused to spend a negative amount (-5)"));
}

TEST(Currency, AddStopsAtTheCapAndNeverLowers) {
    struct Case {
        int cap, start, add, expected;
        std::vector<int> events;
    };
    const int max = std::numeric_limits<int>::max();
    // Columns are cap, start, add, expected amount and expected events. In the second row 90 + 50
    // would be 140, so the amount stops at 100 while the event still says 50.
    const Case cases[] = {
        {100, 10, 20, 30, {20}},
        {100, 90, 50, 100, {50}},         // cut short, the event keeps the requested amount
        {100, 100, 5, 100, {}},           // at the cap: nothing at all
        {100, 40, -30, 40, {-30}},        // a negative add changes nothing
        {100, 150, 5, 150, {5}},          // above the cap already: not raised further
        {max, max - 1, max, max, {max}},  // no overflow
    };
    // A new currency for each row keeps amounts and listeners from carrying over into the next.
    for (const Case& c : cases) {
        World world;
        Currency currency;
        currency.cap = c.cap;
        currency.Initialise(c.start);
        AmountEvents events(currency);
        currency.Add(c.add);
        EXPECT_EQ(currency.CurrentAmount(), c.expected) << c.start << " + " << c.add;
        EXPECT_EQ(events.changes, c.events) << c.start << " + " << c.add;
    }
}

TEST(Currency, CloneIsAnEqualRunTimeCopyWithoutModelOrListeners) {
    World world;
    Currency gems;
    gems.ID = "gems";
    gems.currencyName = "Gems";
    gems.cap = 500;
    gems.icon = "icon";
    gems.rarity = Rarity::Epic;
    gems.modelTemplate = "Model_Gems";
    gems.Initialise(42);
    AmountEvents events(gems);

    auto copy = gems.Clone();
    EXPECT_TRUE(copy->Equals(gems));
    EXPECT_EQ(copy->CurrentAmount(), 42);
    EXPECT_EQ(copy->cap, 500);
    EXPECT_EQ(copy->icon, "icon");
    EXPECT_EQ(copy->currencyName, "Gems");
    EXPECT_EQ(copy->rarity, Rarity::Epic);
    EXPECT_EQ(copy->ModelTemplate(), "");
    // The copy goes from 42 to 50 and then to 40, while the original stays at 42, so the two share
    // no amount.
    copy->Add(8);
    EXPECT_TRUE(copy->Spend(10));
    EXPECT_EQ(copy->CurrentAmount(), 40);
    EXPECT_EQ(gems.CurrentAmount(), 42);
    EXPECT_TRUE(events.changes.empty());  // the original's listeners hear nothing
}

TEST(Currency, EqualityAndSaveRecordsGoByID) {
    // The IDs of a and c differ only in the case of the first letter, which is enough to make them
    // unequal.
    Currency a, b, c;
    a.ID = b.ID = "credits";
    c.ID = "Credits";
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    a.Initialise(70);
    auto record = a.GenerateSaveData();
    EXPECT_EQ(record.CurrencyID(), "credits");
    EXPECT_EQ(record.Amount, 70);
    // An amount passed in replaces the current 70 in the record.
    EXPECT_EQ(a.GenerateSaveData(5).Amount, 5);
    EXPECT_TRUE(b.SaveDataBelongsToThis(record));
    EXPECT_FALSE(c.SaveDataBelongsToThis(record));
}

TEST(CurrencyAndAmount, AllocateAddsToTheSharedCurrency) {
    World world;
    auto credits = std::make_shared<Currency>();
    AmountEvents events(*credits);
    CurrencyAndAmount reward(credits, 120);
    reward.Allocate();
    EXPECT_EQ(credits->CurrentAmount(), 120);
    EXPECT_EQ(events.changes, (std::vector{120}));
    // The reward refers to the currency and does not own a balance: the second call adds 5 to the
    // 120 already there, giving 125.
    reward.SetAmount(5);
    reward.Allocate();
    EXPECT_EQ(credits->CurrentAmount(), 125);
}

TEST(GameSettingsConstants, StartingAmountIsTheFirstEntryOfTheSameAsset) {
    auto credits = std::make_shared<Currency>();
    auto gems = std::make_shared<Currency>();
    auto lookalike = std::make_shared<Currency>();  // same ID as the credits, another asset
    credits->ID = lookalike->ID = "credits";
    gems->ID = "gems";
    GameSettingsConstants settings;
    // Two entries for one currency: the first wins with 500, and they are not summed to 1400. A
    // currency without an entry gets 0.
    settings.startingCurrenciesAndAmounts = {{credits, 500}, {credits, 900}};
    EXPECT_EQ(settings.GetStartingCurrencyAmount(*credits), 500);
    EXPECT_EQ(settings.GetStartingCurrencyAmount(*gems), 0);
    EXPECT_EQ(settings.GetStartingCurrencyAmount(*lookalike), 0);
}
