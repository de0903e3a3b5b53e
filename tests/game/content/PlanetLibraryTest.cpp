/*
 * Checks how a planet library numbers planets and levels along the road, the run of levels that
 * leaves out test planets, and how the functions in ext convert between the numberings. Most of
 * these tests use Road: planet A holds road levels 0 to 2, test planet T holds none, and planet B
 * holds 3 and 4. Three numberings are easy to confuse: the place in the whole planet list, the
 * planet index that does not count test planets, and the road level index. Later tests cover
 * single records and lookups that go through a registered content manager.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "engine/core/Application.h"
#include "engine/testing/World.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/GameSettingsLibrary.h"
#include "game/content/GiftLibrary.h"
#include "game/content/PlanetLibraryExtensions.h"

using namespace contenttest;
namespace ext = Orvo::Libraries::PlanetLibraryExtensions;
using engine::LogType;
using engine::testing::World;

namespace {

// Planets A (3 levels), T (test, 2 levels), B (2 levels).
struct Road {
    std::shared_ptr<PlanetData> a = MakePlanet("A", 3);
    std::shared_ptr<PlanetData> t = MakePlanet("T", 2, true);
    std::shared_ptr<PlanetData> b = MakePlanet("B", 2);
    // Must stay below the three planets: members are initialised in the order of their
    // declaration, and this one uses them all.
    std::shared_ptr<PlanetLibrary> library = MakePlanetLibrary({a, t, b});

    // Takes a level number that starts at 0 within the planet and is not checked here. The raw
    // pointer is valid while the planet keeps the level.
    PlanetLevelData* Level(const std::shared_ptr<PlanetData>& p, int i) const {
        return p->levelData[i].get();
    }
};

}  // namespace

TEST(PlanetLibrary, NumbersPlanetsAndLevelsAlongTheRoad) {
    Road road;
    EXPECT_EQ(road.a->PlanetIndex(), 0);
    // A test planet takes no number of its own and repeats that of the planet before it: A is 0, T
    // is 0, and B follows with 1.
    EXPECT_EQ(road.t->PlanetIndex(), 0);
    EXPECT_EQ(road.b->PlanetIndex(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(road.Level(road.a, i)->LevelIndex(), i);
    // Levels of a test planet are not on the road and carry -1.
    EXPECT_EQ(road.Level(road.t, 0)->LevelIndex(), -1);
    EXPECT_EQ(road.Level(road.t, 1)->LevelIndex(), -1);
    // The count goes on after A's three levels; T's two levels do not move it.
    EXPECT_EQ(road.Level(road.b, 0)->LevelIndex(), 3);
    EXPECT_EQ(road.Level(road.b, 1)->LevelIndex(), 4);
    EXPECT_EQ(road.Level(road.t, 1)->Planet(), road.t.get());

    const auto& road5 = road.library->AllLevelData();
    ASSERT_EQ(road5.size(), 5u);
    // Index 3 means B's first level in this list but T's first level in the list with test levels,
    // so an index is only useful together with its list.
    EXPECT_EQ(road5[3].get(), road.Level(road.b, 0));
    const auto& all = road.library->AllLevelDataInclTestLevels();
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[3].get(), road.Level(road.t, 0));  // planet order, test planet in place
}

TEST(PlanetLibrary, TestPlanetFirstGetsIndexMinusOne) {
    auto t = MakePlanet("T", 1, true);
    auto a = MakePlanet("A", 1);
    auto library = MakePlanetLibrary({t, a});
    // No counted planet comes before T, so it gets one less than the 0 that A receives next.
    EXPECT_EQ(t->PlanetIndex(), -1);
    EXPECT_EQ(a->PlanetIndex(), 0);
    EXPECT_EQ(a->levelData[0]->LevelIndex(), 0);
}

TEST(PlanetLibrary, LevelListsAreBuiltOnDemandWhenMissing) {
    auto library = std::make_shared<PlanetLibrary>();
    EXPECT_FALSE(library->LevelDataHasBeenInitialized());
    library->SetContent({MakePlanet("A", 2), MakePlanet("T", 1, true)});
    EXPECT_EQ(library->AllLevelData().size(), 2u);
    EXPECT_TRUE(library->LevelDataHasBeenInitialized());
    // The two lists are built separately: asking for the road levels leaves the list with test
    // levels unbuilt until its own getter is called.
    EXPECT_FALSE(library->LevelDataWithTestsHaveBeenInitialized());
    EXPECT_EQ(library->AllLevelDataInclTestLevels().size(), 3u);
}

TEST(PlanetLibraryExtensions, LevelArithmeticOverTheRoad) {
    World world;
    Road road;
    const PlanetLibrary& lib = *road.library;

    // Turns a road index into a place in the whole planet list. For 3, A's three levels are used
    // up and T has none on the road, so the answer is place 2, although B's PlanetIndex is 1.
    EXPECT_EQ(ext::GetPlanetIndexFromAllLevelIndex(lib, 0), 0);
    EXPECT_EQ(ext::GetPlanetIndexFromAllLevelIndex(lib, 2), 0);
    EXPECT_EQ(ext::GetPlanetIndexFromAllLevelIndex(lib, 3), 2);  // B's place in the whole list
    EXPECT_EQ(ext::GetPlanetIndexFromAllLevelIndex(lib, 4), 2);
    EXPECT_EQ(ext::GetPlanetFromAllLevelsIndex(lib, 3), road.b.get());

    // The level number starts again on each planet: road levels 3 and 4 are B's levels 0 and 1.
    const int planetLevel[] = {0, 1, 2, 0, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ext::GetPlanetLevelIndexFromCumulativeLevelIndex(lib, i), planetLevel[i]) << i;
    // The pair holds the planet's place in the whole list, then the level within it.
    // CumulativeLevelIndexFromPlanetLevelIndex goes the other way: for 2 and 1 it adds A's 3
    // levels and 1 to get 4.
    EXPECT_EQ(ext::GetPlanetLevelIndexFromProgress(lib, 4), (engine::Vector2Int{2, 1}));

    EXPECT_EQ(ext::CumulativeLevelIndexFromPlanetLevelIndex(lib, 0, 2), 2);
    EXPECT_EQ(ext::CumulativeLevelIndexFromPlanetLevelIndex(lib, 2, 1), 4);  // T adds nothing

    // The answer is a road index: A's three levels end at 2, and B's two more end at 4.
    EXPECT_EQ(ext::GetPlanetFinalLevelIndex(lib, road.a.get()), 2);
    EXPECT_EQ(ext::GetPlanetFinalLevelIndex(lib, road.b.get()), 4);

    EXPECT_EQ(ext::GetCumalativeLevelIndex(lib, road.b.get(), 1), 4);
    // A test planet, a planet from outside the library and a negative level all give -1 without a
    // log entry, which the empty log at the end of this test relies on.
    EXPECT_EQ(ext::GetCumalativeLevelIndex(lib, road.t.get(), 0), -1);
    auto stranger = MakePlanet("S", 1);
    EXPECT_EQ(ext::GetCumalativeLevelIndex(lib, stranger.get(), 0), -1);
    EXPECT_EQ(ext::GetCumalativeLevelIndex(lib, road.a.get(), -1), -1);

    EXPECT_TRUE(ext::IsFinalLevelIndex(lib, 4));
    EXPECT_FALSE(ext::IsFinalLevelIndex(lib, 3));
    EXPECT_TRUE(ext::IsFinalLevel(lib, road.Level(road.b, 1)));
    EXPECT_FALSE(ext::IsFinalLevel(lib, road.Level(road.a, 0)));

    EXPECT_EQ(ext::GetPlanetLevelData(lib, 3), road.Level(road.b, 0));
    // Level lookups past either end give null silently, unlike the planet lookups in the next
    // test, which log an error.
    EXPECT_EQ(ext::GetPlanetLevelData(lib, 5), nullptr);  // the number of levels
    EXPECT_EQ(ext::GetPlanetLevelData(lib, -1), nullptr);
    // The string_view selects the lookup by level id. It searches test levels too and respects
    // case.
    EXPECT_EQ(ext::GetPlanetLevelData(lib, std::string_view("T_2")), road.Level(road.t, 1));
    EXPECT_EQ(ext::GetPlanetLevelData(lib, std::string_view("t_2")), nullptr);

    // The flag removes test planets before counting, so place 1 is T when it is off and B when it
    // is on.
    EXPECT_EQ(ext::GetPlanetAtIndex(lib, 1, false), road.t.get());
    EXPECT_EQ(ext::GetPlanetAtIndex(lib, 1, true), road.b.get());
    EXPECT_EQ(ext::GetAllPlanets(lib, true),
              (std::vector<PlanetData*>{road.a.get(), road.b.get()}));
    EXPECT_EQ(ext::GetAllPlanets(lib, false).size(), 3u);

    // B is the second planet when T is not counted, and this is its second level, hence p2_l2.
    EXPECT_EQ(ext::GetPlanetLevelIndexText(lib, *road.Level(road.b, 1), "p{0}_l{1}"), "p2_l2");
    EXPECT_EQ(world.Logs().size(), 0u);
}

TEST(PlanetLibraryExtensions, OutOfRangeLookupsLogTheirErrors) {
    World world;
    Road road;
    const PlanetLibrary& lib = *road.library;
    // The road has five levels, 0 to 4, so 5 is the first index past its end.
    EXPECT_EQ(ext::GetPlanetIndexFromAllLevelIndex(lib, 5), -1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Level is out of scope"));
    EXPECT_EQ(ext::GetPlanetFromAllLevelsIndex(lib, 5), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Level is out of scope"));
    EXPECT_EQ(ext::GetPlanetLevelIndexFromCumulativeLevelIndex(lib, 5), -1);
    EXPECT_TRUE(world.ExpectLog(
        LogType::Error, "Cumalative index 5 didn't have a correspnding planet level index"));
    // T is in the library but has no level on the road, so it is reported as if it were unknown.
    EXPECT_EQ(ext::GetPlanetFinalLevelIndex(lib, road.t.get()), -1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "This planetdata doesn't exist in the contents of this library or "
                                "this method is broken"));
    // Without T only places 0 and 1 are left. With T counted, place 2 would be B.
    EXPECT_EQ(ext::GetPlanetAtIndex(lib, 2, true), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Fail"));

    // Too high an index within a planet is reported in development builds only.
    EXPECT_EQ(ext::GetCumalativeLevelIndex(lib, road.a.get(), 3), -1);
    // The five failed lookups above logged one error each; the call just before this added none,
    // because the development flag is still off.
    EXPECT_EQ(world.Logs().size(), 5u);
    engine::Application::SetDevelopmentBuild(true);
    EXPECT_EQ(ext::GetCumalativeLevelIndex(lib, road.a.get(), 3), -1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Level index 3 too high for planet A"));
}

TEST(PlanetLevelData, DestructionRequirementHasNoTolerance) {
    PlanetLevelData level;
    // The default requirement is 1.0, so 0.999 fails while a value equal to the requirement
    // passes.
    EXPECT_FALSE(level.DestructionMeetsRequirement(0.999f));
    EXPECT_TRUE(level.DestructionMeetsRequirement(1.0f));
    EXPECT_FLOAT_EQ(level.DestructionPercent(), 1.0f);
}

TEST(PlanetData, ModifiersAreTheSingleFlagsAscending) {
    PlanetData planet;
    // Written with Gas first to show that the order of the list comes from the flags: a mask keeps
    // no order of its own.
    planet.levelModifiers = LevelModifiers::Gas | LevelModifiers::Fog;
    EXPECT_EQ(planet.GetModifiers(), (std::vector{LevelModifiers::Fog, LevelModifiers::Gas}));
    planet.levelModifiers = LevelModifiers::None;
    EXPECT_TRUE(planet.GetModifiers().empty());
    // With false as the second argument None is listed too, ahead of the set flag. GetModifiers
    // leaves it out, so a mask of None gives an empty list above.
    EXPECT_EQ(EnumHelper<LevelModifiers>::MaskToList(LevelModifiers::Ice, false),
              (std::vector{LevelModifiers::None, LevelModifiers::Ice}));
}

TEST(PlanetLibrary, ModifierSpritesAndDifficultyNamesComeFromTheConstants) {
    World world;
    engine::Json json = engine::Json::parse(R"({"constants": {"buildlevelId": "Workshop",
        "fogModifierSprite": "fog", "gasModifierSprite": "gas", "hardDifficultyName": "Hard"},
        "content": []})");
    auto library = PlanetLibrary::FromJson(engine::JsonReader(json, "PlanetLibrary.json"));
    ASSERT_TRUE(library);
    EXPECT_EQ(library->Constants().buildlevelId, "Workshop");
    // The JSON does not mention this range, so the default of 1 to 5 shows through.
    EXPECT_EQ(library->Constants().starAwardRange, (engine::Vector2Int{1, 5}));
    EXPECT_EQ(library->GetLevelModifierSprite(LevelModifiers::Fog), "fog");
    EXPECT_EQ(library->GetLevelModifierSprite(LevelModifiers::Gas), "gas");
    EXPECT_EQ(library->GetLevelDifficultyName(LevelDifficulty::Hard), "Hard");
    EXPECT_EQ(library->GetLevelDifficultyName(static_cast<LevelDifficulty>(9)), "");

    // None and a combination of two flags both give an empty name; only the development flag
    // decides whether that is logged.
    EXPECT_EQ(library->GetLevelModifierSprite(LevelModifiers::None), "");
    EXPECT_EQ(world.Logs().size(), 0u);  // reported in development builds only
    engine::Application::SetDevelopmentBuild(true);
    EXPECT_EQ(library->GetLevelModifierSprite(LevelModifiers::Fog | LevelModifiers::Gas), "");
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Level Modifier is none or empty, returning null"));
}

TEST(PlanetLevelData, OrdersAreLookedUpInTheContentManagersLibrary) {
    World world;
    auto orders = std::make_shared<CustomerRequestLibrary>();
    auto order = std::make_shared<CustomerRequestData>();
    order->SetId("order_1");
    orders->SetContent({order});
    // TryGetOrder takes no library argument, so the order library must be registered here before a
    // lookup can succeed.
    AddContentManager([&](ContentManager& m) { m.customerLibrary = orders; });

    PlanetLevelData level;
    CustomerRequestData* found = nullptr;
    level.orderId = "order_1";
    EXPECT_FALSE(level.TryGetOrder(found));  // hasOrder off, whatever orderId holds
    EXPECT_EQ(found, nullptr);
    level.hasOrder = true;
    EXPECT_TRUE(level.TryGetOrder(found));
    EXPECT_EQ(found, order.get());
    level.orderId = "order_2";
    EXPECT_FALSE(level.TryGetOrder(found));
    // The failed lookup replaces the pointer left by the earlier success with null, so a caller
    // cannot go on with the previous order.
    EXPECT_EQ(found, nullptr);

    AbstractGiftBase* gift = nullptr;
    EXPECT_FALSE(level.TryGetGift(gift));
    // Setting the pointer is enough for a gift; there is no separate switch to turn on as there is
    // for an order.
    level.gift = std::make_shared<Orvo::Game::CurrencyGift>();
    EXPECT_TRUE(level.HasGift());
    EXPECT_TRUE(level.TryGetGift(gift));
    EXPECT_EQ(gift, level.gift.get());
}

TEST(GameSettingsLibrary, RateAppLevelProgressCountsRoadLevelsBeforeThePlanet) {
    World world;
    Road road;
    engine::Json json = engine::Json::parse(
        R"({"constants": {"rateAppPlanetLevelIndex": [2, 1], "fallbackScene": "Fallback"}})");
    std::shared_ptr<GameSettingsLibrary> settings =
        GameSettingsLibrary::FromJson(engine::JsonReader(json, "GameSettingsLibrary.json"));
    ASSERT_TRUE(settings);
    AddContentManager([&](ContentManager& m) { m.planetLibrary = road.library; });
    // The setting [2, 1] means place 2 in the whole planet list and level 1 on that planet: 3 road
    // levels on A, none on T, plus 1 gives 4.
    EXPECT_EQ(settings->RateAppLevelProgress(), 4);
}
