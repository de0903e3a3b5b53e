#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Number to text, invariant culture ("." decimal point, "," group separator, "-" sign).
//
// Empty format: the default text. Integers print their decimal digits. Floating-point
// values print the shortest digits that read back to the same value (float digits for a
// float, double digits for a double), in fixed notation when the decimal exponent is in
// [-4, 15), otherwise as d.dddE+XX with at least two exponent digits ("1E+20", "1.5E-07").
// NaN and the infinities print "NaN", "Infinity" and "-Infinity" whatever the format.
//
// Standard formats, a letter and an optional precision: D (integers: at least n digits),
// F (n decimals, default 2), N (as F with group separators), P (times 100, as N, then
// " %"), E (d.ddddddE+ddd, n decimals, default 6), G (n significant digits, scientific when
// the exponent is at least n or below -4), R (the default text), X (integers: hexadecimal
// of the two's complement of the value's own width, at least n digits; x for lower case).
// A letter the formatter does not know, or D/X on a floating-point value, logs a warning
// and gives the default text.
//
// Custom formats: 0 (digit or zero), # (digit if significant), the first . (decimal point,
// written only when fraction digits follow), , between digit placeholders (group
// separators) or right before the decimal point (divides by 1000 each), % (times 100),
// '...' and "..." literals, \c; every other character is itself. Sections (;) and
// exponent patterns are not supported and read as literal characters.
//
// Rounding rule, for every format: the value's default digits (the shortest round-trip
// digits for floating-point values, the exact digits for integers) are rounded half away
// from zero at the last digit shown. So 2.25 gives "2.3" and 2.35 (a float or a double,
// though neither holds 2.35 exactly) gives "2.4" with "0.0", and -0.05 gives "-0.1".
// A result whose digits are all zero never carries a minus sign ("0.0" for -0.04).
namespace detail {

struct NumberArg {
    enum class Kind { Signed, Unsigned, Float, Double } kind;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    int bits = 0;  // width of an integer type, for X
};

std::string FormatNumber(const NumberArg& value, std::string_view format);

}  // namespace detail

template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string
    ToString(T value, std::string_view format = {}) {
    detail::NumberArg arg{};
    arg.bits = static_cast<int>(sizeof(T) * 8);
    if constexpr (std::is_signed_v<T>) {
        arg.kind = detail::NumberArg::Kind::Signed;
        arg.i = value;
    } else {
        arg.kind = detail::NumberArg::Kind::Unsigned;
        arg.u = value;
    }
    return detail::FormatNumber(arg, format);
}

inline std::string ToString(float value, std::string_view format = {}) {
    return detail::FormatNumber({detail::NumberArg::Kind::Float, 0, 0, value, 32}, format);
}

inline std::string ToString(double value, std::string_view format = {}) {
    return detail::FormatNumber({detail::NumberArg::Kind::Double, 0, 0, value, 64}, format);
}

}  // namespace engine
