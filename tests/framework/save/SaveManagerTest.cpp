/*
 * Builds small worlds with a save manager and saveable components, then compares the JSON text
 * that Save stores, or stores a text first and checks what the components take from it. A
 * component names its members in DescribeSaved, and its record is JSON text held as a string under
 * its class name in an outer object. A text that was read but makes no sense is copied to a file
 * in the data folder and the game starts from defaults. A store that could not be read, or a copy
 * that could not be made, blocks later saves instead. Texts have to be stored before the manager
 * is built, and the manager before the saveables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/testing/World.h"
#include "framework/save/Cryptor.h"
#include "framework/save/SPrefs.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveMetaData.h"
#include "framework/save/SaveableSingleton.h"
#include "framework/save/Version.h"

using namespace engine;
using engine::testing::World;

namespace {

// The gap in the values shows that the number itself is saved: Angry is written as 3, not as
// position 1.
enum class Mood { Calm = 0, Angry = 3 };

// The friend functions are found through the argument's type, which lets Json convert Nested and
// also a vector of it. at() throws when a key is missing, so an incomplete object fails to convert
// and is not half filled.
struct Nested {
    std::string id;
    std::vector<int> values;
    friend void to_json(Json& j, const Nested& n) { j = Json{{"id", n.id}, {"values", n.values}}; }
    friend void from_json(const Json& j, Nested& n) {
        j.at("id").get_to(n.id);
        j.at("values").get_to(n.values);
    }
};

// Holds a member that a derived class saves along with its own, which it does by calling this
// DescribeSaved from its override.
struct BaseRecord : SaveableBehaviour {
    int inherited = 5;
    void DescribeSaved(SaveMembers& m) override { m.Field("inherited", inherited); }
};

// The initial values matter: they are what a clean start shows and what ClearDataAndReload returns
// to. The two counters are left out of DescribeSaved on purpose of counting, so they are neither
// saved nor reset.
struct Player : BaseRecord {
    std::string appVersion = "1.0";
    int level = 1;
    float volume = 1.0f;
    float ratio = 0.1f;
    bool muted = false;
    Mood mood = Mood::Calm;
    // Optional, so that null and an empty list stay two different saved values.
    std::optional<std::vector<std::string>> names;
    std::vector<Nested> items;
    int firstLoads = 0, loadCompletes = 0;
    // Static, so its value lives on from one World to the next; a test that depends on it sets it
    // first.
    static inline int shared = 9;

    // The order of these calls is the order of the fields in the stored text, so moving a line
    // changes the document that the format test compares.
    void DescribeSaved(SaveMembers& m) override {
        m.Field("appVersion", appVersion);
        m.Field("level", level);
        m.Field("volume", volume);
        m.Field("ratio", ratio);
        m.Field("muted", muted);
        m.Field("mood", mood);
        m.Field("names", names);
        m.Field("items", items);
        // Described before the base class's field but written after it: properties follow the
        // fields in the record, which therefore ends with "inherited" and then "Shared".
        m.Property<int>(
            "Shared", [] { return shared; }, [](int v) { shared = v; });
        BaseRecord::DescribeSaved(m);
    }
    // Gives a newly constructed object, whose members hold the initial values above. A class
    // derived further needs its own override, or it would get a plain Player.
    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override {
        return std::make_unique<Player>();
    }
    void OnFirstLoad() override { ++firstLoads; }
    void OnLoadComplete() override { ++loadCompletes; }
};

// Counts its Init calls per object, which shows which of two copies became the instance.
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
        // Chosen here, before any saveable is built, because a saveable gets its record while it
        // is being built: the tests see loaded values without calling Load.
        manager->saveType = type;
        go.AddComponent<SaveMetaData>();
    });
    return *manager;
}

Player& MakePlayer(World& world, std::function<void(Player&)> configure = {}) {
    Player* player = nullptr;
    world.Build([&] {
        player = &GameObject::Create("Game").AddComponent<Player>();
        // The check is needed because the default argument is an empty function, and calling one
        // throws.
        if (configure) configure(*player);
    });
    return *player;
}

// Sees the plain entry only; a save of the encrypted type goes under a hashed name.
std::string Stored() {
    return PlayerPrefs::GetString("SaveData");
}

// The texts of every kept-aside copy in the data folder.
std::vector<std::string> KeptAside(const World& world) {
    std::vector<std::string> texts;
    // rfind with position 0 can match at the start of the name only, so it serves as a test for
    // the prefix. The copies are opened in binary mode to compare them byte for byte, without any
    // change of line ends.
    for (auto& f : std::filesystem::directory_iterator(world.dataPath()))
        if (f.path().filename().string().rfind("SaveData.unreadable-", 0) == 0) {
            std::ifstream in(f.path(), std::ios::binary);
            texts.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
    return texts;
}

// A second connection to the store's file, as another process would have.
SqliteDatabase OtherConnection() {
    std::string error;
    auto db = SqliteDatabase::Open(PlayerPrefs::File(), 0, error);
    EXPECT_TRUE(db) << error;
    return std::move(*db);
}

// Nest(2, "x") gives "[[x]]".
std::string Nest(int depth, const std::string& inner) {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// A float inside a type with its own conversion. It has to be stored as 0.1, not with the longer
// digits that appear when the float is widened to a double.
struct Shade {
    float alpha = 0.1f;
    friend void to_json(Json& j, const Shade& s) { j = Json{{"alpha", s.alpha}}; }
    friend void from_json(const Json& j, Shade& s) { j.at("alpha").get_to(s.alpha); }
};

// Forgets the base destroy handler.
struct Forgetful : SaveableBehaviour {
    int level = 1;
    std::vector<Shade> shades{Shade{}};
    void DescribeSaved(SaveMembers& m) override {
        m.Field("level", level);
        m.Field("shades", shades);
    }
    // Does not call the base handler, so nothing the base class does on destruction happens for
    // this object.
    void OnDestroy() override {}
    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override {
        return std::make_unique<Forgetful>();
    }
};

}  // namespace

TEST(SaveManager, DocumentFormatByteForByte) {
    World world;
    // Another test may have left a different value in the static member.
    Player::shared = 9;
    MakeSaveManager(world);
    Player& p = MakePlayer(world);
    p.names = std::vector<std::string>{"a\"b"};
    p.items = {{"x", {1, 2}}};
    p.mood = Mood::Angry;
    p.volume = 0.25f;
    SaveManager::Instance()->Save();
    // Records are strings inside JSON, so their quotes are escaped once more. The name a"b is a\"b
    // in the record and a\\\"b in the document. The adjacent raw literals join into one text
    // without line breaks.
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
    // A whole float keeps its decimal point and is written as 1.0, not as 1.
    EXPECT_NE(Stored().find(R"(\"volume\":1.0)"), std::string::npos);
    EXPECT_NE(Stored().find(R"(\"names\":null)"), std::string::npos);

    Player& again = MakePlayer(world, [](Player& p) { p.names = std::vector<std::string>{}; });
    (void)again;  // second Player: refused (same UUID)
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "UUID Player"));
}

TEST(SaveManager, LoadCopiesPresentMembersKeepsOthers) {
    World world;
    // Besides known members this has one that Player does not describe and a record for a class
    // that has no object. Neither may disturb the load.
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
    // Loading keeps the record of a class that has no object, but the next Save leaves it out
    // because no saveable has claimed it.
    EXPECT_TRUE(SaveManager::Instance()->AllData().contains("Ghost"));
    SaveManager::Instance()->Save();
    EXPECT_EQ(Stored().find("Ghost"), std::string::npos);
}

TEST(SaveManager, UnreadableSaveIsKeptAsideAndGameStartsClean) {
    // The cases fail one stage after another: the text is not JSON, the JSON is not an object, and
    // a member has the wrong type.
    struct Case {
        std::string stored;
        std::string problem;
    } cases[] = {{"not json at all", "not JSON"},
                 {R"(["a"])", "not an object"},
                 {R"({"Player":"{\"level\":\"high\"}"})", "does not convert"}};
    for (auto& c : cases) {
        // A new World for each case, so the single copy counted below belongs to that case.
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
                // substr stops at the end of a shorter text, such as the five characters of ["a"].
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
        {"1", false, "failed to parse version string 1 to version object. Clearing data"},
        {"-0.6.0", false, "failed to parse version string -0.6.0 to version object"},
        {"0.+6.0", false, "failed to parse version string 0.+6.0 to version object"}};
    for (auto& c : cases) {
        EXPECT_EQ(m.VersionIsAccepted(c.version), c.accepted) << c.version;
        if (!c.warning.empty()) {
            EXPECT_TRUE(world.ExpectLog(LogType::Warning, c.warning)) << c.version;
        }
    }
    // Seven of the eleven versions are refused with one warning each, so the four accepted ones
    // must have logged nothing.
    EXPECT_EQ(world.CountLogs(LogType::Warning), 7);
}

TEST(SaveManager, ClearDataAndReloadResetsFieldsInPlace) {
    World world;
    MakeSaveManager(world);
    Player& p = MakePlayer(world);
    p.level = 9;
    p.inherited = 0;
    Player::shared = 40;
    SaveManager::Instance()->Save();
    // The same object stays in place, so p is still valid. Its fields, the inherited one included,
    // return to their initial values, and as no record is left it counts as a first load again,
    // raising firstLoads from 1 to 2.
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
    // Clears the whole store, the unrelated "other" entry included. Quitting normally saves, and
    // that save must not bring the data back.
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
    // A start value that no save would produce, so the empty text below proves that the event was
    // raised.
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
    // Placed directly under the hashed name, because SPrefs itself would encipher the text.
    PlayerPrefs::SetString(Cryptor::Hash(SPrefs::STRING_SALT() + "SaveData"), "!!not base64!!");
    MakeSaveManager(world, SaveManager::SaveType::SPrefs);
    Player& p = MakePlayer(world);
    EXPECT_EQ(p.firstLoads, 1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "could not be deciphered"));
    bool kept = false;
    for (auto& f : std::filesystem::directory_iterator(world.dataPath())) {
        std::ifstream in(f.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // Other files in the folder are read as well, so one exact match is enough.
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
    // Level 6 had not been saved before the object went, so the manager has to hold a record taken
    // when it was destroyed.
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
    // Read before Step, which is when the duplicate is removed; the pointer must not be used after
    // that.
    EXPECT_EQ(second->inits, 0);
    world.Step();
    SaveManager::Instance()->Save();
    // One Counter record: the duplicate neither replaced it nor registered beside it.
    EXPECT_EQ(Stored(), R"({"SaveMetaData":"{}","Counter":"{\"total\":0}"})");
}

TEST(SaveManager, TooDeeplyNestedSaveIsKeptAsideNotACrash) {
    // The depth is checked in the outer document and again in each record's text. 52000 levels are
    // more than a reader that recurses once per level can be expected to survive, while 65 lists
    // in the third case go just past the limit of 64.
    const std::string deepRecord = "{\"names\":" + Nest(52000, "") + "}";
    const std::string cases[] = {Nest(52000, ""), Json{{"Player", deepRecord}}.dump(),
                                 Json{{"Player", "{\"items\":" + Nest(65, "") + "}"}}.dump()};
    for (const auto& stored : cases) {
        World world;
        PlayerPrefs::SetString("SaveData", stored);
        MakeSaveManager(world);
        Player& p = MakePlayer(world);
        EXPECT_EQ(p.firstLoads, 1);
        EXPECT_TRUE(world.ExpectLog(LogType::Error, "nested deeper than 64 levels"));
        EXPECT_EQ(KeptAside(world), std::vector<std::string>{stored});
    }
}

TEST(SaveManager, StoreThatCannotBeReadIsNeverTakenForNoSave) {
    const std::string real = R"({"Player":"{\"level\":8}"})";
    // spoil makes the stored entry unreadable before the manager starts, mend makes it readable
    // again while the manager is running, and named is the word the error must contain.
    struct Case {
        const char* what;
        std::function<void()> spoil, mend;
        const char* named;
    };
    // Declared outside the cases because the connection has to stay open, and hold its lock, from
    // spoil to mend.
    std::optional<SqliteDatabase> other;
    const Case cases[] = {
        {"locked by another process",
         [&] {
             other = OtherConnection();
             ASSERT_TRUE(other->Run("BEGIN EXCLUSIVE").ok());
         },
         [&] { ASSERT_TRUE(other->Run("COMMIT").ok()); }, "locked"},
        {"an int under the key", [] { PlayerPrefs::SetInt("SaveData", 3); },
         [&] { PlayerPrefs::SetString("SaveData", real); }, "not a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        PlayerPrefs::SetString("SaveData", real);
        PlayerPrefs::Close();  // the next use opens the file again, as a new run does
        c.spoil();
        SaveManager& manager = MakeSaveManager(world);
        Player& p = MakePlayer(world);
        // The game starts with defaults although a save exists, which is why the manager must not
        // write from here on.
        EXPECT_EQ(p.firstLoads, 1);
        EXPECT_EQ(world.CountLogs(LogType::Error, "will not write over it"), 1);
        EXPECT_TRUE(world.ExpectLog(LogType::Error, c.named));
        c.mend();
        p.level = 2;
        // The store is readable again, but the manager has still not seen its content; saving
        // level 2 now would replace the real level 8. The save on quitting is held back for the
        // same reason.
        EXPECT_FALSE(manager.Save());
        EXPECT_NE(manager.SaveProblem().find(c.named), std::string::npos) << manager.SaveProblem();
        Application::Quit();
        world.Step();
        EXPECT_EQ(Stored(), real);
        EXPECT_TRUE(KeptAside(world).empty());

        // Only a successful read lifts the block: the player gets level 8 and the following Save
        // goes through.
        manager.Load();  // the store is read again
        EXPECT_EQ(p.level, 8);
        EXPECT_TRUE(manager.Save());
        EXPECT_TRUE(manager.SaveProblem().empty());
        world.ClearLogs();
    }
}

TEST(SaveManager, NonFiniteFloatsReadBackAndOutOfRangeNumbersDoNotConvert) {
    {
        World world;
        SaveManager& manager = MakeSaveManager(world);
        Player& p = MakePlayer(world);
        p.volume = std::numeric_limits<float>::quiet_NaN();
        p.ratio = -std::numeric_limits<float>::infinity();
        ASSERT_TRUE(manager.Save());
        // JSON has no literals for these numbers, so they are written as strings and turned back
        // into floats on loading.
        EXPECT_NE(Stored().find(R"(\"volume\":\"NaN\",\"ratio\":\"-Infinity\")"), std::string::npos)
            << Stored();
        // Cleared so that the values checked below can only come from Load.
        p.volume = p.ratio = 0;
        manager.Load();
        EXPECT_TRUE(std::isnan(p.volume));
        EXPECT_EQ(p.ratio, -std::numeric_limits<float>::infinity());
    }

    // Cutting to 32 bits would turn 4294967301 into 5 and the mood 4294967299 into 3, which is
    // Angry, so both have to be refused. -2147483649 is one below the lowest int, 1e300 is beyond
    // a float, and "Infinity!" is not exactly one of the accepted words.
    const std::string outOfRange[] = {
        R"({"Player":"{\"level\":4294967301}"})", R"({"Player":"{\"level\":-2147483649}"})",
        R"({"Player":"{\"volume\":1e300}"})", R"({"Player":"{\"mood\":4294967299}"})",
        R"({"Player":"{\"ratio\":\"Infinity!\"}"})"};
    for (const auto& stored : outOfRange) {
        World again;
        PlayerPrefs::SetString("SaveData", stored);
        MakeSaveManager(again);
        Player& fresh = MakePlayer(again);
        EXPECT_EQ(fresh.firstLoads, 1) << stored;
        EXPECT_EQ(fresh.level, 1);
        EXPECT_TRUE(std::isfinite(fresh.volume));
        EXPECT_TRUE(again.ExpectLog(LogType::Error, "does not convert")) << stored;
        EXPECT_EQ(KeptAside(again), std::vector<std::string>{stored});
    }
}

TEST(SaveManager, KeptAsideCopyIsTheStoredTextByteForByte) {
    // The odd spacing would be lost if the copy were written from parsed JSON and not from the
    // stored text.
    const std::string spaced = "{ \"Player\" : \"{\\\"level\\\": \\\"high\\\"}\" ,\"X\":null}";
    {
        World world;
        PlayerPrefs::SetString("SaveData", spaced);
        MakeSaveManager(world);
        MakePlayer(world);
        EXPECT_TRUE(world.ExpectLog(LogType::Error, "does not convert"));
        EXPECT_EQ(KeptAside(world), std::vector<std::string>{spaced});
    }
    World world;
    SPrefs::SetString("SaveData", spaced);
    // For the encrypted type the copy has to be the enciphered text, so the deciphered save does
    // not end up in a file.
    const std::string enciphered =
        PlayerPrefs::GetString(Cryptor::Hash(SPrefs::STRING_SALT() + "SaveData"));
    MakeSaveManager(world, SaveManager::SaveType::SPrefs);
    MakePlayer(world);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "does not convert"));
    EXPECT_EQ(KeptAside(world), std::vector<std::string>{enciphered});
}

TEST(SaveManager, CopyThatCannotBeKeptStopsLaterSavesFromReplacingTheText) {
    World world;
    const std::string stored = "not json";
    PlayerPrefs::SetString("SaveData", stored);
    // The data folder is then placed below a plain file, so it cannot be created and the copy
    // fails. The path changes only after the entry is stored, and the store stays readable.
    std::ofstream(world.dataPath() / "blocker") << "a file where a folder should be";
    Application::SetPersistentDataPath((world.dataPath() / "blocker" / "data").string());
    SaveManager& manager = MakeSaveManager(world);
    MakePlayer(world).level = 5;
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "could not be copied"));
    // The entry is now the only place that holds the text, so it must not be replaced.
    EXPECT_FALSE(manager.Save());
    EXPECT_EQ(Stored(), stored);
}

TEST(SaveManager, InvalidUtf8IsSavedReplacedWithOneWarningNamingTheMember) {
    World world;
    SaveManager& manager = MakeSaveManager(world);
    Player& p = MakePlayer(world);
    // Two bytes that can never occur in UTF-8; the names below have a lead byte with nothing after
    // it. Each bad byte here comes back as one U+FFFD, the bytes EF BF BD.
    p.appVersion = "1.\xff\xfe";
    p.names = std::vector<std::string>{"ok", "\xc3"};
    EXPECT_TRUE(manager.Save());
    // One warning for each member, not for each byte: appVersion has two bad bytes but is reported
    // once.
    EXPECT_EQ(world.CountLogs(LogType::Warning, "not valid UTF-8"), 2);
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "'appVersion' of Player"));
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "'names' of Player"));
    manager.Load();
    EXPECT_EQ(p.appVersion, "1.\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(p.level, 1);
}

TEST(SaveManager, DestroyedSaveableWithoutTheBaseHandlerSavesWhatItLoaded) {
    World world;
    PlayerPrefs::SetString("SaveData", R"({"Forgetful":"{\"level\":4}"})");
    SaveManager& manager = MakeSaveManager(world);
    Forgetful* f = nullptr;
    world.Build([&] { f = &GameObject::Create("F").AddComponent<Forgetful>(); });
    EXPECT_EQ(f->level, 4);
    Destroy(&f->gameObject());
    world.Step();
    manager.Save();
    // The record shows the object as it was after loading: level 4 from the stored text, and the
    // initial shade, which that text did not mention.
    EXPECT_EQ(Stored(),
              R"({"SaveMetaData":"{}","Forgetful":"{\"level\":4,\"shades\":[{\"alpha\":0.1}]}"})");
}
