// bench-deps: game_progression engine_testing GTest::gtest
#include <benchmark/benchmark.h>

#include "engine/core/Guid.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveMetaData.h"
#include "game/progression/UserData.h"

namespace {

// A player record well into the game: a full inventory of long sabers, every list filled.
std::string FullRecord() {
    using engine::Json;
    // Numbered names: ids("part_", 3) gives part_0, part_1 and part_2.
    auto ids = [](const std::string& prefix, int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(prefix + std::to_string(i));
        return list;
    };
    Json sabers = Json::array();
    // Every fourth slot is null, as an empty slot: 3, 7 and 11, leaving nine sabers of five parts
    // each.
    for (int i = 0; i < 12; ++i)
        sabers.push_back(i % 4 == 3 ? Json(nullptr)
                                    : Json{{"guid", engine::Guid::NewGuid().ToString()},
                                           {"partIDs", ids("part_", 5)}});
    Json powers = Json::array();
    for (int i = 0; i < 6; ++i)
        powers.push_back(
            {{"id", "power_" + std::to_string(i)}, {"charges", i}, {"unlocked", true}});
    Json currencies = Json::array();
    // Each inner list of name and value pairs becomes a JSON object, not an array.
    for (const char* id : {"credits", "gems", "shards"})
        currencies.push_back({{"Amount", 123456}, {"currencyID", id}});
    Json ranks = Json::array();
    for (int i = 0; i < 20; ++i)
        ranks.push_back(i);
    Json record = {{"appVersion", "0.9.0"},
                   {"lastLogin", "2025-03-13T00:00:00+00:00"},
                   {"lastActivity", "2025-03-14T15:09:26.1234567+00:00"},
                   {"sessionCount", 240},
                   {"claimedGifts", ids("planet_level_", 60)},
                   {"rejectedGifts", ids("planet_level_", 15)},
                   {"levelProgress", 75},
                   {"completeOrders", ids("order_", 25)},
                   {"rejectedOrders", ids("order_", 10)},
                   {"unlockedPartIDs", ids("part_", 80)},
                   {"bonusUnlockProgress", 3.75},
                   {"saberInventory", sabers},
                   {"powerSaveDataList", powers},
                   {"tutorialProgress", 7},
                   {"claimedRankDataIndices", ranks},
                   {"currencySaveData", currencies}};
    // The record is dumped to text first and stored as a string inside the outer object, so its
    // quotes are escaped and a reader has to parse twice. Passing the object itself would change
    // the format.
    return Json{{"UserData", record.dump()}}.dump();
}

// Times saving and loading together, starting from the full record.
void BM_PlayerRecordSaveThenLoad(benchmark::State& state) {
    engine::testing::World world;
    // The record is stored before the scene is built, so it is already there when the components
    // start up.
    engine::PlayerPrefs::SetString("SaveData", FullRecord());
    SaveManager* manager = nullptr;
    world.Build([&] {
        auto& go = engine::GameObject::Create("SaveManager");
        // Kept so that the loop can call the component directly; the world keeps its object alive.
        manager = &go.AddComponent<SaveManager>();
        go.AddComponent<SaveMetaData>();
        engine::GameObject::Create("GameManager").AddComponent<Orvo::Data::UserData>();
    });
    for (auto _ : state) {
        // Saving comes first, so each load reads what the same iteration has just written.
        manager->Save();
        manager->Load();
    }
    // Measured after the loop, so this is the size of the document as last saved, not of the text
    // put in at the start. A far smaller number than expected shows that the record was lost on
    // the way.
    state.counters["bytes"] =
        static_cast<double>(engine::PlayerPrefs::GetString("SaveData").size());
}
BENCHMARK(BM_PlayerRecordSaveThenLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
