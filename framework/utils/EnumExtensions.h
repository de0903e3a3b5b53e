#pragma once

#include <algorithm>
#include <any>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Brightforge::Utils {

// What the enumeration helpers need to know of an enumeration T; specialise it next to T:
//   template <> struct EnumInfo<TutorialStep> {
//       static constexpr std::string_view name = "TutorialStep";
//       static std::vector<TutorialStep> Values() { return {...}; }  // every named member
//       static std::vector<std::any> Attributes(TutorialStep) { return {}; }  // optional
//   };
template <typename T>
struct EnumInfo;

namespace detail {
template <typename T>
concept HasAttributes = requires(T v) {
    EnumInfo<T>::Attributes(v);
};

template <typename T>
std::uint64_t Bits(T v) {
    return static_cast<std::uint64_t>(static_cast<std::underlying_type_t<T>>(v));
}
}  // namespace detail

struct EnumExtensions {
    // False for an absent `variable`; throws std::invalid_argument naming "value" for an absent
    // `value`, and the type-mismatch message for a `value` that is not a named member.
    template <typename T>
    static bool HasFlag(std::optional<T> variable, std::optional<T> value) {
        if (!variable) return false;
        if (!value) throw std::invalid_argument("value");
        auto members = EnumInfo<T>::Values();
        if (std::find(members.begin(), members.end(), *value) == members.end()) {
            std::string type(EnumInfo<T>::name);
            throw std::invalid_argument("Enumeration type mismatch.  The flag is of type '" + type +
                                        "', was expecting '" + type + "'.");
        }
        std::uint64_t bits = detail::Bits(*value);
        return (detail::Bits(*variable) & bits) == bits;
    }

    template <typename T>
    static bool Is(T value, std::initializer_list<T> enums) {
        return std::find(enums.begin(), enums.end(), value) != enums.end();
    }

    template <typename T>
    static int GetNumSetFlags(T value) {
        return std::popcount(detail::Bits(value));
    }

    // The member count equals the set bits, plus 1 for the zero member unless
    // `includeNullValueIfAny`.
    template <typename T>
    static bool CheckAllFlagsAreSet(T value, bool includeNullValueIfAny) {
        int members = static_cast<int>(EnumInfo<T>::Values().size());
        return members == GetNumSetFlags(value) + (includeNullValueIfAny ? 0 : 1);
    }

    // Every member in ascending numeric order.
    template <typename T>
    static std::vector<T> GetValues() {
        auto values = EnumInfo<T>::Values();
        std::sort(values.begin(), values.end(), [](T a, T b) {
            return static_cast<std::underlying_type_t<T>>(a) <
                   static_cast<std::underlying_type_t<T>>(b);
        });
        return values;
    }

    // The member's attribute of type A, or empty; throws std::logic_error for two or more.
    template <typename A, typename T>
    static std::optional<A> GetAttribute(T value) {
        std::optional<A> found;
        if constexpr (detail::HasAttributes<T>) {
            for (const std::any& attribute : EnumInfo<T>::Attributes(value)) {
                if (const A* a = std::any_cast<A>(&attribute)) {
                    if (found)
                        throw std::logic_error("More than one attribute of the requested type.");
                    found = *a;
                }
            }
        }
        return found;
    }
};

}  // namespace Brightforge::Utils
