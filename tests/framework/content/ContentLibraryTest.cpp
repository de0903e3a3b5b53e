/*
 * Tests the content library base, which holds items found by id plus one block of constants, and
 * the JSON readers that fill it. A small library type is defined here to drive them. Faults are
 * handled at two levels: a bad item is dropped and the rest is kept, while a fault in the root,
 * the constants or the content array makes the whole read return null. Errors carry the file name
 * and the JSON path of the value at fault.
 */
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "framework/content/ContentJson.h"
#include "framework/content/ContentLibrary.h"

using namespace Brightforge::Data;
using engine::Json;
using engine::JsonReader;
using engine::LogType;
using engine::testing::World;

namespace {

// The smallest useful item: the id comes from the base, and size lets a test tell apart two rows
// with the same id.
struct Row : ContentItem {
    int size = 0;
};

// The initial 7 is the value expected when the JSON has no constants.
struct Settings {
    int limit = 7;
};

enum class Shade { Light, Dark };
// Names stand in the order of the enumerators, so "Dark" at index 1 reads as Shade::Dark. The two
// lists must be kept in step.
constexpr std::array<std::string_view, 2> kShadeNames = {"Light", "Dark"};

class Rows : public ContentLibrary<Row, Settings> {
public:
    // The constants and the items are both read before ok() is asked, so one pass can report
    // faults in either. ok() stays true when only single items were dropped.
    static std::shared_ptr<Rows> FromJson(const JsonReader& root) {
        LibraryReader library(root);
        auto rows = std::make_shared<Rows>();
        rows->SetConstants(library.Constants<Settings>(
            [](const JsonReader& r, Settings& s) { r.Read("limit", s.limit, false); }));
        rows->content = library.Items<Row>(root, "content", "row", [](const JsonReader& item) {
            auto row = std::make_shared<Row>();
            // The row is returned even if one of these reads fails. The library itself leaves out
            // an item whose fields caused an error, so the callback needs no checks of its own.
            ReadId(item, *row);
            item.Read("size", row->size);
            return row;
        });
        return library.ok() ? rows : nullptr;
    }
};

std::shared_ptr<Row> MakeRow(std::string id, int size = 0) {
    auto row = std::make_shared<Row>();
    row->SetId(std::move(id));
    row->size = size;
    return row;
}

std::shared_ptr<Rows> Read(const std::string& text) {
    Json json = Json::parse(text);
    // The name given here is what each logged error starts with.
    return Rows::FromJson(JsonReader(json, "Rows.json"));
}

}  // namespace

TEST(ContentLibrary, FindItemByIdIsFirstExactMatch) {
    Rows rows;
    EXPECT_EQ(rows.FindItemById("a"), nullptr);  // an empty library finds nothing
    // The leading null entry shows that a search steps over missing items. The sizes 1 to 4 reveal
    // which row was found.
    rows.SetContent({nullptr, MakeRow("a", 1), MakeRow("A", 2), MakeRow("a", 3), MakeRow("", 4)});
    ASSERT_NE(rows.FindItemById("a"), nullptr);
    EXPECT_EQ(rows.FindItemById("a")->size, 1);  // the earlier of two equal ids
    EXPECT_EQ(rows.FindItemById("A")->size, 2);  // case matters
    EXPECT_EQ(rows.FindItemById("b"), nullptr);
    EXPECT_EQ(rows.FindItemById("")->size, 4);  // the empty id finds the item without one
}

TEST(ContentItem, EqualsComparesIdsOnly) {
    auto a = MakeRow("crystal_1", 1);
    auto b = MakeRow("crystal_1", 2);
    auto c = MakeRow("Crystal_1");
    // The sizes differ, 1 against 2, yet the items are equal because only the ids count. A null
    // argument gives false, and two empty ids are equal.
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_FALSE(a->Equals(c.get()));
    EXPECT_FALSE(a->Equals(nullptr));
    EXPECT_TRUE(MakeRow("")->Equals(MakeRow("").get()));
}

TEST(LibraryReader, BadItemIsLeftOutWithTheFieldAndTheItemNamed) {
    World world;
    // The second item has a string for its size and the third has no id. Paths use the position in
    // the JSON array, so the third is content[2] although only one row is kept.
    auto rows = Read(R"({"constants": {"limit": 3},
        "content": [{"id": "keep", "size": 1}, {"id": "bad", "size": "big"}, {"size": 2}]})");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->Content().size(), 1u);
    EXPECT_EQ(rows->Content()[0]->Id(), "keep");
    EXPECT_EQ(rows->Constants().limit, 3);
    EXPECT_TRUE(world.ExpectLog(
        LogType::Error, "Rows.json: $.content[1].size: expected an integer (found string)"));
    // Each dropped item logs two errors, one for the field and one for the item. The item is named
    // by its id when that could be read, otherwise by its index alone.
    EXPECT_TRUE(
        world.ExpectLog(LogType::Error, "Rows.json: $.content[1]: the row \"bad\" is left out"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Rows.json: $.content[2].id: expected a string"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Rows.json: $.content[2]: the row is left out"));
}

TEST(LibraryReader, FaultsOutsideItemsMakeTheLibraryUnreadable) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"([1, 2])", "Rows.json: $: expected an object (a content library)"},
        {R"({"constants": {}})", "Rows.json: $.content: expected an array (member is missing)"},
        {R"({"content": {"id": "x"}})", "Rows.json: $.content: expected an array (found object)"},
        {R"({"constants": {"limit": "x"}, "content": []})",
         "Rows.json: $.constants.limit: expected an integer"},
        {R"({"constants": 4, "content": []})", "Rows.json: $.constants: expected an object"},
    };
    for (const Case& c : cases) {
        // Each case gets its own World, so an error logged by one case cannot satisfy the check of
        // the next.
        World world;
        EXPECT_EQ(Read(c.text), nullptr) << c.text;
        EXPECT_TRUE(world.ExpectLog(LogType::Error, c.error)) << c.text;
    }
}

TEST(LibraryReader, MissingConstantsKeepTheirConstructionValues) {
    World world;
    auto rows = Read(R"({"content": []})");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Constants().limit, 7);
}

TEST(ContentJson, FieldReadersNameWhatTheyExpect) {
    World world;
    // The first four members each break one rule: an unknown name, a colour with five digits, a
    // pair holding a string and an empty id. The good ones follow in the same object.
    Json json = Json::parse(R"({"shade": "Dim", "colour": "#12345", "pair": [1, "x"], "id": "",
                                "goodShade": "Dark", "goodColour": "#FF000080", "goodPair": [2, 3]})");
    JsonReader r(json, "F.json");
    Shade shade = Shade::Light;
    engine::Color colour;
    engine::Vector2Int pair;
    Row row;
    EXPECT_FALSE(ReadEnum(r, "shade", shade, kShadeNames));
    EXPECT_FALSE(ReadColor(r, "colour", colour));
    EXPECT_FALSE(ReadVector2Int(r, "pair", pair));
    // Reading refuses an empty id, although SetId accepts one, as the rows built by hand above
    // show.
    EXPECT_FALSE(ReadId(r, row));
    EXPECT_FALSE(ReadEnum(r, "absent", shade, kShadeNames));
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "F.json: $.shade: expected one of Light, Dark (found \"Dim\")"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "F.json: $.colour: expected a colour"));
    EXPECT_TRUE(
        world.ExpectLog(LogType::Error, "F.json: $.pair: expected an array of two integers"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "F.json: $.id: expected a non-empty string"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "F.json: $.absent: expected one of Light, Dark"));

    EXPECT_TRUE(ReadEnum(r, "goodShade", shade, kShadeNames));
    EXPECT_EQ(shade, Shade::Dark);
    EXPECT_TRUE(ReadColor(r, "goodColour", colour));
    // The digits are read as red, green, blue, alpha. FF gives 1 and 80 is 128, so alpha is 128 /
    // 255, about 0.5.
    EXPECT_EQ(colour, engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_TRUE(ReadVector2Int(r, "goodPair", pair));
    EXPECT_EQ(pair, (engine::Vector2Int{2, 3}));
}
