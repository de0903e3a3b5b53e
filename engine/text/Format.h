#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberFormat.h"

namespace engine {

// Composite formatting, invariant culture: Format("{0} of {1}", a, b).
//
// An item is {index[,alignment][:format]}: a right-aligned (positive) or left-aligned
// (negative) width in characters, and a format handed to the argument (numbers: see
// NumberFormat.h; a type with a ToString(std::string_view) member gets a non-empty one). "{{"
// and "}}" write single braces. Arguments: numbers; bool ("True"/"False"); char; anything
// convertible to std::string_view; a type with a ToString() member or a ToString(value)
// found by lookup; other enumerations as their number.
//
// Never throws on a bad format string: a malformed item, an index without an argument or a
// lone brace is written as it stands and one warning is logged for the call.
namespace detail {

class FormatArg {
public:
    template <typename T>
    explicit FormatArg(const T& value) : value_(&value), render_(&Render<T>) {}

    std::string operator()(std::string_view itemFormat) const {
        return render_(value_, itemFormat);
    }

private:
    template <typename T>
    static std::string Render(const void* p, std::string_view itemFormat) {
        const T& v = *static_cast<const T*>(p);
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, v);
        } else if constexpr (std::is_same_v<T, long double>) {
            return ToString(static_cast<double>(v), itemFormat);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ToString(v, itemFormat);
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return v ? std::string(v) : std::string();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else if constexpr (requires { v.ToString(itemFormat); }) {
            if constexpr (requires { v.ToString(); })
                if (itemFormat.empty()) return std::string(v.ToString());
            return std::string(v.ToString(itemFormat));
        } else if constexpr (requires { v.ToString(); }) {
            return std::string(v.ToString());
        } else if constexpr (requires { ToString(v); }) {
            return std::string(ToString(v));
        } else if constexpr (std::is_enum_v<T>) {
            return ToString(static_cast<std::underlying_type_t<T>>(v), itemFormat);
        } else {
            static_assert(sizeof(T) == 0, "Format: this argument type has no text form");
        }
    }

    const void* value_;
    std::string (*render_)(const void*, std::string_view);
};

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

}  // namespace detail

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<detail::FormatArg, sizeof...(Args)> list{detail::FormatArg(args)...};
    return detail::FormatComposite(format, list);
}

}  // namespace engine
