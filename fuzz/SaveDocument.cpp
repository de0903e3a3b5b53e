// fuzz-deps: framework_save game_content engine_testing GTest::gtest
// fuzz-seeds: fuzz/seeds/save/*
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/config/Settings.h"
#include "engine/core/DateTimeJson.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "framework/save/SPrefs.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveMetaData.h"
#include "game/content/Currency.h"
#include "game/content/PowerSaveData.h"
#include "game/content/SaberSaveData.h"

namespace {

// The gap between the values means a stored number such as 3 matches no named state.
enum class Progress { None = 0, Done = 5 };

// Members of every saved kind, named as the player record names them.
struct UserData : SaveableBehaviour {
    std::string appVersion = "1.0";
    int sessionCount = 1;
    engine::DateTime lastActivity;
    float bonusUnlockProgress = 0;
    double ratio = 0.5;
    bool enableSFX = true;
    Progress tutorialProgress = Progress::None;
    // The optional lists can be absent as well as empty, which a plain vector such as
    // claimedRankDataIndices cannot express.
    std::optional<std::vector<std::string>> unlockedPartIDs;
    std::optional<std::vector<std::shared_ptr<Orvo::Game::Saber::SaberSaveData>>> saberInventory;
    std::optional<std::vector<Orvo::Game::Saber::PowerSaveData>> powerSaveDataList;
    std::optional<std::vector<Orvo::Game::Saber::CurrencySaveData>> currencySaveData;
    std::vector<int> claimedRankDataIndices;

    // Ties each saved name to its member. A member added above takes part in saving only once it
    // is listed here too.
    void DescribeSaved(SaveMembers& m) override {
        m.Field("appVersion", appVersion);
        m.Field("sessionCount", sessionCount);
        m.Field("lastActivity", lastActivity);
        m.Field("bonusUnlockProgress", bonusUnlockProgress);
        m.Field("ratio", ratio);
        m.Field("enableSFX", enableSFX);
        m.Field("tutorialProgress", tutorialProgress);
        m.Field("unlockedPartIDs", unlockedPartIDs);
        m.Field("saberInventory", saberInventory);
        m.Field("powerSaveDataList", powerSaveDataList);
        m.Field("currencySaveData", currencySaveData);
        m.Field("claimedRankDataIndices", claimedRankDataIndices);
    }
    // Gives a fresh object holding the default values above, so code that knows only the base
    // class can make another of this class.
    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override {
        return std::make_unique<UserData>();
    }
};

// Holds the one world and save manager that all inputs share. Both members are initialised before
// the constructor body runs, so `world` is ready for Build and the null default of `manager`
// cannot overwrite the pointer stored there.
struct Harness {
    Harness() {
        // Comes before the objects are built, so any setting read while they are set up is taken
        // from this file.
        engine::Settings::SetFile(std::filesystem::path(BF_SOURCE_DIR) / "assets" /
                                  "settings.json");
        world.Build([this] {
            auto& go = engine::GameObject::Create("SaveManager");
            manager = &go.AddComponent<SaveManager>();
            go.AddComponent<SaveMetaData>();
            engine::GameObject::Create("Game").AddComponent<UserData>();
        });
    }

    // The text as the stored save of each store kind: loaded, then saved again.
    void Run(std::string_view text) {
        // The raw input is planted under the save key first, so that Load meets it as if it were
        // an earlier save. The store kind is also set before Load, as it selects where the manager
        // looks.
        engine::PlayerPrefs::SetString(SaveManager::SAVE_KEY, text);
        manager->saveType = SaveManager::SaveType::PreferenceStore;
        manager->Load();
        // Runs whatever came of the load, so saving is also tested after input that could not be
        // read.
        manager->Save();
        // The second round plants the text anew in the other store, using the same manager.
        SPrefs::SetString(SaveManager::SAVE_KEY, text);
        manager->saveType = SaveManager::SaveType::SPrefs;
        manager->Load();
        manager->Save();
        // Searching from position 0 makes rfind a prefix test. Files with this prefix are deleted
        // after each input, so they do not pile up in the data folder during a long run.
        for (const auto& file : std::filesystem::directory_iterator(world.dataPath()))
            if (file.path().filename().string().rfind("SaveData.unreadable-", 0) == 0)
                std::filesystem::remove(file.path());
        world.ClearLogs();
    }

    engine::testing::World world;
    SaveManager* manager = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness* harness = new Harness;  // lives for the whole run
    harness->Run(fuzz::Text(data, size));
    return 0;
}
