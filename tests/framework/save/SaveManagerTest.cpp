#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "framework/save/Cryptor.h"
#include "framework/save/SPrefs.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveMetaData.h"
#include "framework/save/SaveableSingleton.h"

using namespace engine;
using engine::testing::World;

namespace {

enum class Mood { Calm = 0, Angry = 3 };

struct Nested {
    std::string id;
    std::vector<int> values;
    friend void to_json(Json& j, const Nested& n) { j = Json{{"id", n.id}, {"values", n.values}}; }
    friend void from_json(const Json& j, Nested& n) {
        j.at("id").get_to(n.id);
        j.at("values").get_to(n.values);
    }
};

struct BaseRecord : SaveableBehaviour {
    int inherited = 5;
    void DescribeSaved(SaveMembers& m) override { m.Field("inherited", inherited); }
};

struct Player : BaseRecord {
    std::string appVersion = "1.0";
    int level = 1;
    float volume = 1.0f;
    float ratio = 0.1f;
    bool muted = false;
    Mood mood = Mood::Calm;
    std::optional<std::vector<std::string>> names;
    std::vector<Nested> items;
    int firstLoads = 0, loadCompletes = 0;
    static inline int shared = 9;

    void DescribeSaved(SaveMembers& m) override {
        m.Field("appVersion", appVersion);
        m.Field("level", level);
        m.Field("volume", volume);
        m.Field("ratio", ratio);
        m.Field("muted", muted);
        m.Field("mood", mood);
        m.Field("names", names);
        m.Field("items", items);
        m.Property<int>(
            "Shared", [] { return shared; }, [](int v) { shared = v; });
        BaseRecord::DescribeSaved(m);
    }
    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override {
        return std::make_unique<Player>();
    }
    void OnFirstLoad() override { ++firstLoads; }
    void OnLoadComplete() override { ++loadCompletes; }
};

struct Counter : SaveableSingleton<Counter> {
    int total = 0;
    int inits = 0;
    void Init() override { ++inits; }
    void DescribeSaved(SaveMembers& m) override { m.Field("total", total); }
    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override {
        return std::make_unique<Counter>();
    }
};

// The start scene's order: the save manager (with its metadata) wakes before the saveables.
SaveManager& MakeSaveManager(World& world,
                             SaveManager::SaveType type = SaveManager::SaveType::PreferenceStore) {
    SaveManager* manager = nullptr;
    world.Build([&] {
        GameObject& go = GameObject::Create("SaveManager");
        manager = &go.AddComponent<SaveManager>();
        manager->saveType = type;
        go.AddComponent<SaveMetaData>();
    });
    return *manager;
}

Player& MakePlayer(World& world, std::function<void(Player&)> configure = {}) {
    Player* player = nullptr;
    world.Build([&] {
        player = &GameObject::Create("Game").AddComponent<Player>();
        if (configure) configure(*player);
    });
    return *player;
}

std::string Stored() {
    return PlayerPrefs::GetString("SaveData");
}

}  // namespace

TEST(SaveManager, DocumentFormatByteForByte) {
    World world;
    Player::shared = 9;
    MakeSaveManager(world);
    Player& p = MakePlayer(world);
    p.names = std::vector<std::string>{"a\"b"};
    p.items = {{"x", {1, 2}}};
    p.mood = Mood::Angry;
    p.volume = 0.25f;
    SaveManager::Instance()->Save();
    EXPECT_EQ(
        Stored(),
        R"({"SaveMetaData":"{}","Player":"{\"appVersion\":\"1.0\",\"level\":1,\"volume\":0.25,)"
        R"(\"ratio\":0.1,\"muted\":false,\"mood\":3,\"names\":[\"a\\\"b\"],)"
        R"(\"items\":[{\"id\":\"x\",\"values\":[1,2]}],\"inherited\":5,\"Shared\":9}"})");
}

TEST(SaveManager, RoundTripAndFirstLoad) {
    World world;
    MakeSaveManager(world);
    Player& fresh = MakePlayer(world);
    EXPECT_EQ(fresh.firstLoads, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveData"));  // nothing written until the first Save
    fresh.level = 7;
    fresh.volume = 1.0f;
    fresh.names.reset();  // null stays null
    SaveManager::Instance()->Save();
    EXPECT_NE(Stored().find(R"(\"volume\":1.0)"), std::string::npos);
    EXPECT_NE(Stored().find(R"(\"names\":null)"), std::string::npos);

    Player& again = MakePlayer(world, [](Player& p) { p.names = std::vector<std::string>{}; });
    (void)again;  // second Player: refused (same UUID)
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "UUID Player"));
}

TEST(SaveManager, LoadCopiesPresentMembersKeepsOthers) {
    World world;
    PlayerPrefs::SetString(
        "SaveData",
        R"({"Player":"{\"level\":4,\"names\":[],\"unknown\":1,\"Shared\":2}","Ghost":"{}"})");
    MakeSaveManager(world);
    Player& p = MakePlayer(world, [](Player& pl) { pl.ratio = 0.5f; });
    EXPECT_EQ(p.loadCompletes, 1);
    EXPECT_EQ(p.firstLoads, 0);
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.ratio, 0.5f);  // missing in the record: kept
    ASSERT_TRUE(p.names.has_value());
    EXPECT_TRUE(p.names->empty());
    EXPECT_EQ(Player::shared, 2);
    EXPECT_TRUE(SaveManager::Instance()->AllData().contains("Ghost"));
    SaveManager::Instance()->Save();
    EXPECT_EQ(Stored().find("Ghost"), std::string::npos);
}

TEST(SaveManager, UnreadableSaveIsKeptAsideAndGameStartsClean) {
    struct Case {
        std::string stored;
        std::string problem;
    } cases[] = {{"not json at all", "not JSON"},
                 {R"(["a"])", "not an object"},
                 {R"({"Player":"{\"level\":\"high\"}"})", "does not convert"}};
    for (auto& c : cases) {
        World world;
        PlayerPrefs::SetString("SaveData", c.stored);
        MakeSaveManager(world);
        Player& p = MakePlayer(world);
        EXPECT_EQ(p.firstLoads, 1) << c.stored;
        EXPECT_EQ(p.level, 1);
        EXPECT_TRUE(world.ExpectLog(LogType::Error, c.problem)) << c.stored;
        int kept = 0;
        for (auto& f : std::filesystem::directory_iterator(world.dataPath()))
            if (f.path().filename().string().rfind("SaveData.unreadable-", 0) == 0) {
                std::ifstream in(f.path());
                std::string text((std::istreambuf_iterator<char>(in)), {});
                EXPECT_NE(text.find(c.stored.substr(0, 8)), std::string::npos);
                ++kept;
            }
        EXPECT_EQ(kept, 1);
    }
}

TEST(SaveManager, VersionGate) {
    World world;
    SaveManager& m = MakeSaveManager(world);
    struct Case {
        std::string version;
        bool accepted;
        std::string warning;
    } cases[] = {
        {"0.6.0", true, ""},
        {"0.6.0.0", true, ""},
        {"0.7", true, ""},
        {"1.0", true, ""},
        {"0.5.9", false, "version 0.5.9 less than 0.6.0, and will be deleted."},
        {"0.6", false, "version 0.6 less than 0.6.0, and will be deleted."},
        {"", false, "app version was null or empty. Clearing save data"},
        {"abc", false, "failed to parse version string abc to version object. Clearing data"},
        {"1", false, "failed to parse version string 1 to version object. Clearing data"}};
    for (auto& c : cases) {
        EXPECT_EQ(m.VersionIsAccepted(c.version), c.accepted) << c.version;
        if (!c.warning.empty()) {
            EXPECT_TRUE(world.ExpectLog(LogType::Warning, c.warning)) << c.version;
        }
    }
    EXPECT_EQ(world.CountLogs(LogType::Warning), 5);
}

TEST(SaveManager, ClearDataAndReloadResetsFieldsInPlace) {
    World world;
    MakeSaveManager(world);
    Player& p = MakePlayer(world);
    p.level = 9;
    p.inherited = 0;
    Player::shared = 40;
    SaveManager::Instance()->Save();
    SaveManager::Instance()->ClearDataAndReload();
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.inherited, 5);
    EXPECT_EQ(Player::shared, 40);  // properties are not reset
    EXPECT_EQ(p.firstLoads, 2);
    EXPECT_TRUE(SaveManager::Instance()->AllData().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveData"));
}

TEST(SaveManager, ClearAndQuitDeletesInsteadOfSaving) {
    World world;
    MakeSaveManager(world);
    MakePlayer(world);
    PlayerPrefs::SetString("other", "x");
    SaveManager::Instance()->ClearAndQuit();
    world.Step();
    EXPECT_TRUE(world.engine().HasQuit());
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

TEST(SaveManager, QuitAndPauseSave) {
    World world;
    MakeSaveManager(world);
    MakePlayer(world).level = 3;
    world.engine().SendApplicationPause(true);
    EXPECT_NE(Stored().find(R"(\"level\":3)"), std::string::npos);
    SaveManager::Instance()->saveOnPause = false;
    MakePlayer(world);  // refused duplicate, ignore
    world.ExpectLog(LogType::Error, "UUID");
    Application::Quit();
    world.Step();
    EXPECT_NE(Stored().find("Player"), std::string::npos);
}

TEST(SaveManager, PersistentDataPathStoresNothing) {
    World world;
    SaveManager& m = MakeSaveManager(world, SaveManager::SaveType::PersistentDataPath);
    MakePlayer(world);
    std::string saved = "unset";
    auto sub = SaveManager::OnSave.Subscribe([&](const std::string& t) { saved = t; });
    m.Save();
    EXPECT_EQ(saved, "");
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveData"));
}

TEST(SaveManager, EncryptedStoreRoundTrip) {
    World world;
    MakeSaveManager(world, SaveManager::SaveType::SPrefs);
    MakePlayer(world).level = 12;
    SaveManager::Instance()->Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveData"));
    EXPECT_NE(SPrefs::GetString("SaveData").find(R"(\"level\":12)"), std::string::npos);
}

TEST(SaveManager, UndecipherableEncryptedSaveIsKeptAside) {
    World world;
    PlayerPrefs::SetString(Cryptor::Hash(SPrefs::STRING_SALT() + "SaveData"), "!!not base64!!");
    MakeSaveManager(world, SaveManager::SaveType::SPrefs);
    Player& p = MakePlayer(world);
    EXPECT_EQ(p.firstLoads, 1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "could not be deciphered"));
    bool kept = false;
    for (auto& f : std::filesystem::directory_iterator(world.dataPath())) {
        std::ifstream in(f.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        kept = kept || text == "!!not base64!!";
    }
    EXPECT_TRUE(kept);
}

TEST(SaveManager, DestroyedSaveableKeepsItsLastRecord) {
    World world;
    MakeSaveManager(world);
    Player& p = MakePlayer(world);
    p.level = 6;
    Destroy(&p.gameObject());
    world.Step();
    SaveManager::Instance()->Save();
    EXPECT_NE(Stored().find(R"(\"level\":6)"), std::string::npos);
}

TEST(SaveableSingleton, DuplicateDestroyedBeforeRegistering) {
    World world;
    MakeSaveManager(world);
    Counter* first = nullptr;
    Counter* second = nullptr;
    world.Build([&] {
        first = &GameObject::Create("A").AddComponent<Counter>();
        second = &GameObject::Create("B").AddComponent<Counter>();
    });
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 0);
    world.Step();
    SaveManager::Instance()->Save();
    EXPECT_EQ(Stored(), R"({"SaveMetaData":"{}","Counter":"{\"total\":0}"})");
}
