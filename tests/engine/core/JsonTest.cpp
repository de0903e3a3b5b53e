/*
 * Checks the limits that TryParseJson puts on text and JsonReader puts on numbers. TryParseJson
 * gives an empty result and an error text when it refuses input. When a value does not fit,
 * JsonReader::Read returns false, logs the member's path and leaves the target alone, so later
 * checks can rely on the earlier value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "engine/core/Json.h"
#include "engine/testing/World.h"

using engine::Json;
using engine::JsonReader;
using engine::LogType;
using engine::TryParseJson;
using engine::testing::World;

TEST(Json, ParseKeepsMemberOrderAndTheLastOfDuplicateNames) {
    // 18446744073709551615 is 2^64 - 1, which neither a double nor a signed 64-bit integer can
    // hold exactly. The repeated b keeps its first position but takes the value 2.
    auto parsed = TryParseJson(R"({"b":1,"a":[true,null,"x",-3,18446744073709551615,0.5],"b":2})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->dump(), R"({"b":2,"a":[true,null,"x",-3,18446744073709551615,0.5]})");
    parsed->erase("b");
    (*parsed)["c"] = 1;
    EXPECT_EQ(parsed->dump(), R"({"a":[true,null,"x",-3,18446744073709551615,0.5],"c":1})");
}

TEST(Json, ParseRefusesDeepNestingHugeNumbersAndBrokenText) {
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(TryParseJson(deepest));
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {std::string(65, '[') + std::string(65, ']'), "nested deeper than 64 levels"},
        {[] {
             // 52000 objects are opened and none closed, so the depth limit must stop the parse
             // long before the missing end is reached.
             std::string text;
             for (int i = 0; i < 52000; ++i)
                 text += "{\"a\":";
             return text;
         }(),
         "nested deeper than 64 levels"},
        {R"({"a":1e400})", "number overflow parsing '1e400'"},
        {"[-1e999]", "number overflow"},
        {R"({"a":1,})", "parse error"},
        {"\"\xff\"", "parse error"},
        {"", "parse error"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(TryParseJson(c.text, &error)) << c.text.substr(0, 20);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(Json, ParseOfAWideObjectTakesLinearTime) {
    std::string text = "{";
    for (int i = 0; i < 100000; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    auto start = std::chrono::steady_clock::now();
    auto parsed = TryParseJson(text);
    auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->size(), 100000u);
    EXPECT_EQ(parsed->begin().key(), "k0");
    // A member search on every insert takes minutes here; a linear parse well under a second.
    EXPECT_LT(std::chrono::duration<double>(took).count(), 5.0);
}

TEST(Json, ReaderChecksIntegerAndFloatRanges) {
    World world;
    Json document = Json::parse(
        R"({"big":4294967301,"negative":-1,"whole":3.0,"half":2.5,"huge":1e300,"max":255})");
    JsonReader reader(document, "Lib.json");
    int i = 7;
    // 4294967301 is 2^32 + 5, so a plain narrowing to 32 bits would quietly give 5.
    EXPECT_FALSE(reader.Read("big", i));
    EXPECT_TRUE(world.ExpectLog(
        LogType::Error,
        "Lib.json: $.big: expected an integer from -2147483648 to 2147483647 (found 4294967301)"));
    std::uint8_t small = 9;
    // Wrapped to eight bits, -1 would become 255, the very value that is valid for max.
    EXPECT_FALSE(reader.Read("negative", small));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "$.negative: expected an integer from 0 to 255"));
    EXPECT_TRUE(reader.Read("max", small));
    EXPECT_EQ(small, 255);
    EXPECT_TRUE(reader.Read("whole", i));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(reader.Read("half", i));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "$.half: expected an integer"));
    // 1e300 is beyond float's largest value, about 3.4e38, but fits a double, so the same member
    // fails here and succeeds below.
    float f = 1;
    EXPECT_FALSE(reader.Read("huge", f));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "$.huge: expected a number within the range"));
    EXPECT_EQ(f, 1);
    double d = 0;
    EXPECT_TRUE(reader.Read("huge", d));
    EXPECT_EQ(i, 3);
    // The four failures are big, negative, half, and huge read as a float.
    EXPECT_EQ(reader.ErrorCount(), 4);
}
