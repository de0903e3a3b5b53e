/*
 * Checks the text that Format builds from a format string and its arguments: the kinds of
 * argument, literal braces, alignment, and format strings that are malformed. Where a LogCapture
 * is alive, the tests also count warnings, which separates a text that was understood from one
 * that was passed through unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "LogCapture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/text/Format.h"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };
// Format finds this overload through the namespace of its argument, so Mood::Angry is written as
// "angry".
std::string ToString(Mood m) {
    return m == Mood::Calm ? "calm" : "angry";
}

// Has no ToString of its own and is therefore written as its number: 3, or 03 with the pattern 00.
enum class Plain { A = 3 };

}  // namespace

TEST(Format, CompositeTextsOfTheGame) {
    LogCapture log;
    EXPECT_EQ(Format("{0} {1}", 25, "Gold"), "25 Gold");
    EXPECT_EQ(Format("{0} of {1}", 3, std::string("7")), "3 of 7");
    EXPECT_EQ(Format("{0:D2}_{1}", 3, "Earth"), "03_Earth");
    EXPECT_EQ(Format("Level{0:D3}", 7), "Level007");
    EXPECT_EQ(Format("{0:0.0} ms ({1:0.} fps)", 50.0f, 20.0f), "50.0 ms (20 fps)");
    EXPECT_EQ(Format("{0}s", 0.7f), "0.7s");
    EXPECT_EQ(Format("{0}%", 42), "42%");
    EXPECT_EQ(Format("0{0} _{1}", 3, "Tutorial"), "03 _Tutorial");
    EXPECT_EQ(Format("{0} / {1}", 250, 250), "250 / 250");
    EXPECT_EQ(Format("{0}{1:00}", "Planet ", 3), "Planet 03");
    EXPECT_EQ(Format("Feedback {0} {1}", "Saber Game", "1.2"), "Feedback Saber Game 1.2");
    EXPECT_EQ(Format("{0:N0} coins", 1234567), "1,234,567 coins");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_TRUE(log.warnings.empty());
}

TEST(Format, ArgumentKinds) {
    std::string_view view = "view";
    // A null C string is accepted and adds nothing, so the expected text ends right after the last
    // bar.
    const char* none = nullptr;
    Guid guid = *Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    DateTime date(2024, 3, 5, 17, 8, 9, DateTimeKind::Unspecified);
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}", true, false, 'x', view, none), "True|False|x|view|");
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0}", 1e20), "1E+20");
    EXPECT_EQ(Format("{0}", guid), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(Format("{0:yyyy/MM/dd}|{0}", date), "2024/03/05|2024-03-05T17:08:09");
    EXPECT_EQ(Format("{0} {1} {2:00}", Mood::Angry, Plain::A, Plain::A), "angry 3 03");
}

TEST(Format, BracesIndicesAndAlignment) {
    // A doubled brace gives one literal brace. The alignment is a minimum width, padded on the
    // left when positive and on the right when negative: 2.25 becomes "2.3" and gets three spaces
    // to fill 6, while "abcd" in width 2 is not shortened.
    LogCapture log;
    EXPECT_EQ(Format("{{0}}", 5), "{0}");
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0, 6 :0.0}]", 2.25), "[   2.3]");
    EXPECT_EQ(Format("[{0,2}]", "abcd"), "[abcd]");
    EXPECT_EQ(Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");  // one character, two bytes
    EXPECT_TRUE(log.warnings.empty());
}

TEST(Format, MalformedFormatsAreWrittenAsTheyStandWithOneWarning) {
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"{0", "{0"},
        {"{x} {0}", "{x} 7"},
        {"{1}", "{1}"},
        {"a}b {0}", "a}b 7"},
        {"{}", "{}"},
        {"{-1}", "{-1}"},
        {"{0,}", "{0,}"},
        {"{0:{}", "{0:{}"},
        {"{99999999}", "{99999999}"},
        {"{0,999999}", "{0,999999}"},
        {"{2} and {3} {", "{2} and {3} {"},
    };
    // Only argument 0 is passed, so {1} is out of range. A bad item is copied as it stands while
    // good ones are still filled in, and the last case has several bad items but must warn just
    // once.
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(Format(c.format, 7), c.expected) << c.format;
        ASSERT_EQ(log.warnings.size(), 1u) << c.format;
        EXPECT_NE(log.warnings[0].find(c.format), std::string::npos) << log.warnings[0];
    }
}
