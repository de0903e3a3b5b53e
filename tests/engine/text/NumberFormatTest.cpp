/*
 * Checks the texts that ToString gives for integers and floating-point numbers, with standard
 * formats, custom patterns and no format at all. The shared fixture captures the log around each
 * test and compares the number of warnings at the end, so a format that silently fell back to the
 * default text would be caught even if that text looked right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "LogCapture.h"
#include "engine/text/NumberFormat.h"

using namespace engine;

namespace {

struct Case {
    // Filled by ToString while the braced list is being built, from left to right and before
    // ExpectAll starts, so warnings are logged in the order of the cases.
    std::string text;
    const char* expected;
};

// Every case is formatted while the log is captured; none may warn unless the test says so.
class NumberFormat : public ::testing::Test {
protected:
    void ExpectAll(std::initializer_list<Case> cases) {
        int i = 0;
        for (const auto& c : cases)
            EXPECT_EQ(c.text, c.expected) << "case " << i++;
    }
    // Runs after the test body, so a test may set expectedWarnings at any point, even after its
    // formatting is done.
    void TearDown() override {
        EXPECT_EQ(log.warnings.size(), expectedWarnings);
        EXPECT_TRUE(log.others.empty());
    }

    LogCapture log;
    std::size_t expectedWarnings = 0;
};

}  // namespace

TEST_F(NumberFormat, IntegerStandardFormats) {
    // D counts digits without the sign, so -5 with D2 is "-05". X shows the two's complement in
    // the width of the argument's type: -1 gives eight F as an int and two as an int8_t. The
    // smallest int64 is included because its magnitude does not fit in the same type.
    ExpectAll({
        {ToString(1234567, "N0"), "1,234,567"},
        {ToString(-1234567, "N0"), "-1,234,567"},
        {ToString(999, "N0"), "999"},
        {ToString(1234, "N"), "1,234.00"},
        {ToString(5, "D2"), "05"},
        {ToString(-5, "D2"), "-05"},
        {ToString(7, "D3"), "007"},
        {ToString(1234, "D2"), "1234"},
        {ToString(0, "D"), "0"},
        {ToString(0, "d3"), "000"},
        {ToString(255, "X"), "FF"},
        {ToString(255, "x4"), "00ff"},
        {ToString(-1, "X"), "FFFFFFFF"},
        {ToString(std::int8_t{-1}, "X"), "FF"},
        {ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {ToString(std::numeric_limits<std::uint64_t>::max(), "N0"), "18,446,744,073,709,551,615"},
        {ToString(12345, "G3"), "1.23E+04"},
        {ToString(12345, "G"), "12345"},
        {ToString(5, "F1"), "5.0"},
        {ToString(42, "R"), "42"},
    });
}

TEST_F(NumberFormat, DefaultFloatTextIsTheShortestRoundTrip) {
    // The text has just enough digits to read back as the same value of its own type. Plain
    // notation ends at 15 integer digits, so 1e15 switches to an exponent, as does 0.00001 at the
    // small end.
    ExpectAll({
        {ToString(1.0), "1"},
        {ToString(0.5), "0.5"},
        {ToString(0.1f), "0.1"},  // float digits, not the double expansion
        {ToString(0.1f + 0.2f), "0.3"},
        {ToString(0.1 + 0.2), "0.30000000000000004"},
        {ToString(16777216.0f), "16777216"},
        {ToString(123456789012345.0), "123456789012345"},
        {ToString(1e15), "1E+15"},
        {ToString(1e20), "1E+20"},
        {ToString(-1.5e-7), "-1.5E-07"},
        {ToString(0.0001), "0.0001"},
        {ToString(0.00001), "1E-05"},
        {ToString(-0.0), "0"},
        {ToString(std::nan("")), "NaN"},
        {ToString(-std::numeric_limits<float>::infinity(), "0.0"), "-Infinity"},
        {ToString(std::numeric_limits<double>::infinity(), "N2"), "Infinity"},
        {ToString(2.5, "G"), "2.5"},
        {ToString(2.5, "R"), "2.5"},
    });
}

TEST_F(NumberFormat, RoundingIsHalfAwayFromZeroOnTheShortestDigits) {
    // Rounding looks at the decimal digits, not the binary value: 1.005 is stored slightly below
    // 1.005 but still gives 1.01. A carry may add a digit, as when 99.96 becomes 100.0.
    ExpectAll({
        {ToString(2.25, "0.0"), "2.3"},
        {ToString(2.35, "0.0"), "2.4"},
        {ToString(2.35f, "0.0"), "2.4"},
        {ToString(2.45f, "0.0"), "2.5"},
        {ToString(-0.05, "0.0"), "-0.1"},
        {ToString(-0.05f, "0.0"), "-0.1"},
        {ToString(-0.04, "0.0"), "0.0"},  // no sign on an all-zero result
        {ToString(0.0, "0.0"), "0.0"},
        {ToString(99.96, "0.0"), "100.0"},
        {ToString(9.5, "0"), "10"},
        {ToString(0.5, "0"), "1"},
        {ToString(1.005, "F2"), "1.01"},
        {ToString(2.5, "F0"), "3"},
        {ToString(-2.5, "F0"), "-3"},
        {ToString(1234.5, "F"), "1234.50"},
        {ToString(1234.5, "N1"), "1,234.5"},
        {ToString(0.125, "P1"), "12.5 %"},
        {ToString(0.5, "P0"), "50 %"},
        {ToString(1234.5, "E2"), "1.23E+003"},
        {ToString(-0.00012, "e3"), "-1.200e-004"},
        {ToString(0.0, "E"), "0.000000E+000"},
        {ToString(1234.5, "G3"), "1.23E+03"},
        {ToString(0.000012345, "G"), "1.2345E-05"},
        {ToString(9.96f, "G2"), "10"},
    });
}

TEST_F(NumberFormat, CustomPatterns) {
    // Digits fill a pattern from the right, so 123 in 0000-00 is 0001-23. Each comma right after
    // the last integer digit place divides by 1000: 1234567890 with two becomes 1234.56789, shown
    // as 1234.6. A percent sign multiplies by 100 unless it is quoted.
    ExpectAll({
        {ToString(7, "00"), "07"},
        {ToString(123, "00"), "123"},
        {ToString(1234567, "00"), "1234567"},
        {ToString(123, "0000-00"), "0001-23"},
        {ToString(59.7f, "0."), "60"},
        {ToString(50.0f, "0.0"), "50.0"},
        {ToString(1.0f / 3, "0.000"), "0.333"},
        {ToString(1234567, "#,##0"), "1,234,567"},
        {ToString(1234567.891, "#,##0.00"), "1,234,567.89"},
        {ToString(-1234, "#,#"), "-1,234"},
        {ToString(1234567, "#,##0,"), "1,235"},
        {ToString(1234567890, "0,,.0"), "1234.6"},
        {ToString(0.5, "0%"), "50%"},
        {ToString(0.5, "0.0 '%'"), "0.5 %"},
        {ToString(0, "#"), ""},
        {ToString(0, "0"), "0"},
        {ToString(12.5, ".00"), "12.50"},
        {ToString(0.5, "#.##"), ".5"},
        {ToString(3.14159, "0.00##"), "3.1416"},
        {ToString(3, "0.00##"), "3.00"},
        {ToString(5, "'#'0"), "#5"},
        {ToString(5, "\\#0"), "#5"},
        {ToString(1.5, "0.0 ms"), "1.5 ms"},
        {ToString(-2, "0"), "-2"},
        {ToString(-0.4, "0"), "0"},
        {ToString(5, "abc"), "abc"},
    });
}

TEST_F(NumberFormat, UnknownOrMisappliedFormatsWarnAndUseTheDefaultText) {
    ExpectAll({
        {ToString(2.5, "D2"), "2.5"},
        {ToString(2.5f, "X"), "2.5"},
        {ToString(5, "Q"), "5"},
        {ToString(5, "C2"), "5"},
    });
    expectedWarnings = 4;
    // Stops the test here if the count is wrong, because the lines below index into the list.
    // Entry 0 belongs to the D2 case and entry 2 to the Q case.
    ASSERT_EQ(log.warnings.size(), 4u);
    EXPECT_NE(log.warnings[0].find("\"D2\""), std::string::npos) << log.warnings[0];
    EXPECT_NE(log.warnings[2].find("\"Q\""), std::string::npos) << log.warnings[2];
}
