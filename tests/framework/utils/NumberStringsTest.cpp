/*
 * Covers number-to-text lookups that return references into prebuilt tables, one for each sign,
 * and format anew any value outside them. Init sizes the tables from a range, an index is computed
 * from the value, and the reference returned shows by its address whether the table was used. The
 * tables are static and shared by all tests, so the fixture resets them before each one. The
 * integer and float variants treat a bound of the other sign differently, and separate tests hold
 * each to its rule.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "framework/utils/NumberStrings.h"

using Brightforge::Utils::Strings::FloatString;
using Brightforge::Utils::Strings::IntString;

namespace {

// The tables are static: every test starts from the never-initialised state.
class NumberStrings : public ::testing::Test {
protected:
    void SetUp() override {
        IntString::negativeBuffer.clear();
        IntString::positiveBuffer.clear();
        FloatString::negativeBuffer.clear();
        FloatString::positiveBuffer.clear();
        // The multiplier has to go back to 1 as well, because the bounds expected before Init are
        // counted in steps of 1 / multiplier.
        FloatString::decimalMultiplier = 1;
    }
};

// Compares addresses, not contents: an equal text formatted elsewhere must not count as cached.
// Arguments therefore have to be the reference returned by the lookup, never a copy.
bool InTable(const std::string& text, const std::vector<std::string>& table) {
    return !table.empty() && &text >= table.data() && &text < table.data() + table.size();
}

}  // namespace

TEST_F(NumberStrings, BeforeInitEverythingIsFormattedAnew) {
    EXPECT_FALSE(IntString::Inited());
    // A table of n entries reaches n - 1 in its direction, so empty tables give a minimum of 1 and
    // a maximum of -1. With the minimum above the maximum, no value counts as inside.
    EXPECT_EQ(IntString::MinValue(), 1);
    EXPECT_EQ(IntString::MaxValue(), -1);
    EXPECT_EQ(IntString::ToStringNonAlloc(0), "0");
    EXPECT_EQ(IntString::ToStringNonAlloc(-42), "-42");

    EXPECT_FALSE(FloatString::Inited());
    EXPECT_FLOAT_EQ(FloatString::MinValue(), 1.0f);
    EXPECT_FLOAT_EQ(FloatString::MaxValue(), -1.0f);
    EXPECT_EQ(FloatString::ToStringNonAlloc(0.5f), "0.5");
    // Halves round away from zero here, so 2.25 gives 2.3.
    EXPECT_EQ(FloatString::ToStringNonAlloc(2.25f, "0.0"), "2.3");
}

TEST_F(NumberStrings, IntTableBoundsAndSharedTexts) {
    // The upper bound is a length and is itself left out: 10000 entries hold 0 to 9999.
    IntString::Init(0, 10000);
    EXPECT_TRUE(IntString::Inited());
    EXPECT_EQ(IntString::MaxValue(), 9999);
    EXPECT_EQ(IntString::MinValue(), 1);

    const std::string& cached = IntString::ToStringNonAlloc(9999);
    EXPECT_EQ(cached, "9999");
    EXPECT_EQ(&cached, &IntString::ToStringNonAlloc(9999));
    EXPECT_TRUE(InTable(cached, IntString::positiveBuffer));

    // INT_MIN is included because it has no positive counterpart in an int, so turning it into an
    // index by negation would overflow.
    for (int outside : {10000, -1, INT_MAX, INT_MIN}) {
        const std::string& text = IntString::ToStringNonAlloc(outside);
        EXPECT_EQ(text, std::to_string(outside));
        EXPECT_FALSE(InTable(text, IntString::positiveBuffer)) << outside;
    }
}

TEST_F(NumberStrings, IntBoundOfTheOtherSignKeepsItsTable) {
    IntString::Init(-3, 5);
    // The maximum of -1 has the wrong sign and leaves the positive table alone, while -5 rebuilds
    // the negative one with five entries, 0 to -4.
    IntString::Init(-5, -1);
    EXPECT_EQ(IntString::negativeBuffer, (std::vector<std::string>{"0", "-1", "-2", "-3", "-4"}));
    EXPECT_EQ(IntString::positiveBuffer.size(), 5u);  // kept from the first Init
    EXPECT_EQ(IntString::MinValue(), -4);
    EXPECT_TRUE(InTable(IntString::ToStringNonAlloc(-4), IntString::negativeBuffer));
    EXPECT_FALSE(InTable(IntString::ToStringNonAlloc(-5), IntString::negativeBuffer));
    // Zero is in both tables, and the positive one answers.
    EXPECT_TRUE(InTable(IntString::ToStringNonAlloc(0), IntString::positiveBuffer));

    IntString::Init(2, 0);  // 2 leaves the negative table; 0 empties the positive one
    EXPECT_EQ(IntString::negativeBuffer.size(), 5u);
    EXPECT_TRUE(IntString::positiveBuffer.empty());
    EXPECT_EQ(IntString::MaxValue(), -1);
}

TEST_F(NumberStrings, FloatTablesTruncateTowardsZero) {
    // One decimal makes ten entries per unit, so 16386 gives 163860 entries and the last stands
    // for 16385.9.
    FloatString::Init(-1001, 16386, 1);
    EXPECT_TRUE(FloatString::Inited());
    EXPECT_FLOAT_EQ(FloatString::decimalMultiplier, 10);
    EXPECT_FLOAT_EQ(FloatString::MinValue(), -1000.9f);
    EXPECT_FLOAT_EQ(FloatString::MaxValue(), 16385.9f);

    struct Case {
        float value;
        const char* text;
        bool cached;
    };
    // The index is the value times 10 with the fraction cut off: 12.37 becomes 123 and reads 12.3.
    // The bounds -1001 and 16386 fall one step past the tables, so they are formatted directly,
    // without a forced decimal.
    const Case cases[] = {
        {16384.25f, "16384.2", true}, {12.37f, "12.3", true},     {12.31f, "12.3", true},
        {0.0f, "0.0", true},          {-0.05f, "0.0", true},      {-1000.9f, "-1000.9", true},
        {-1001.0f, "-1001", false},   {16386.0f, "16386", false},
    };
    for (const Case& c : cases) {
        const std::string& text = FloatString::ToStringNonAlloc(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        const bool cached = InTable(text, FloatString::positiveBuffer) ||
                            InTable(text, FloatString::negativeBuffer);
        EXPECT_EQ(cached, c.cached) << c.value;
    }
    EXPECT_EQ(&FloatString::ToStringNonAlloc(12.37f), &FloatString::ToStringNonAlloc(12.31f));
    // -0.05 cuts down to index 0 of the negative table, whose text carries no minus sign.
    EXPECT_EQ(&FloatString::ToStringNonAlloc(-0.05f), &FloatString::negativeBuffer[0]);
    // Outside the tables the given format applies.
    EXPECT_EQ(FloatString::ToStringNonAlloc(20000.5f, "0.00"), "20000.50");
}

TEST_F(NumberStrings, FloatDecimalsClampAndTheMinSignIsIgnored) {
    FloatString::Init(0, 10000, 0);
    // The number of decimals is held between 1 and 5: 0 is raised to 1 here, and 9 is lowered to 5
    // below, giving a multiplier of 100000.
    EXPECT_FLOAT_EQ(FloatString::decimalMultiplier, 10);
    EXPECT_EQ(FloatString::positiveBuffer.size(), 100000u);
    EXPECT_FLOAT_EQ(FloatString::MinValue(), 0.1f);  // empty negative table: one step above 0

    FloatString::Init(2, 3, 9);
    EXPECT_FLOAT_EQ(FloatString::decimalMultiplier, 100000);
    EXPECT_EQ(FloatString::negativeBuffer.size(), 200000u);  // a positive min sets the length
    EXPECT_EQ(FloatString::positiveBuffer.size(), 300000u);
    // Every entry is written with one decimal, whatever the step.
    EXPECT_EQ(FloatString::ToStringNonAlloc(1.23456f), "1.2");
    // The entry's own value is rounded when it is written, so fine steps can read as -2.0 although
    // the lookup itself truncates.
    EXPECT_EQ(FloatString::ToStringNonAlloc(-1.98765f), "-2.0");

    FloatString::Init(1, 1, 2);
    EXPECT_EQ(FloatString::negativeBuffer.size(), 100u);  // rebuilt on every call
}

TEST_F(NumberStrings, FloatConversionsNeverOverflow) {
    FloatString::Init(-10, 10, 1);
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The index drops the sign, which only selects the table: 2.59 * 10 is cut to 25.
    EXPECT_EQ(FloatString::ToIndex(-2.59f), 25);
    EXPECT_EQ(FloatString::ToIndex(1e30f), INT_MAX);
    // Converting NaN or a huge float to int is undefined in C++, so both are mapped to INT_MAX.
    // That index is past these small tables, and the number is formatted instead.
    EXPECT_EQ(FloatString::ToIndex(nan), INT_MAX);
    EXPECT_FLOAT_EQ(FloatString::FromIndex(25), 2.5f);
    EXPECT_EQ(FloatString::ToStringNonAlloc(nan), "NaN");
    EXPECT_EQ(FloatString::ToStringNonAlloc(-inf, "0.0"), "-Infinity");

    EXPECT_EQ(FloatString::ToInt(-2.9f), -2);
    EXPECT_EQ(FloatString::ToInt(3e9f), INT_MAX);
    EXPECT_EQ(FloatString::ToInt(-3e9f), INT_MIN);
    EXPECT_EQ(FloatString::ToInt(nan), 0);
    EXPECT_FLOAT_EQ(FloatString::ToFloat(-7), -7.0f);
}

TEST_F(NumberStrings, SeveralNumbersOutsideTheTablesShowTogether) {
    IntString::Init(0, 100);
    FloatString::Init(0, 10, 1);
    // Both values are outside the table of 0 to 99. The second lookup must not overwrite the text
    // behind the first reference, or the joined line would show 500 twice.
    const std::string& done = IntString::ToStringNonAlloc(250);
    const std::string& total = IntString::ToStringNonAlloc(500);
    EXPECT_EQ(done + " / " + total, "250 / 500");
    const std::string& low = FloatString::ToStringNonAlloc(12.5f, "0.0");
    const std::string& high = FloatString::ToStringNonAlloc(99.5f, "0.0");
    EXPECT_EQ(low + " / " + high, "12.5 / 99.5");
    EXPECT_EQ(done, "250");  // the other class's lookups leave it alone
}
