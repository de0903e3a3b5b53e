/*
 * Loads the shipped assets through a ContentManager and checks them against each other, so that a
 * data mistake which still parses is caught. The fixture sets up the manager before each test and
 * hands out its libraries, which the tests only read. Many checks cross library borders: levels
 * against gifts and orders, gifts against parts, ranks against powers, and progress figures
 * against the number of levels on the road. Failure messages mostly carry an id that leads to the
 * entry in the assets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ContentTestSupport.h"
#include "engine/testing/World.h"
#include "game/content/GiftLibrary.h"
#include "game/content/LanguageLibrary.h"
#include "game/content/PlanetLibraryExtensions.h"

// The content shipped in assets/ obeys the rules the game relies on. The power kinds are
// stood in for: only the shared power fields are checked here.

using namespace contenttest;
using engine::testing::World;
using Orvo::Game::AbilityRankReward;
using Orvo::Game::CurrencyGift;
using Orvo::Game::SaberPartGift;

namespace {

// The world is the first member, so it exists before SetUp runs and is destroyed after the library
// pointers have been released.
class BuiltInContent : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the manager is added: a power whose kind is not registered is left
        // out of its library with an error.
        RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
        manager = &engine::GameObject::Create("Content").AddComponent<ContentManager>();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests and helpers
        // can use the libraries without checking again.
        ASSERT_FALSE(manager->LoadFailed());
        gifts = engine::Resources::Load<GiftLibrary>(ContentPath<GiftLibrary>());
        languages = engine::Resources::Load<LanguageLibrary>(ContentPath<LanguageLibrary>());
        ASSERT_TRUE(gifts && languages);
    }

    PartsLibrary& Parts() { return *manager->PartsLibrary(); }
    PlanetLibrary& Planets() { return *manager->PlanetLibrary(); }
    // The upper limit for progress figures in the tests below. Three planets of five levels would
    // give 15.
    int RoadLevels() { return static_cast<int>(Planets().AllLevelData().size()); }

    World world;  // any error logged while loading fails the test
    // A plain pointer, since the component belongs to the game object created in SetUp.
    ContentManager* manager = nullptr;
    std::shared_ptr<GiftLibrary> gifts;
    std::shared_ptr<LanguageLibrary> languages;
};

// Takes lists of shared or raw pointers alike, since the items are used only through the arrow. A
// repeated id makes insert report false. An empty list fails too, otherwise a library that had
// lost its content would pass.
template <typename List>
void ExpectUniqueIds(const List& items, const char* what) {
    std::set<std::string> seen;
    for (const auto& item : items)
        EXPECT_TRUE(seen.insert(item->Id()).second) << what << " id used twice: " << item->Id();
    EXPECT_FALSE(items.empty()) << what;
}

// Joins the five lists so that ids are compared across kinds: a grip and a pommel with the same id
// must fail. The pointers are borrowed and last only as long as the library holds its parts.
std::vector<PartData*> AllParts(const PartsLibrary& parts) {
    std::vector<PartData*> all;
    auto add = [&](const auto& list) {
        for (const auto& part : list)
            all.push_back(part.get());
    };
    add(parts.Pommels());
    add(parts.Grips());
    add(parts.Switches());
    add(parts.Crystals());
    add(parts.Emitters());
    return all;
}

}  // namespace

TEST_F(BuiltInContent, IdsAreUniqueInEveryLibrary) {
    ExpectUniqueIds(Planets().Content(), "planet");
    ExpectUniqueIds(Planets().AllLevelDataInclTestLevels(), "level");
    ExpectUniqueIds(AllParts(Parts()), "part");
    ExpectUniqueIds(manager->RanksLibrary()->Content(), "rank");
    ExpectUniqueIds(manager->CustomerLibrary()->Content(), "order");
    ExpectUniqueIds(manager->PowerLibrary()->Content(), "power");
    ExpectUniqueIds(gifts->Gifts(), "gift");
    ExpectUniqueIds(languages->Content(), "language");
    // Currencies have an ID field instead of an Id() method, so ExpectUniqueIds does not fit. A
    // repeated ID leaves the set smaller than the list.
    std::set<std::string> currencyIds;
    for (const auto& currency : manager->CurrencyAssets()->All())
        currencyIds.insert(currency->ID);
    EXPECT_EQ(currencyIds.size(), manager->CurrencyAssets()->All().size());
}

TEST_F(BuiltInContent, PlanetsMakeARoadOfFiveLevelsEachAndATestPlanet) {
    // With true the test planets are left out. The same call with false must return more below, so
    // at least one test planet has to exist.
    auto road = PlanetLibraryExtensions::GetAllPlanets(Planets(), true);
    EXPECT_GE(road.size(), 3u);
    for (const PlanetData* planet : road) {
        EXPECT_EQ(planet->LevelData().size(), 5u) << planet->Id();
        EXPECT_FALSE(planet->PlanetTemplate().empty()) << planet->Id();
        EXPECT_FALSE(planet->GetModifiers().empty()) << planet->Id();
    }
    EXPECT_GT(PlanetLibraryExtensions::GetAllPlanets(Planets(), false).size(), road.size());
    for (const auto& level : Planets().AllLevelDataInclTestLevels())
        EXPECT_FALSE(level->SceneName().empty()) << level->Id();
    EXPECT_FALSE(Planets().Constants().buildlevelId.empty());
    // The modifiers are flags that can be combined, so each is asked for its sprite on its own.
    for (auto modifier :
         {LevelModifiers::Fog, LevelModifiers::Ice, LevelModifiers::Fire, LevelModifiers::Gas})
        EXPECT_FALSE(Planets().GetLevelModifierSprite(modifier).empty());
}

TEST_F(BuiltInContent, EveryKindOffersEveryWayOfUnlockingAndAnOwnedPart) {
    EXPECT_EQ(Parts().Constants().BuildOrder().size(), 5u);
    std::set<PartType> inBuildOrder(Parts().Constants().BuildOrder().begin(),
                                    Parts().Constants().BuildOrder().end());
    EXPECT_EQ(inBuildOrder.size(), 5u);  // every kind, once

    std::map<PartType, std::set<UnlockType>> unlocks;
    std::map<PartType, std::set<Rarity>> rarities;
    for (const PartData* part : Parts().PartData()) {
        unlocks[part->Type()].insert(part->UnlockType());
        rarities[part->Type()].insert(part->Rarity());
        EXPECT_FALSE(part->PartTemplate().empty()) << part->Id();
        if (part->CurrencyUnlockType()) {
            EXPECT_TRUE(part->UnlockCurrency()) << part->Id();
            EXPECT_GT(part->UnlockCurrencyCost(), 0) << part->Id();
        }
        // With 15 levels on the road, the allowed values run from 1 to 14.
        if (part->GivenUnlockType()) {
            EXPECT_GE(part->RequiredLevelProgress(), 1) << part->Id();
            EXPECT_LT(part->RequiredLevelProgress(), RoadLevels()) << part->Id();
        }
    }
    const std::set<UnlockType> everyWay = {UnlockType::DEFAULT, UnlockType::ADS,
                                           UnlockType::CURRENCY, UnlockType::GIFTED,
                                           UnlockType::GIVEN};
    for (PartType type : inBuildOrder) {
        // The sets must match exactly, so a kind that lacks one way fails, and so does one with a
        // way not listed above. A kind without parts gets an empty set from the map and fails as
        // well.
        EXPECT_EQ(unlocks[type], everyWay) << static_cast<int>(type);
        EXPECT_GE(rarities[type].size(), 3u) << static_cast<int>(type);
    }
    EXPECT_EQ(Parts().GetRandomSaber().size(), 5u);  // a new player can field a whole saber
    EXPECT_TRUE(std::any_of(Parts().Crystals().begin(), Parts().Crystals().end(),
                            [](const auto& c) { return c->IsStarterCrystal() && c->Unlocked(); }));
}

TEST_F(BuiltInContent, GiftsAndOrdersOfLevelsResolve) {
    std::map<const AbstractGiftBase*, int> placements;
    for (const auto& level : Planets().AllLevelDataInclTestLevels()) {
        // Counting by address works because a level's gift and the entry in the gift library are
        // the same object.
        if (level->HasGift()) ++placements[level->gift.get()];
        CustomerRequestData* order = nullptr;
        // The lookup must succeed exactly for the levels that claim an order, so an order id that
        // finds nothing fails here.
        EXPECT_EQ(level->TryGetOrder(order), level->HasOrder()) << level->Id();
    }
    std::set<std::string> giftedParts;
    for (const auto& gift : gifts->Gifts()) {
        // A gift found on no level reads as 0 from the map, so both an unplaced gift and one
        // placed twice fail.
        EXPECT_EQ(placements[gift.get()], 1) << gift->Id() << " is offered on one level";
        EXPECT_FALSE(gift->GiftTemplate().empty()) << gift->Id();
        if (auto* partGift = dynamic_cast<const SaberPartGift*>(gift.get())) {
            const PartData* part = Parts().FindPart(partGift->partID);
            ASSERT_NE(part, nullptr) << gift->Id();
            EXPECT_TRUE(part->GiftedUnlockType()) << gift->Id();
            giftedParts.insert(part->Id());
        } else {
            // The cast is to a reference, so a gift of a third kind throws std::bad_cast instead
            // of slipping through unchecked.
            const auto& reward = dynamic_cast<const CurrencyGift&>(*gift).currencyAndAmount;
            EXPECT_GT(reward.amount, 0) << gift->Id();
        }
    }
    // The reverse of the check above: there each gift had to lead to a gifted part, here each
    // gifted part must have been reached by a gift, or the player could not get it.
    for (const PartData* part : Parts().PartData()) {
        if (!part->GiftedUnlockType()) continue;
        EXPECT_EQ(giftedParts.count(part->Id()), 1u) << part->Id() << " has a gift";
    }
}

TEST_F(BuiltInContent, OrdersNameIncludedPartsAndAnswerEveryAccuracy) {
    for (const auto& order : manager->CustomerLibrary()->Content()) {
        for (const std::string& id : order->partsOverride) {
            const PartData* part = Parts().FindPart(id);
            ASSERT_NE(part, nullptr) << order->Id();
            EXPECT_FALSE(part->NotIncludedUnlockType()) << order->Id() << ": " << id;
        }
        // Both ends and the quarter points are tried, so a dialogue range that stops short of 0 or
        // 1 shows up.
        for (float accuracy : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            EXPECT_FALSE(order->GetBuildDialogue(accuracy).empty()) << order->Id() << accuracy;
        EXPECT_LE(order->MinReward(), order->MaxReward()) << order->Id();
        EXPECT_FALSE(order->BonusLevelName().empty()) << order->Id();
        EXPECT_FALSE(order->OrderDialogue().empty()) << order->Id();
        // One part for each of the five kinds in the build order.
        EXPECT_EQ(order->GetRequest().size(), 5u) << order->Id();
    }
    EXPECT_GE(manager->CustomerLibrary()->Content().size(), 3u);
}

TEST_F(BuiltInContent, RanksRiseFromTheStartAndEachLaterRankRewards) {
    const auto& ranks = manager->RanksLibrary()->Content();
    ASSERT_GE(ranks.size(), 3u);
    EXPECT_EQ(ranks.front()->reachedAtLevel, 0);
    // Starts at 1 because the first rank holds from level 0 and may come without a reward. The
    // rise must be strict: two ranks reached at the same level fail.
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        EXPECT_GT(ranks[i]->reachedAtLevel, ranks[i - 1]->reachedAtLevel) << ranks[i]->Id();
        EXPECT_TRUE(ranks[i]->reward) << ranks[i]->Id();
        EXPECT_EQ(ranks[i]->rankIndex, static_cast<int>(i));
    }
    EXPECT_LT(ranks.back()->reachedAtLevel, RoadLevels());  // the last rank can be reached
    for (const auto& rank : ranks) {
        // Gives null both for a rank without a reward and for a reward of another kind, so the
        // next line skips either.
        auto* ability = dynamic_cast<const AbilityRankReward*>(rank->reward.get());
        if (!ability) continue;
        EXPECT_FALSE(ability->power->StartingUnlockState()) << rank->Id() << " unlocks a power";
        // Looking up the power must lead back to this very rank, so two ranks that reward the same
        // power cannot both pass.
        EXPECT_EQ(manager->RanksLibrary()->GetRankDataForReward(
                      static_cast<const BasePower*>(ability->power.get())),
                  rank.get());
    }
}

TEST_F(BuiltInContent, CurrenciesPowersSettingsAndLanguagesFitTogether) {
    const auto& currencies = manager->CurrencyAssets()->All();
    EXPECT_GE(currencies.size(), 2u);
    const GameSettingsConstants& settings = manager->GameSettingsLibrary()->Constants();
    for (const auto& currency : currencies) {
        EXPECT_GT(currency->cap, 0) << currency->ID;
        // Adding a currency to the assets therefore also means giving it a starting amount in the
        // settings.
        EXPECT_GT(settings.GetStartingCurrencyAmount(*currency), 0) << currency->ID;
        EXPECT_FALSE(currency->icon.empty()) << currency->ID;
    }
    for (const auto& multiplier : settings.SliceGameCurrencyEarningsMultipliers())
        EXPECT_GE(multiplier.Multiplier(), 1.0f);
    EXPECT_LE(settings.MinSaberDamage(), settings.MaxSaberDamage());
    EXPECT_GT(settings.StartingInventorySlots(), 0);
    EXPECT_FALSE(settings.FallbackScene().empty());
    EXPECT_LT(manager->GameSettingsLibrary()->RateAppLevelProgress(), RoadLevels());

    const PowerLibrary& powers = *manager->PowerLibrary();
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(powers.FindItemById(powers.Constants().DefaultPowerId()), nullptr);
    EXPECT_TRUE(powers.FindItemById(powers.Constants().DefaultPowerId())->StartingUnlockState());
    for (const auto& power : powers.Content()) {
        EXPECT_FALSE(power->Name().empty()) << power->Id();
        EXPECT_FALSE(power->PowerButtonSprite().empty()) << power->Id();
    }

    // Two entries can have different ids and still claim the same language, so the codes are
    // compared separately from the ids.
    std::set<LanguageCode> codes;
    for (const auto& language : languages->Content()) {
        EXPECT_TRUE(codes.insert(language->languageCode).second) << language->Id();
        EXPECT_FALSE(language->Icon().empty()) << language->Id();
    }
}
