/*
 * Checks how a ranks library turns level progress into the current, previous and next rank, and
 * how ranks lead to titles, icons, colours and rewards. Each rank carries the progress at which it
 * is reached, and the tests build small libraries from such thresholds with MakeRank and
 * MakeRanks. Rewards are matched by object identity, not by equal contents. Colours and the
 * currency icon come from the library registered with the content manager, so the last test sets
 * one up.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "engine/testing/World.h"
#include "game/content/RanksLibrary.h"

using namespace contenttest;
using engine::testing::World;
using Orvo::Game::AbilityRankReward;
using Orvo::Game::CurrencyAndAmount;
using Orvo::Game::CurrencyRankReward;

namespace {

// Builds title and icon from the id, so a returned text tells which rank it came from. It leaves
// rankIndex alone, since that is set when a library takes the rank in.
std::shared_ptr<RankData> MakeRank(const std::string& id, int reachedAt,
                                   RankColour colour = RankColour::GOLD) {
    auto rank = std::make_shared<RankData>();
    rank->SetId(id);
    rank->title = id + " title";
    rank->rankIcon = id + " icon";
    rank->reachedAtLevel = reachedAt;
    rank->rankColour = colour;
    return rank;
}

std::shared_ptr<RanksLibrary> MakeRanks(std::vector<std::shared_ptr<RankData>> ranks) {
    auto library = std::make_shared<RanksLibrary>();
    library->SetContent(std::move(ranks));
    // Called by hand, and after SetContent, so that it finds the ranks in place.
    library->OnEnable();
    return library;
}

}  // namespace

TEST(RanksLibrary, CurrentRankIsTheHighestReachedEarlierWinningTies) {
    auto ranks =
        MakeRanks({MakeRank("r0", 0), MakeRank("r5", 5), MakeRank("r5b", 5), MakeRank("r12", 12)});
    struct Case {
        int progress;
        const char* current;
    };
    // The values lie on both sides of each threshold: 4 and 5, then 11 and 12. The rank r5b is
    // current in none of them, because r5 has the same threshold and comes first.
    for (const Case& c : {Case{0, "r0"}, Case{4, "r0"}, Case{5, "r5"}, Case{11, "r5"},
                          Case{12, "r12"}, Case{40, "r12"}}) {
        ASSERT_NE(ranks->CurrentRank(c.progress), nullptr) << c.progress;
        EXPECT_EQ(ranks->CurrentRank(c.progress)->Id(), c.current) << c.progress;
        EXPECT_EQ(ranks->CurrentRankID(c.progress), c.current) << c.progress;
    }
    EXPECT_EQ(ranks->RankTitle(6), "r5 title");
    EXPECT_EQ(ranks->CurrentRankSprite(6), "r5 icon");
}

TEST(RanksLibrary, NeighboursAndShareTowardsTheNextRank) {
    auto ranks = MakeRanks({MakeRank("r0", 0), MakeRank("r5", 5), MakeRank("r12", 12)});
    // Progress 8 lies between r5 and r12: (8 - 5) / (12 - 5) = 3 / 7.
    EXPECT_NEAR(ranks->PercentageTowardsNextRank(8), 3.0f / 7.0f, 1e-6);
    EXPECT_FLOAT_EQ(ranks->PercentageTowardsNextRank(0), 0.0f);
    EXPECT_EQ(ranks->PreviousRank(8)->Id(), "r0");
    // At 2 the current rank is r0, the first one, so nothing comes before it.
    EXPECT_EQ(ranks->PreviousRank(2), nullptr);
    EXPECT_EQ(ranks->PreviousRank(30)->Id(), "r5");  // just below the current rank
    EXPECT_EQ(ranks->GetNextRankIndex(8), 2);
    EXPECT_EQ(ranks->NextRankSprite(8), "r12 icon");
    // At the last rank the next rank is that rank itself: the bar is full.
    EXPECT_EQ(ranks->GetNextRankIndex(12), 2);
    // Both thresholds are 12 here, and the plain formula, 3 / 0, would not give the 1 expected.
    EXPECT_FLOAT_EQ(ranks->PercentageTowardsNextRank(15), 1.0f);
}

TEST(RanksLibrary, WithoutAReachedRankTheLastRankNamesTheRank) {
    auto ranks = MakeRanks({MakeRank("r3", 3), MakeRank("r6", 6)});
    // Progress 1 is below the first threshold. Only CurrentRank shows this with null; the id and
    // the title fall back to the last rank, so they cannot tell a caller whether a rank was
    // reached.
    EXPECT_EQ(ranks->CurrentRank(1), nullptr);
    EXPECT_EQ(ranks->CurrentRankID(1), "r6");
    EXPECT_EQ(ranks->RankTitle(1), "r6 title");
    EXPECT_EQ(ranks->PreviousRank(1), nullptr);
    EXPECT_EQ(ranks->GetNextRankIndex(1), 0);
    // Without any ranks there is no last rank to fall back on, and the id is empty.
    EXPECT_EQ(MakeRanks({})->CurrentRankID(3), "");
}

TEST(RanksLibrary, LoadingNumbersTheRanksByPosition) {
    auto ranks = MakeRanks({MakeRank("a", 0), MakeRank("b", 2)});
    EXPECT_EQ(ranks->Content()[0]->rankIndex, 0);
    EXPECT_EQ(ranks->Content()[1]->rankIndex, 1);
    // This rank never enters a library and keeps the -1 it started with.
    EXPECT_EQ(MakeRank("c", 0)->rankIndex, -1);
}

TEST(RanksLibrary, RewardsAreFoundByTheirVeryPowerOrRecord) {
    auto power = std::make_shared<TestPower>();
    power->SetId("throw");
    power->powerButtonSprite = "throw button";
    // Has the same id as power but is another object. Its lookup gives null, which proves that the
    // id plays no part in the match.
    auto twin = std::make_shared<TestPower>();
    twin->SetId("throw");
    auto ability = std::make_shared<AbilityRankReward>();
    ability->power = power;
    auto currency = std::make_shared<CurrencyRankReward>();
    currency->currencyAndAmount = CurrencyAndAmount(nullptr, 10);
    auto withAbility = MakeRank("b", 2);
    withAbility->reward = ability;
    auto withCurrency = MakeRank("c", 4);
    withCurrency->reward = currency;
    auto ranks = MakeRanks({MakeRank("a", 0), withAbility, withCurrency});

    EXPECT_EQ(ranks->GetRankDataForReward(static_cast<const BasePower*>(power.get())),
              withAbility.get());
    EXPECT_EQ(ranks->GetRankDataForReward(static_cast<const BasePower*>(twin.get())), nullptr);
    // The key is the address of the record inside the reward, so a copy with the same currency and
    // amount is not found.
    EXPECT_EQ(ranks->GetRankDataForReward(&currency->currencyAndAmount), withCurrency.get());
    CurrencyAndAmount lookalike(nullptr, 10);
    EXPECT_EQ(ranks->GetRankDataForReward(&lookalike), nullptr);
    // A bare nullptr would fit both pointer overloads and not compile, so the cast picks the one
    // for powers. Rank a has no reward and must not match the null.
    EXPECT_EQ(ranks->GetRankDataForReward(static_cast<const BasePower*>(nullptr)), nullptr);
    // Progress 3 lies between b at 2 and c at 4, so the reward is that of b.
    EXPECT_EQ(ranks->RankReward(3), ability.get());
    EXPECT_EQ(ability->Icon(), "throw button");
}

TEST(RankData, ColoursAndTheCurrencyIconComeFromTheContentManagersRanks) {
    World world;
    engine::Json json = engine::Json::parse(R"({"constants": {"gold": "#FFD700",
        "silver": "#C0C0C0", "bronze": "#CD7F32", "currencyRewardIcon": "coin"}, "content": []})");
    auto ranks = RanksLibrary::FromJson(engine::JsonReader(json, "RanksLibrary.json"));
    ASSERT_TRUE(ranks);
    // SpriteColour takes no library, so the colours must be registered first. The ranks made below
    // do not belong to this library's content.
    AddContentManager([&](ContentManager& m) { m.ranksLibrary = ranks; });
    const RanksConstants& c = ranks->Constants();
    EXPECT_EQ(MakeRank("g", 0, RankColour::GOLD)->SpriteColour(), c.gold);
    EXPECT_EQ(MakeRank("s", 0, RankColour::SILVER)->SpriteColour(), c.silver);
    EXPECT_EQ(MakeRank("b", 0, RankColour::BRONZE)->SpriteColour(), c.bronze);
    EXPECT_EQ(MakeRank("x", 0, static_cast<RankColour>(7))->SpriteColour(), c.bronze);
    EXPECT_EQ(CurrencyRankReward().Icon(), "coin");
}
