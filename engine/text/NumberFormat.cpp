/*
 * Turns numbers into text through one decimal form, so that integers, floats and doubles share the
 * same rounding. FormatNumber answers NaN and the infinities first, then picks DefaultText,
 * Standard or Custom by the format. Apart from hexadecimal, which works on the bits, these paths
 * convert with ToDecimal, shift the exponent for percent or scaling, round if the format asks for
 * it, and only then read digits out. The order matters: rounding can carry into a new leading
 * digit or leave zero, which changes the exponent and the sign.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

using Kind = NumberArg::Kind;

// Sign, significant digits and decimal exponent: value = 0.d1d2d3... x 10^exponent.
// No leading or trailing zeros in `digits`; empty digits mean zero.
struct Decimal {
    bool negative = false;
    // 1234.5 is "12345" with exponent 4, 0.05 is "5" with exponent -1, and 1200 is "12" with
    // exponent 4.
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the digit invariant after a conversion or rounding. The exponent counts from the front,
// so dropping zeros at the back leaves it alone; only zero is reset to exponent 0.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    // Taken before trimming, while the digit count still includes the trailing zeros.
    d.exponent = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// Takes the shortest round-trip digits from std::to_chars: 1234.5 gives "1.2345e+03", hence digits
// "12345" and exponent 3 + 1, as the point moves in front of the first digit. The value must be
// finite, because the text of an infinity or NaN has no exponent to parse.
template <typename F>
Decimal FromFloating(F value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9') d.digits += c;
    std::string_view exponent = text.substr(e + 1);
    bool negativeExponent = exponent.front() == '-';
    int magnitude = 0;
    // std::from_chars does not accept a leading "+", so parsing starts after the sign.
    std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), magnitude);
    d.exponent = (negativeExponent ? -magnitude : magnitude) + 1;
    TrimTrailingZeros(d);
    return d;
}

Decimal ToDecimal(const NumberArg& v) {
    switch (v.kind) {
        case Kind::Signed:
            // Negating in unsigned arithmetic also covers the smallest int64, whose magnitude no
            // int64 can hold.
            return FromMagnitude(
                v.i < 0 ? 0 - static_cast<std::uint64_t>(v.i) : static_cast<std::uint64_t>(v.i),
                v.i < 0);
        case Kind::Unsigned:
            return FromMagnitude(v.u, false);
        case Kind::Float:
            // Narrowing back to float yields float digits: 0.1f prints as "0.1", not
            // "0.10000000149011612".
            return FromFloating(static_cast<float>(v.d));
        case Kind::Double:
            return FromFloating(v.d);
    }
    return {};
}

// Keeps the first `keep` significant digits, rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The cut lies before the digit that could still round up: 0.009 to one decimal has keep -1
    // and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    // With keep 0 the first digit alone decides: 0.05 to one decimal is "5" with exponent -1,
    // keeps no digits and rounds up to "1" with exponent 0, that is 0.1.
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // A carry turns nines into trailing zeros, which are dropped: 1.96 to one decimal keeps
        // "19" and ends as "2". If only nines were kept, the next power of ten results, so 9.96
        // gives "1" with exponent 2.
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits = "1";
            d.exponent += 1;
        } else {
            ++d.digits.back();
        }
    }
    TrimTrailingZeros(d);
}

// The exponent is the number of digits before the point, so adding the decimals gives the
// significant digits to keep. The sum may be negative.
void RoundToDecimals(Decimal& d, int decimals) {
    RoundAt(d, d.exponent + decimals);
}

// Positions outside the stored digits read as zero, which supplies both the trailing zeros of 1200
// and the zero after the point in 0.05.
char DigitAt(const Decimal& d, int index) {
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

// Empty for magnitudes below one; callers add a "0" where they want it.
std::string IntegerDigits(const Decimal& d) {
    std::string out;
    for (int i = 0; i < d.exponent; ++i)
        out += DigitAt(d, i);
    return out;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int k = 0; k < count; ++k)
        out += DigitAt(d, d.exponent + k);
    return out;
}

void PadLeft(std::string& digits, int minDigits) {
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
}

// A comma follows a digit when a multiple of three digits remains: "1234567" gives "1,234,567".
std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        std::size_t rest = digits.size() - 1 - i;
        if (rest > 0 && rest % 3 == 0) out += ',';
    }
    return out;
}

// Call this after rounding: -0.04 to one decimal is zero by then and loses its minus.
std::string Sign(const Decimal& d) {
    return d.negative && !d.IsZero() ? "-" : "";
}

std::string Fixed(Decimal d, int decimals, bool grouping) {
    RoundToDecimals(d, decimals);
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole = "0";
    std::string out = Sign(d) + (grouping ? Grouped(whole) : whole);
    if (decimals > 0) out += '.' + FractionDigits(d, decimals);
    return out;
}

std::string ExponentText(int exponent, char letter, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    PadLeft(digits, minDigits);
    return letter + std::string(exponent < 0 ? "-" : "+") + digits;
}

// One digit stands before the point, so decimals + 1 are kept. The exponent is read after
// rounding, as 9.99 to one decimal becomes "1.0E+001".
std::string Scientific(Decimal d, int decimals, char letter) {
    RoundAt(d, decimals + 1);
    std::string out = Sign(d) + DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int k = 1; k <= decimals; ++k)
            out += DigitAt(d, k);
    }
    return out + ExponentText(d.IsZero() ? 0 : d.exponent - 1, letter, 3);
}

// Shortest form of already rounded digits: fixed, or scientific past the thresholds.
std::string General(const Decimal& d, int scientificFrom, char letter) {
    if (d.IsZero()) return "0";
    int length = static_cast<int>(d.digits.size());
    // Converts from the 0.d1d2 form to d1.d2, which the thresholds refer to: 0.0001 has exponent
    // -4 and stays fixed, 0.00001 becomes "1E-05".
    int exponent = d.exponent - 1;
    if (exponent >= scientificFrom || exponent < -4) {
        std::string out = Sign(d) + d.digits[0];
        if (length > 1) out += '.' + d.digits.substr(1);
        return out + ExponentText(exponent, letter, 2);
    }
    std::string whole = IntegerDigits(d);
    std::string out = Sign(d) + (whole.empty() ? "0" : whole);
    // Writes no more places than the digits need: 0.05 has length 1 and exponent -1, so two
    // places, "05".
    if (length > d.exponent) out += '.' + FractionDigits(d, length - d.exponent);
    return out;
}

constexpr int kDefaultScientificFrom = 15;

std::string DefaultText(const NumberArg& v) {
    bool integer = v.kind == Kind::Signed || v.kind == Kind::Unsigned;
    // No integer reaches the 1 << 30 threshold, so integers print in full.
    return General(ToDecimal(v), integer ? 1 << 30 : kDefaultScientificFrom, 'E');
}

// The integer digits with leading zeros up to `minDigits`.
std::string Padded(const Decimal& d, int minDigits) {
    std::string digits = IntegerDigits(d);
    PadLeft(digits, minDigits);
    return Sign(d) + digits;
}

std::string Hexadecimal(const NumberArg& v, int minDigits, bool upper) {
    std::uint64_t bits = v.kind == Kind::Signed ? static_cast<std::uint64_t>(v.i) : v.u;
    // A signed value arrives sign-extended to 64 bits; the mask cuts it to its own width, so a
    // 32-bit -1 gives FFFFFFFF. Shifting by 64 would be undefined, hence the test.
    if (v.bits < 64) bits &= (std::uint64_t{1} << v.bits) - 1;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string digits(buffer, result.ptr);
    if (upper)
        for (char& c : digits)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    PadLeft(digits, minDigits);
    return digits;
}

void WarnFormat(std::string_view format, std::string_view problem) {
    Debug::LogWarning("Numeric format \"" + std::string(format) + "\" " + std::string(problem) +
                      "; the value is written in its default form.");
}

// A letter followed only by digits.
bool IsStandard(std::string_view format) {
    // "0.0" or "#" fails here and is read as a custom pattern, while a single unknown letter
    // counts as standard and ends in a warning.
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    return std::all_of(format.begin() + 1, format.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::string Standard(const NumberArg& v, std::string_view format) {
    constexpr int kMaxPrecision = 999;
    bool hasPrecision = format.size() > 1;
    int precision = 0;
    // Capping at each step keeps the product from overflowing, however many digits the format has.
    for (char c : format.substr(1))
        precision = std::min(kMaxPrecision, precision * 10 + (c - '0'));
    bool integer = v.kind == Kind::Signed || v.kind == Kind::Unsigned;
    char letter = format[0];
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'D':
            // Leaving the switch leads to the integers-only warning at the end.
            if (!integer) break;
            return Padded(ToDecimal(v), std::max(precision, 1));
        case 'X':
            if (!integer) break;
            return Hexadecimal(v, precision, letter == 'X');
        case 'F':
            return Fixed(ToDecimal(v), hasPrecision ? precision : 2, false);
        case 'N':
            return Fixed(ToDecimal(v), hasPrecision ? precision : 2, true);
        case 'P': {
            Decimal d = ToDecimal(v);
            // Shifting the exponent multiplies by 100 without touching the digits, so no binary
            // rounding error creeps in: 0.125 becomes 12.5.
            if (!d.IsZero()) d.exponent += 2;
            return Fixed(d, hasPrecision ? precision : 2, true) + " %";
        }
        case 'E':
            return Scientific(ToDecimal(v), hasPrecision ? precision : 6, letter);
        case 'G':
            // G0 acts like G. Otherwise the precision is also the threshold for scientific form:
            // 1234 with G2 gives "1.2E+03".
            if (precision > 0) {
                Decimal d = ToDecimal(v);
                RoundAt(d, precision);
                return General(d, precision, letter == 'g' ? 'e' : 'E');
            }
            return DefaultText(v);
        case 'R':
            return DefaultText(v);
        default:
            WarnFormat(format, "is not a known format");
            return DefaultText(v);
    }
    WarnFormat(format, "applies to integers only");
    return DefaultText(v);
}

// Where the digit placeholders of a custom pattern are; see the header for the syntax.
struct CustomLayout {
    int integerPlaceholders = 0;
    int fractionPlaceholders = 0;
    int firstIntegerZero = -1;  // placeholder index of the first '0' before the point
    int fractionZeros = 0;      // fraction placeholders up to and including the last '0'
    bool grouping = false;
    // Commas after the last integer placeholder, up to the point or the end of the pattern.
    int scaleCommas = 0;
    int percents = 0;
    bool hasPoint = false;
};

// Calls `literal(text)` for quoted and escaped text and `symbol(c)` for every other
// character, in pattern order.
template <typename Literal, typename Symbol>
void WalkPattern(std::string_view pattern, Literal literal, Symbol symbol) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            // A backslash at the very end writes nothing.
            if (i + 1 < pattern.size()) literal(pattern.substr(++i, 1));
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t end = pattern.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as its literal.
            if (end == std::string_view::npos) end = pattern.size();
            literal(pattern.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        symbol(c);
    }
}

// First pass over the pattern, collecting what Custom must know before it writes anything. A
// comma's meaning depends on what follows, so it stays pending until a placeholder makes it a
// group separator, or the point or the end makes it a divisor: "#,##0" groups, "0,," divides by a
// million.
CustomLayout Scan(std::string_view pattern) {
    CustomLayout layout;
    int pendingCommas = 0;
    WalkPattern(
        pattern, [](std::string_view) {},
        [&](char c) {
            bool placeholder = c == '0' || c == '#';
            // Counted before the early return below, so a "%" after the point scales as well.
            if (c == '%') ++layout.percents;
            if (layout.hasPoint) {
                if (!placeholder) return;
                ++layout.fractionPlaceholders;
                if (c == '0') layout.fractionZeros = layout.fractionPlaceholders;
                return;
            }
            if (placeholder) {
                if (pendingCommas > 0) layout.grouping = true;
                pendingCommas = 0;
                if (c == '0' && layout.firstIntegerZero < 0)
                    layout.firstIntegerZero = layout.integerPlaceholders;
                ++layout.integerPlaceholders;
            } else if (c == ',' && layout.integerPlaceholders > 0) {
                ++pendingCommas;
            } else if (c == '.') {
                layout.hasPoint = true;
                layout.scaleCommas = pendingCommas;
                pendingCommas = 0;
            }
        });
    if (!layout.hasPoint) layout.scaleCommas = pendingCommas;
    return layout;
}

std::string Custom(const NumberArg& v, std::string_view pattern) {
    CustomLayout layout = Scan(pattern);
    Decimal d = ToDecimal(v);
    if (!d.IsZero()) d.exponent += 2 * layout.percents - 3 * layout.scaleCommas;
    RoundToDecimals(d, layout.fractionPlaceholders);

    std::string whole = IntegerDigits(d);
    // Placeholders from the first "0" on must show a digit: "#00" has three with the first zero at
    // index 1, so at least two digits.
    int required =
        layout.firstIntegerZero < 0 ? 0 : layout.integerPlaceholders - layout.firstIntegerZero;
    PadLeft(whole, required);
    std::string fraction = FractionDigits(d, layout.fractionPlaceholders);
    // Trailing zeros are dropped back to the last "0" placeholder: 1.5 with "0.0##" has the
    // fraction "500" and shows one digit.
    int shownFraction = layout.fractionZeros;
    for (int k = layout.fractionPlaceholders - 1; k >= shownFraction; --k)
        if (fraction[static_cast<std::size_t>(k)] != '0') shownFraction = k + 1;

    // The sign precedes the whole pattern, leading literals included.
    std::string out = Sign(d);
    int length = static_cast<int>(whole.size());
    // With "#,##0" and 1234567 the offset is 3, so the first placeholder writes four digits and
    // the others one each: "1,234,567". With 12 it is -2, and the first two placeholders write
    // nothing.
    int offset = length - layout.integerPlaceholders;  // digits beyond the placeholders
    auto emitWhole = [&](int from, int to) {
        for (int i = std::max(from, 0); i < to; ++i) {
            out += whole[static_cast<std::size_t>(i)];
            if (layout.grouping && i < length - 1 && (length - 1 - i) % 3 == 0) out += ',';
        }
    };
    int integerIndex = 0, fractionIndex = 0;
    bool afterPoint = false;
    WalkPattern(
        pattern, [&](std::string_view text) { out += text; },
        [&](char c) {
            bool placeholder = c == '0' || c == '#';
            if (placeholder && !afterPoint) {
                int at = integerIndex++ + offset;
                emitWhole(integerIndex == 1 ? 0 : at, at + 1);
            } else if (placeholder) {
                if (fractionIndex < shownFraction)
                    out += fraction[static_cast<std::size_t>(fractionIndex)];
                ++fractionIndex;
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                // Without integer placeholders the whole part goes in just before the point: 12.5
                // with ".00" gives "12.50".
                if (layout.integerPlaceholders == 0) emitWhole(0, length);
                if (shownFraction > 0) out += '.';
            } else if (c != ',' && c != '.') {
                out += c;
            }
        });
    return out;
}

}  // namespace

std::string FormatNumber(const NumberArg& value, std::string_view format) {
    bool floating = value.kind == Kind::Float || value.kind == Kind::Double;
    if (floating && std::isnan(value.d)) return "NaN";
    if (floating && std::isinf(value.d)) return value.d < 0 ? "-Infinity" : "Infinity";
    if (format.empty()) return DefaultText(value);
    if (IsStandard(format)) return Standard(value, format);
    return Custom(value, format);
}

}  // namespace engine::detail
