/*
 * Writes small JSON files into the world's data folder and loads them through Resources. A wrong
 * type, broken syntax or a missing file must give null and an error that names the file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

struct Library {
    int count = 0;
    std::string title;
    static std::shared_ptr<Library> FromJson(const JsonReader& r) {
        auto lib = std::make_shared<Library>();
        r.Read("count", lib->count);
        r.Read("title", lib->title, false);
        // The reader counts failed reads, so one bad field is enough to turn the whole object into
        // null.
        return r.ErrorCount() == 0 ? lib : nullptr;
    }
};

// The name "Content/Good" is loaded from Resources/Content/Good.json under the root.
void Write(const std::filesystem::path& root, const std::string& name, const std::string& text) {
    std::filesystem::create_directories(root / "Resources" / "Content");
    std::ofstream(root / "Resources" / "Content" / (name + ".json")) << text;
}

}  // namespace

TEST(Resources, LoadsCachesAndReportsFileAndPath) {
    World world;
    auto root = world.dataPath() / "assets";
    Resources::SetRoot(root.string());
    Write(root, "Good", R"({"count": 3, "title": "x"})");
    Write(root, "WrongType", R"({"count": "three"})");
    Write(root, "Broken", R"({"count": )");
    auto good = Resources::Load<Library>("Content/Good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->count, 3);
    // Comparing shared pointers shows that the second load returned the same object, not an equal
    // one.
    EXPECT_EQ(Resources::Load<Library>("Content/Good"), good);
    EXPECT_EQ(Resources::Load<Library>("Content/WrongType"), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "WrongType.json: $.count: expected an integer"));
    EXPECT_EQ(Resources::Load<Library>("Content/Broken"), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Broken.json: not valid JSON"));
    EXPECT_EQ(Resources::Load<Library>("Content/Absent"), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Absent.json"));
    // The root is static, so without this line later loads would still look in this world's
    // folder.
    Resources::SetRoot("assets");
}
