/*
 * Checks how a message template is parsed, filled with values and turned into text. The helper
 * Render runs the whole path in one call: Parse splits the text, Bind pairs values with
 * placeholders as named properties, and Render writes those properties back into the text. Tests
 * that look at the pairing itself call Parse and Bind directly. The later tests make sure that
 * text coming from outside, whether as a value or as escaped template text, cannot turn into
 * placeholders.
 */
#include <gtest/gtest.h>

#include <random>

#include "diagnostics/logging/MessageTemplate.h"

namespace Brightforge::Logging {
namespace {

// With the default format, strings come out in quotes, which is why most expected texts in the
// table below contain them.
std::string Render(std::string_view text, std::vector<LogValue> values, ValueFormat format = {}) {
    auto parsed = MessageTemplate::Parse(text);
    std::string out;
    parsed.Render(parsed.Bind(values), format, out);
    return out;
}

struct RenderCase {
    const char* text;
    std::vector<LogValue> values;
    const char* expected;
};

// Values go to distinct names in order of first appearance. In "{A} {A} {B}" with 1 and 2, the
// second A reuses 1 and B takes 2.
TEST(MessageTemplate, BindsAndRenders) {
    // Padding counts the quotes and counts characters rather than bytes: a quoted é is three
    // characters, so width 4 adds one space. In "{{A}" the doubled brace is an escape, which
    // leaves "A}" as plain text and the value unused.
    const RenderCase cases[] = {
        {"Hello {Name}", {"World"}, "Hello \"World\""},
        {"{B} before {A}", {1, 2}, "1 before 2"},
        {"{A} {A} {B}", {1, 2}, "1 1 2"},
        {"{1} then {0}", {"a", "b"}, "\"b\" then \"a\""},
        {"{_x9} {Élan}", {true}, "true {Élan}"},
        {"{A} {B} {C}", {1}, "1 {B} {C}"},
        {"{{literal}} {A}", {1}, "{literal} 1"},
        {"close }} and lone } brace", {}, "close } and lone } brace"},
        {"{{A}", {1}, "{A}"},
        {"{A}}", {1}, "1}"},
        {"{A:l} {B:l}", {"text", 3}, "text 3"},
        {"{A:j} {A}", {LogValue(LogValue::Sequence{1, "x"})}, "[1,\"x\"] [1, \"x\"]"},
        {"[{A,5}] [{A,-5}] [{A,1}]", {42}, "[   42] [42   ] [42]"},
        {"[{A,4}]", {"é"}, "[ \"é\"]"},
        {"{$A}", {LogValue(LogValue::Sequence{1, 2})}, "\"[1, 2]\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.text, c.values), c.expected) << c.text;
}

TEST(MessageTemplate, MalformedPlaceholdersStayLiteral) {
    const char* cases[] = {"{",    "{A",    "{ A }", "{A B}",  "{A:}",    "{@}",
                           "{$}",  "{}",    "{A,x}", "{A,-}",  "{A,}",    "{A,12345}",
                           "{1a}", "{A-B}", "{A.B}", "{A@}",   "{@@A}",   "{99999999999999999999}",
                           "}{",   "{:l}",  "{,5}",  "{A:l{}", "x {A\n}", "{A,5:}"};
    for (const char* text : cases) {
        auto parsed = MessageTemplate::Parse(text);
        EXPECT_EQ(Render(text, {7}), text) << text;
        // With no placeholder to take it, the value 7 is kept under its index, 0.
        EXPECT_EQ(parsed.Bind(std::vector<LogValue>{7}).front().name, "__0") << text;
    }
    // A second opening brace ends the attempt at the first, so "{b" stays text and {C} takes the
    // 1.
    EXPECT_EQ(Render("a{b{C}d", {1}), "a{b1d");
}

TEST(MessageTemplate, LeftoverValuesBecomeNumberedProperties) {
    auto named = MessageTemplate::Parse("{A} and {B}");
    std::vector<LogValue> values{1, 2, 3, 4};
    // The number in a leftover name is the index of the value: 3 stands at index 2 and becomes
    // "__2".
    std::vector<LogProperty> expected{{"A", 1}, {"B", 2}, {"__2", 3}, {"__3", 4}};
    EXPECT_EQ(named.Bind(values), expected);

    auto positional = MessageTemplate::Parse("{2} {0}");
    EXPECT_TRUE(positional.IsPositional());
    // Bound properties come first, in template order, then the indexes no placeholder used, here 1
    // and 3.
    std::vector<LogProperty> byNumber{{"2", 3}, {"0", 1}, {"__1", 2}, {"__3", 4}};
    EXPECT_EQ(positional.Bind(values), byNumber);

    // A mixed template binds by order, like a named one.
    auto mixed = MessageTemplate::Parse("{1} {A}");
    EXPECT_FALSE(mixed.IsPositional());
    // {1} stands first and so takes "x", although "y" is the value at index 1.
    EXPECT_EQ(mixed.Bind(std::vector<LogValue>{"x", "y"}),
              (std::vector<LogProperty>{{"1", "x"}, {"A", "y"}}));
}

// The last argument of LogStructure is its plain text, which is used unless the placeholder asks
// for the structure with @.
TEST(MessageTemplate, CaptureHints) {
    LogStructure part{
        "Part", {{"Id", 7}, {"Inner", LogStructure{"Gem", {{"Hue", 0.5}}, "gem"}}}, "part #7"};
    EXPECT_EQ(Render("{P}", {part}), "\"part #7\"");
    EXPECT_EQ(Render("{@P}", {part}), "Part { Id: 7, Inner: Gem { Hue: 0.5 } }");
    EXPECT_EQ(Render("{@P:j}", {part}),
              R"({"$type":"Part","Id":7,"Inner":{"$type":"Gem","Hue":0.5}})");
    EXPECT_EQ(Render("{$P}", {part}), "\"part #7\"");
    // The hint of the first occurrence decides how the value is captured.
    EXPECT_EQ(Render("{@P} {P}", {part}),
              "Part { Id: 7, Inner: Gem { Hue: 0.5 } } Part { Id: 7, Inner: Gem { Hue: 0.5 } }");
}

// Values are data: braces and placeholder names inside a value are written verbatim, and
// escaped text renders as itself whatever braces it holds.
TEST(MessageTemplate, ValuesAndEscapedTextAreNeverTemplates) {
    std::string engineText = "Loaded {part} in {{0}} }{ ms {StackTrace}";
    std::string stack = "at Save() {Message} {0} {{x}}\n";
    auto parsed =
        MessageTemplate::Parse(EscapeTemplateText(engineText) + "\r\nStack:\r\n{StackTrace}");
    auto properties = parsed.Bind(std::vector<LogValue>{stack});
    ASSERT_EQ(properties.size(), 1u);
    std::string out;
    // The literal flag writes the stack without quotes, so the result can be compared with the raw
    // input.
    parsed.Render(properties, ValueFormat{.literal = true}, out);
    EXPECT_EQ(out, engineText + "\r\nStack:\r\n" + stack);
    EXPECT_EQ(Render("{A}", {"{StackTrace} {A}"}), "\"{StackTrace} {A}\"");
}

TEST(MessageTemplate, ArbitraryTextNeverThrowsAndEscapesRoundTrip) {
    const std::string alphabet = "{}{}@$:,-_ aZ09lj.\xc3\xa9";
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int i = 0; i < 20000; ++i) {
        std::string text(random() % 24, ' ');
        // Bytes are picked one at a time, so the two bytes of é can be torn apart and the parser
        // also meets invalid UTF-8.
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        std::vector<LogValue> values(random() % 4, LogValue("v"));
        EXPECT_NO_THROW({
            Render(text, values);
            Render(text, values, ValueFormat{true, true});
        }) << text;
        EXPECT_EQ(Render(EscapeTemplateText(text), values), text);
    }
}

}  // namespace
}  // namespace Brightforge::Logging
