#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/scenes/Scenes.h"
#include "diagnostics/logging/StructuredLogger.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "framework/save/SaveManager.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentTestSupport.h"
#include "game/flow/GameManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/PartUnlockManager.h"
#include "game/progression/UserData.h"

using engine::testing::World;
using Orvo::Data::UserData;
using Orvo::Game::ContentManager;
using Orvo::Game::CurrencyManager;
using Orvo::Game::GameManager;

namespace {

// Loads the start scene on the built-in content and runs until the wallet holds the saved
// amounts. Returns the stored save document after a save.
std::string RunStartScene(const std::string& storedSave, int& sessionCount) {
    World world;
    if (!storedSave.empty()) engine::PlayerPrefs::SetString("SaveData", storedSave);
    Scenes::RegisterAll();
    world.LoadScene(Scenes::kStartScene);
    EXPECT_TRUE(world.FramesUntil([] {
        return CurrencyManager::Instance() && CurrencyManager::Instance()->IsInitialised();
    }));
    ContentManager& content = *ContentManager::Instance();
    EXPECT_FALSE(content.LoadFailed());
    UserData& record = *GameManager::Instance()->UserData();
    EXPECT_TRUE(record.IsDataLoaded());
    EXPECT_EQ(record.PowerSaveDataList()->size(), content.PowerLibrary()->Content().size());
    EXPECT_EQ(record.SaberInventory()->size(), 2u);
    EXPECT_EQ(record.EmptySaberInventoryCount(), 2);
    auto credits = content.CurrencyAssets()->Find("credits");
    EXPECT_EQ(credits->CurrentAmount(), 500);
    EXPECT_EQ(record.GetCurrencyAmount(*content.CurrencyAssets()->Find("gems")), 10);
    EXPECT_EQ(CurrencyManager::Instance()->CurrenciesAndGUIs().size(),
              content.CurrencyAssets()->All().size());
    EXPECT_TRUE(static_cast<bool>(Orvo::Libraries::PartData::unlockQuery));
    sessionCount = record.SessionCount();
    SaveManager::Instance()->Save();
    return engine::PlayerPrefs::GetString("SaveData");
}

}  // namespace

TEST(StartScene, CreatesThePlayerRecordAndLoadsItAgain) {
    contenttest::RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
    int sessions = 0;
    std::string first = RunStartScene("", sessions);
    EXPECT_EQ(sessions, 1);
    std::vector<std::string> records;
    engine::Json document = engine::Json::parse(first);
    for (auto& [uuid, record] : document.items())
        records.push_back(uuid);
    EXPECT_EQ(records, (std::vector<std::string>{"UserData", "BFZXPManager", "SaveMetaData"}));
    int sessionsAgain = 0;
    std::string second = RunStartScene(first, sessionsAgain);
    EXPECT_EQ(sessionsAgain, 1);  // within thirty minutes: the same session
    EXPECT_EQ(second, first);
}

TEST(StartScene, ErrorsWhileTheSceneIsBuiltReachTheRunsErrorLog) {
    contenttest::RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
    World world;
    const auto assets = world.dataPath() / "assets";
    std::filesystem::copy(engine::Resources::Root(), assets,
                          std::filesystem::copy_options::recursive);
    const auto currencies = assets / "Resources" / "Content" / "CurrencyAssets.json";
    engine::Json library = engine::Json::parse(std::ifstream(currencies));
    library["currencies"].push_back({{"ID", "shards"}, {"cap", "lots"}});
    std::ofstream(currencies) << library.dump();
    contenttest::ContentFolder folder(assets);

    Scenes::RegisterAll();
    world.LoadScene(Scenes::kStartScene);
    const std::string error = "CurrencyAssets.json: $.currencies[2].cap: expected an integer";
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, error));
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, error));  // the logger's copy
    while (world.ExpectLog(engine::LogType::Error, "\"shards\" is left out")) {
    }
    std::ifstream log(world.dataPath() / Brightforge::Logging::StructuredLogger::LogsDirectoryName /
                      Brightforge::Logging::StructuredLogger::AppInstanceID() / "Errors.log");
    std::string errors{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_NE(errors.find(error), std::string::npos) << errors;
}
