#include <gtest/gtest.h>

#include "assets/scenes/Scenes.h"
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
