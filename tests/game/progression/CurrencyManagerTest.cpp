/*
 * Follows currency amounts between the saved record, the currency objects, the wallet and its
 * on-screen counters. The fixture stores a record, builds the scene, attaches a probe counter and
 * runs frames until the wallet has restored the amounts, so tests that use it start with 300
 * credits and 40 gems. Changes to a listed currency reach the record whoever makes them, as long
 * as the wallet exists, but only changes made through the wallet refresh a counter.
 */
#include <gtest/gtest.h>

#include "ProgressionTestScene.h"

using namespace progressiontest;
using engine::LogType;
using engine::testing::World;
using Orvo::Game::CurrencyCounter;

namespace {

// Records what the wallet asks of a counter.
class CounterProbe : public CurrencyCounter {
public:
    // The overrides only record and do not call the base class, so the probe needs none of a real
    // counter's display objects.
    void Initialise() override { calls.push_back("Initialise"); }
    void UpdateCounterToCurrencyAmount(bool withTallyAnimation) override {
        calls.push_back(withTallyAnimation ? "Update animated" : "Update");
    }
    std::vector<std::string> calls;
};

// Gems come first here while the wallet lists credits first, so restoring by position would swap
// 40 and 300.
constexpr const char* kSavedAmounts =
    R"({"appVersion":"0.9.0","currencySaveData":[{"Amount":40,"currencyID":"gems"},)"
    R"({"Amount":300,"currencyID":"credits"}]})";

class Wallet : public ::testing::Test {
protected:
    void SetUp() override {
        ProgressionScene::StoreRecord(kSavedAmounts);
        scene.Build();
        // The probe has to be in place after Build but before the frames run, because the wallet
        // initialises its counters during those frames.
        probe = &engine::GameObject::Create("Counter").AddComponent<CounterProbe>();
        scene.wallet->currenciesAndGUIs[0].currencyGUI = probe;  // credits
        world.Frames(3);
    }

    Orvo::Game::CurrencyManager& TheWallet() { return *scene.wallet; }
    int Saved(const Currency& currency) { return scene.userData->GetCurrencyAmount(currency); }

    World world;
    // Declared after world, which it is constructed from, so the order of these two members
    // matters.
    ProgressionScene scene{world, {.wallet = true}};
    CounterProbe* probe = nullptr;
};

}  // namespace

// Not a fixture test: SetUp already runs past the frame in which the wallet is still waiting.
TEST(WalletStart, AmountsAreRestoredOnceTheRecordIsLoaded) {
    World world;
    ProgressionScene scene(world, {.wallet = true});
    ProgressionScene::StoreRecord(kSavedAmounts);
    scene.Build();
    world.Step();  // the wallet starts waiting; the record validates in this frame
    EXPECT_EQ(scene.credits->CurrentAmount(), 0);
    EXPECT_FALSE(scene.wallet->IsInitialised());
    world.Step();
    EXPECT_TRUE(scene.wallet->IsInitialised());
    EXPECT_EQ(scene.credits->CurrentAmount(), 300);  // matched by ID, not by position
    EXPECT_EQ(scene.gems->CurrentAmount(), 40);
}

TEST_F(Wallet, CountersAreInitialisedAndRefreshedAfterChangesMadeThroughTheWallet) {
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Initialise"});
    EXPECT_TRUE(TheWallet().SpendCurrencyAndUpdateCurrencyUI(*scene.credits, 100));
    // 300 less 100 leaves 200, so 201 is one too many. The refusal leaves the amount alone and
    // does not call the counter, which is why only two updates are recorded; adding 5 then gives
    // 205.
    EXPECT_FALSE(TheWallet().SpendCurrencyAndUpdateCurrencyUI(*scene.credits, 201));
    TheWallet().AddCurrencyAndUpdateCurrencyUI(*scene.credits, 5, false);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Initialise", "Update animated", "Update"}));
    EXPECT_EQ(scene.credits->CurrentAmount(), 205);
    EXPECT_EQ(Saved(*scene.credits), 205);
    TheWallet().AddCurrencyAndUpdateCurrencyUI(*scene.gems, 1, true);  // no counter: fine
    EXPECT_EQ(Saved(*scene.gems), 41);
}

TEST_F(Wallet, ForceSpendTakesAtMostWhatIsHeld) {
    TheWallet().ForceSpendCurrencyAndUpdateCurrencyUI(*scene.credits, 120, true);
    EXPECT_EQ(scene.credits->CurrentAmount(), 180);
    // Only 180 is left, so the spend stops at 0 and does not go negative. The counter is still
    // refreshed, unlike after a refused spend.
    TheWallet().ForceSpendCurrencyAndUpdateCurrencyUI(*scene.credits, 5000, false);
    EXPECT_EQ(scene.credits->CurrentAmount(), 0);
    EXPECT_EQ(Saved(*scene.credits), 0);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Initialise", "Update animated", "Update"}));
}

TEST_F(Wallet, ChangesMadeElsewhereReachTheRecordButNotTheCounter) {
    RaiseCounter changes(UserData::OnDataChanged);
    Orvo::Game::CurrencyAndAmount reward(scene.gems, 9);
    // The reward adds to the currency directly. The wallet still carries 40 + 9 = 49 to the
    // record, with a single change event.
    reward.Allocate();
    EXPECT_EQ(Saved(*scene.gems), 49);
    EXPECT_EQ(changes.count, 1);
    auto clone = scene.credits->Clone();  // a level's copy is never written back
    clone->Add(50);
    EXPECT_EQ(Saved(*scene.credits), 300);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Initialise"});
}

TEST_F(Wallet, UnlistedCurrencyIsAnErrorAndChangesNothing) {
    Currency shards;
    shards.ID = "shards";
    // Ten is enough to cover the spend, so it can only be refused because the currency is not
    // listed.
    shards.Initialise(10);
    EXPECT_FALSE(TheWallet().SpendCurrencyAndUpdateCurrencyUI(shards, 1));
    TheWallet().AddCurrencyAndUpdateCurrencyUI(shards, 1, true);
    TheWallet().ForceSpendCurrencyAndUpdateCurrencyUI(shards, 1, true);
    EXPECT_EQ(shards.CurrentAmount(), 10);
    EXPECT_EQ(world.CountLogs(LogType::Error, "'shards' is not in the wallet's list"), 3);
    // Each call takes one matching error, so the loop empties the log of all three.
    while (world.ExpectLog(LogType::Error, "shards")) {
    }
}

TEST_F(Wallet, DestroyedWalletNoLongerWritesBack) {
    engine::Destroy(&TheWallet().gameObject());
    world.Step();
    // The currency object outlives the wallet and still accepts the change, but the record stays
    // at 300 because nothing carries it over.
    scene.credits->Add(1);
    EXPECT_EQ(Saved(*scene.credits), 300);
}

TEST_F(Wallet, ReloadOfTheSaveRestoresTheReloadedAmounts) {
    ProgressionScene::StoreRecord(
        R"({"appVersion":"0.9.0","currencySaveData":[{"Amount":7,"currencyID":"gems"},)"
        R"({"Amount":-3,"currencyID":"credits"}]})");
    // Drops the calls from SetUp, so the single Initialise expected below has to come from the
    // reload.
    probe->calls.clear();
    SaveManager::Instance()->Load();
    world.Frames(2);
    EXPECT_EQ(scene.gems->CurrentAmount(), 7);
    EXPECT_EQ(scene.credits->CurrentAmount(), 0);  // clamped by the record's validation
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Initialise"});
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "\"credits\" was -3"));
}
