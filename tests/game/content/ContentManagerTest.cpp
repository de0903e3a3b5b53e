/*
 * Runs the content manager against JSON files in a scratch folder and checks which library objects
 * it ends up holding. Each test creates the world first, because its data path roots the folder,
 * and then adds the manager component, whose initialisation loads the libraries. Files written
 * before that are picked up at once, while files written later are found only when a getter is
 * called. Identity is checked through the resource cache: loading a path again must return the
 * very object the manager holds.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "engine/testing/World.h"

using namespace contenttest;
using engine::LogType;
using engine::Resources;
using engine::testing::World;
using Orvo::Game::Saber::CurrencyAssets;

namespace {

// The first member is the resource name, to which Write adds ".json". The contents are minimal:
// planet "p" has the single level "p_1", which the first test expects at level index 0.
const std::pair<const char*, std::string> kSmallContent[] = {
    {"CurrencyAssets", R"({"currencies": [{"ID": "credits"}]})"},
    {"PlanetLibrary", R"({"constants": {"buildlevelId": "Workshop"}, "content": [
        {"id": "p", "name": "P", "planetTemplate": "T", "levelData": [
            {"id": "p_1", "levelScene": "L"}]}]})"},
    {"PartsLibrary", "{\"boxTemplate\": \"Box\", " + DefaultPartLists() + "}"},
    {"GameSettingsLibrary", R"({"constants": {"fallbackScene": "Fallback"}})"},
    {"PowerLibrary", R"({"content": []})"},
    {"RanksLibrary", R"({"content": [{"id": "r", "title": "R", "rankColour": "GOLD",
        "reachedAtLevel": 0}]})"},
    {"CustomerRequestLibrary", R"({"content": []})"},
    {"LanguageLibrary", R"({"content": []})"},
};

void WriteSmallContent(const ContentFolder& folder) {
    for (const auto& [name, text] : kSmallContent)
        folder.Write(name, text);
}

// Returns the same object on repeated calls only while the resource cache keeps it, so pointer
// equality with a manager field shows that both came from one load.
template <typename T>
std::shared_ptr<T> Cached() {
    return Resources::Load<T>(ContentPath<T>());
}

}  // namespace

TEST(ContentManager, InitLoadsEveryLibraryFromItsResourcePath) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    WriteSmallContent(folder);
    // The files must be on disk by now, since adding the component to an active object initialises
    // it immediately.
    auto& manager = engine::GameObject::Create("Content").AddComponent<ContentManager>();
    ASSERT_EQ(ContentManager::Instance(), &manager);
    EXPECT_FALSE(manager.LoadFailed());
    EXPECT_EQ(manager.currencyAssets, Cached<CurrencyAssets>());
    EXPECT_EQ(manager.planetLibrary, Cached<PlanetLibrary>());
    EXPECT_EQ(manager.partsLibrary, Cached<PartsLibrary>());
    EXPECT_EQ(manager.gameSettingsLibrary, Cached<GameSettingsLibrary>());
    EXPECT_EQ(manager.powerLibrary, Cached<PowerLibrary>());
    EXPECT_EQ(manager.ranksLibrary, Cached<RanksLibrary>());
    EXPECT_EQ(manager.customerLibrary, Cached<CustomerRequestLibrary>());
    EXPECT_EQ(manager.languageLibrary, Cached<LanguageLibrary>());
    EXPECT_EQ(ContentManager::GetLibrary<RanksLibrary>().get(), manager.RanksLibrary());
    EXPECT_EQ(manager.PlanetLibrary()->AllLevelData().at(0)->LevelIndex(), 0);
}

TEST(ContentManager, MissingLibrariesAreReportedInLoadOrderAndRetriedOnRead) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    auto& manager = engine::GameObject::Create("Content").AddComponent<ContentManager>();
    EXPECT_TRUE(manager.LoadFailed());
    const char* order[] = {"CurrencyAssets",         "PlanetLibrary",  "PartsLibrary",
                           "GameSettingsLibrary",    "PowerLibrary",   "RanksLibrary",
                           "CustomerRequestLibrary", "LanguageLibrary"};
    // One message per library and no others, so the index in the log can be compared with the load
    // order.
    ASSERT_EQ(world.Logs().size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_NE(
            world.Logs()[i].message.find(std::string("'Content/") + order[i] + "' does not exist"),
            std::string::npos)
            << world.Logs()[i].message;
        EXPECT_TRUE(world.ExpectLog(LogType::Error, order[i]));
    }

    WriteSmallContent(folder);
    // The getter tries the load again because its field is still empty, and this time the file
    // exists.
    EXPECT_NE(manager.RanksLibrary(), nullptr);
    EXPECT_TRUE(manager.LoadFailed());  // the others are still empty until read
    manager.CurrencyAssets();
    manager.PlanetLibrary();
    manager.PartsLibrary();
    manager.GameSettingsLibrary();
    manager.PowerLibrary();
    manager.CustomerLibrary();
    manager.LanguageLibrary();
    EXPECT_FALSE(manager.LoadFailed());
}

TEST(ContentManager, ALibraryReadBeforeInitIsKeptByInit) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    WriteSmallContent(folder);
    engine::GameObject& object = engine::GameObject::Create("Content");
    // An inactive object holds back initialisation, which leaves room to call a getter first.
    object.SetActive(false);
    auto& manager = object.AddComponent<ContentManager>();
    Orvo::Libraries::RanksLibrary* early = manager.RanksLibrary();
    ASSERT_NE(early, nullptr);
    Resources::ClearCache();  // a second load would now make a new library
    object.SetActive(true);
    ASSERT_EQ(ContentManager::Instance(), &manager);
    EXPECT_EQ(manager.RanksLibrary(), early);
    // The emptied cache makes this load build another object, so the equality above can only hold
    // if initialisation left the filled field alone.
    EXPECT_NE(Cached<RanksLibrary>().get(), early);
    EXPECT_EQ(manager.PlanetLibrary(), Cached<PlanetLibrary>().get());
}
