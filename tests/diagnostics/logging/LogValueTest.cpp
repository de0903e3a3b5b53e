/*
 * Checks the value type behind log properties: how C++ values convert into it, how it renders in
 * three formats, and how capture modes reshape it. Most cases compare whole strings or values, so
 * quoting, spacing and the spelling of special numbers are all fixed here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "diagnostics/logging/LogValue.h"

namespace Brightforge::Logging {
namespace {

// One value with its expected text in the default, literal and JSON formats.
struct RenderCase {
    LogValue value;
    const char* text;
    const char* literal;
    const char* json;
};

TEST(LogValue, RendersAsTextLiteralAndJson) {
    LogStructure saber{"Saber", {{"Name", "Blue"}, {"Parts", LogValue::Sequence{1, 2}}}, {}};
    // Literal drops the quotes of a string standing alone, but a string inside a list or structure
    // keeps them. JSON writes NaN bare when it stands alone and as "NaN" inside a list. A
    // structure's type name goes in front of the braces in the text formats and becomes "$type" in
    // JSON.
    const RenderCase cases[] = {
        {nullptr, "null", "null", "null"},
        {true, "true", "true", "true"},
        {-42, "-42", "-42", "-42"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615", "18446744073709551615",
         "18446744073709551615"},
        {0.25, "0.25", "0.25", "0.25"},
        {1e21, "1e+21", "1e+21", "1e+21"},
        {std::nan(""), "NaN", "NaN", "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity", "-Infinity", "-Infinity"},
        {"say \"hi\" {x}", R"("say \"hi\" {x}")", R"(say "hi" {x})", R"("say \"hi\" {x}")"},
        {LogValue::Sequence{1, "a", nullptr, std::nan("")}, R"([1, "a", null, NaN])",
         R"([1, "a", null, NaN])", R"([1,"a",null,"NaN"])"},
        {saber, R"(Saber { Name: "Blue", Parts: [1, 2] })",
         R"(Saber { Name: "Blue", Parts: [1, 2] })",
         R"({"$type":"Saber","Name":"Blue","Parts":[1,2]})"},
        {LogStructure{}, "{}", "{}", "{}"},
        {LogValue::Sequence{}, "[]", "[]", "[]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RenderValue(c.value), c.text);
        EXPECT_EQ(RenderValue(c.value, {.literal = true}), c.literal);
        EXPECT_EQ(RenderValue(c.value, {.json = true}), c.json);
    }
}

TEST(LogValue, ConvertsFromCommonTypes) {
    EXPECT_NE(LogValue("text").As<std::string>(), nullptr);  // not bool
    EXPECT_TRUE(LogValue(static_cast<const char*>(nullptr)).IsNull());
    EXPECT_EQ(LogValue('c'), LogValue("c"));
    EXPECT_EQ(LogValue(std::string_view("sv")), LogValue(std::string("sv")));
    // As<T>() gives null unless the value is stored as exactly that type. Here size_t is held as
    // 64-bit unsigned, short as 64-bit signed and float as double.
    EXPECT_NE(LogValue(std::size_t{3}).As<std::uint64_t>(), nullptr);
    EXPECT_NE(LogValue(short{-3}).As<std::int64_t>(), nullptr);
    EXPECT_NE(LogValue(1.5f).As<double>(), nullptr);
}

TEST(LogValue, InvalidUtf8NeverThrowsInJson) {
    LogValue broken = LogValue::Sequence{std::string("bad \xff\xfe end")};
    std::string json;
    EXPECT_NO_THROW(json = RenderValue(broken, {.json = true}));
    // Each of the two invalid bytes is replaced separately by U+FFFD, which is ef bf bd in UTF-8.
    EXPECT_EQ(json, "[\"bad \xef\xbf\xbd\xef\xbf\xbd end\"]");
}

TEST(LogValue, CaptureModes) {
    // The third member is the structure's own text form, which some capture modes use in place of
    // its fields.
    LogStructure inner{"Gem", {{"Hue", 1}}, "gem"};
    LogStructure outer{"Part", {{"Gem", inner}}, "part"};
    LogValue list = LogValue::Sequence{outer};

    EXPECT_EQ(CaptureValue(outer, Capture::Default), LogValue("part"));
    EXPECT_EQ(CaptureValue(list, Capture::Default), LogValue(LogValue::Sequence{"part"}));
    // Destructure keeps the fields and drops the text form at both levels, so the expected value
    // has empty third members.
    LogStructure plain{"Part", {{"Gem", LogStructure{"Gem", {{"Hue", 1}}, {}}}}, {}};
    EXPECT_EQ(CaptureValue(outer, Capture::Destructure), LogValue(plain));
    // Without a text form of its own, a structure survives Default capture, but its fields are
    // captured in turn: the inner one shrinks to "gem".
    EXPECT_EQ(CaptureValue(LogStructure{"Tag", {{"Gem", inner}}, {}}, Capture::Default),
              LogValue(LogStructure{"Tag", {{"Gem", "gem"}}, {}}));
    EXPECT_EQ(CaptureValue(outer, Capture::Stringify), LogValue("part"));
    // A value that has no text form is stringified through its default rendering, so the inner
    // string keeps its quotes.
    EXPECT_EQ(CaptureValue(LogValue::Sequence{1, "a"}, Capture::Stringify), LogValue("[1, \"a\"]"));
    EXPECT_EQ(CaptureValue(12, Capture::Stringify), LogValue("12"));
}

}  // namespace
}  // namespace Brightforge::Logging
