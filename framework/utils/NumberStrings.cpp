/*
 * Looks a number's text up in a table by its magnitude and falls back to formatting into a scratch
 * text. IntString indexes by the value itself, FloatString by the count of steps that ToIndex
 * derives from decimalMultiplier. Both rely on Init to fill the tables; until then each lookup
 * takes the scratch path. The tables are static, so a new Init changes them for every caller.
 */
#include "framework/utils/NumberStrings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/text/NumberFormat.h"

namespace Brightforge::Utils::Strings {

namespace {

// Texts of numbers outside the tables, taken in turn, so that several of them can be used
// together ("250 / 500"): each stays valid for the next kScratchTexts - 1 such lookups.
constexpr std::size_t kScratchTexts = 8;

// Hands out the slots as a ring: after slot 7 the index returns to 0 and the oldest text is
// overwritten.
std::string& NextScratch(std::array<std::string, kScratchTexts>& texts, std::size_t& next) {
    std::string& text = texts[next];
    next = (next + 1) % kScratchTexts;
    return text;
}

std::string& IntScratch() {
    static std::array<std::string, kScratchTexts> texts;
    static std::size_t next = 0;
    return NextScratch(texts, next);
}

std::string& FloatScratch() {
    static std::array<std::string, kScratchTexts> texts;
    static std::size_t next = 0;
    return NextScratch(texts, next);
}

// Truncates towards zero, clamped to the int range; NaN gives `nanValue`.
int SaturatingTrunc(double value, int nanValue) {
    if (std::isnan(value)) return nanValue;
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined behaviour.
    if (value >= 2147483647.0) return INT_MAX;
    if (value <= -2147483648.0) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void IntString::Init(int minNegativeValue, int maxPositiveValue) {
    if (minNegativeValue <= 0) {
        // Widened before the sign change, since negating INT_MIN as an int would overflow.
        const std::int64_t count = -static_cast<std::int64_t>(minNegativeValue);
        negativeBuffer.clear();
        negativeBuffer.reserve(static_cast<std::size_t>(count));
        for (std::int64_t k = 0; k < count; ++k)
            negativeBuffer.push_back(engine::ToString(-k));
    }
    if (maxPositiveValue >= 0) {
        positiveBuffer.clear();
        positiveBuffer.reserve(static_cast<std::size_t>(maxPositiveValue));
        for (int k = 0; k < maxPositiveValue; ++k)
            positiveBuffer.push_back(engine::ToString(k));
    }
}

bool IntString::Inited() {
    return !negativeBuffer.empty() || !positiveBuffer.empty();
}

int IntString::MinValue() {
    // A table of 10 entries holds 0 down to -9, so this gives 1 - 10 = -9.
    return 1 - static_cast<int>(negativeBuffer.size());
}

int IntString::MaxValue() {
    return static_cast<int>(positiveBuffer.size()) - 1;
}

const std::string& IntString::ToStringNonAlloc(int value) {
    const std::int64_t wide = value;
    if (wide >= 0 && wide < static_cast<std::int64_t>(positiveBuffer.size()))
        return positiveBuffer[static_cast<std::size_t>(wide)];
    // Zero is not looked up here, although entry 0 of this table holds its text.
    if (wide < 0 && -wide < static_cast<std::int64_t>(negativeBuffer.size()))
        return negativeBuffer[static_cast<std::size_t>(-wide)];
    return IntScratch() = engine::ToString(value);
}

void FloatString::Init(float minNegativeValue, float maxPositiveValue, int decimals) {
    // Must be set before the fills, because ToIndex and FromIndex both scale by it; 2 decimals
    // give 100 steps per unit.
    decimalMultiplier = std::pow(10.0f, static_cast<float>(std::clamp(decimals, 1, 5)));
    auto fill = [](std::vector<std::string>& table, int count, float sign) {
        table.clear();
        table.reserve(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k)
            table.push_back(engine::ToString(sign * FromIndex(k), floatFormat));
    };
    // With one decimal, a bound of 5 gives 50 entries, 0 to 4.9, so the bound itself lies outside
    // the table.
    fill(negativeBuffer, ToIndex(minNegativeValue), -1.0f);
    fill(positiveBuffer, ToIndex(maxPositiveValue), 1.0f);
}

int FloatString::ToIndex(float f) {
    return SaturatingTrunc(std::fabs(f * decimalMultiplier), INT_MAX);
}

float FloatString::FromIndex(int i) {
    return static_cast<float>(i) / decimalMultiplier;
}

bool FloatString::Inited() {
    return !negativeBuffer.empty() || !positiveBuffer.empty();
}

float FloatString::MinValue() {
    return -FromIndex(static_cast<int>(negativeBuffer.size()) - 1);
}

float FloatString::MaxValue() {
    return FromIndex(static_cast<int>(positiveBuffer.size()) - 1);
}

const std::string& FloatString::ToStringNonAlloc(float value, std::string_view format) {
    const auto k = static_cast<std::size_t>(ToIndex(value));
    // NaN fails both comparisons and is formatted below. On a table hit the format argument plays
    // no part.
    if (value < 0 && k < negativeBuffer.size()) return negativeBuffer[k];
    if (value >= 0 && k < positiveBuffer.size()) return positiveBuffer[k];
    return FloatScratch() = engine::ToString(value, format);
}

int FloatString::ToInt(float f) {
    return SaturatingTrunc(f, 0);
}

}  // namespace Brightforge::Utils::Strings
